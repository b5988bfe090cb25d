#pragma once

#include <QColor>
#include <QProgressBar>

namespace velimora {

// A progress bar over 0..100 drawn flat: filled from the left in the bar color, the rest in the
// back color, without text or border. Setting a value outside the range clamps it (QProgressBar
// would ignore it); it repaints only when the value changes.
class Gauge : public QProgressBar {
    Q_OBJECT

public:
    explicit Gauge(QWidget* parent = nullptr);

    int progress() const { return value(); }
    void setProgress(int value);

    void setBarColor(const QColor& color);
    void setBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_barColor = Qt::black;
    QColor m_backColor = Qt::white;
};

} // namespace velimora
