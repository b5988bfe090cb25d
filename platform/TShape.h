#pragma once

#include <QColor>
#include <QWidget>

namespace velimora {

// A filled rectangle or rounded rectangle drawn the way GDI draws it: without an outline the
// last row and column stay empty. Transparent wherever it draws nothing, and it lets the mouse
// through so the hint of the control beneath still shows.
class TShape : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Rectangle, RoundRect };

    explicit TShape(QWidget* parent = nullptr);

    Kind Shape() const { return m_kind; }
    void SetShape(Kind kind);

    // Qt::SolidPattern or a hatch such as Qt::HorPattern, whose lines take the colour.
    void SetBrush(const QColor& color, Qt::BrushStyle style = Qt::SolidPattern);
    void SetPen(const QColor& color, int width = 1);
    void SetNoPen();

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
