#pragma once

#include <QColor>
#include <QWidget>

namespace velimora {

// A filled rectangle or rounded rectangle drawn the way GDI draws it: without an outline the
// last row and column stay empty. Transparent wherever it draws nothing, and it lets the mouse
// through so the hint of the control beneath still shows.
class Shape : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundRect };

    explicit Shape(QWidget* parent = nullptr);

    void setKind(Kind kind);

    // Qt::SolidPattern or a hatch such as Qt::HorPattern, whose lines take the color.
    void setBrush(const QColor& color, Qt::BrushStyle style = Qt::SolidPattern);
    void setPen(const QColor& color, int width = 1);
    void setNoPen();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind = Kind::Rectangle;
    QColor m_brushColor = Qt::white;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1; // 0: no outline
};

} // namespace velimora
