#pragma once

#include <QColor>
#include <QWidget>

namespace velimora {

// A horizontal bar over 0..100 without text or border, filled from the left in ForeColor.
class TCGauge : public QWidget {
    Q_OBJECT

public:
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 100;

    explicit TCGauge(QWidget* parent = nullptr);

    int Progress() const { return m_progress; }
    // Clamps into MinValue..MaxValue; repaints only when the progress changes.
    void SetProgress(int value);

    QColor ForeColor() const { return m_foreColor; }
    QColor BackColor() const { return m_backColor; }
    void SetForeColor(const QColor& color);
    void SetBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_progress = MinValue;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::white;
};

} // namespace velimora
