#pragma once

#include <QColor>
#include <QWidget>

namespace velimora {

// A horizontal bar over 0..100 without text or border, filled from the left in the bar color.
class Gauge : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMinValue = 0;
    static constexpr int kMaxValue = 100;

    explicit Gauge(QWidget* parent = nullptr);

    int progress() const { return m_progress; }
    // Clamps into kMinValue..kMaxValue; repaints only when the progress changes.
    void setProgress(int value);

    void setBarColor(const QColor& color);
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_progress = kMinValue;
    QColor m_barColor = Qt::black;
    QColor m_backColor = Qt::white;
};

} // namespace velimora
