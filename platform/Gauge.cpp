#include "Gauge.h"

#include "EventGuard.h"

#include <QPainter>

#include <algorithm>

namespace velimora {

Gauge::Gauge(QWidget* parent) : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setRange(0, 100);
    setValue(0);
    // The value as text is what assistive technology reads; with it QProgressBar also repaints at
    // every change of the value, however small. paintEvent draws no text.
    setFormat(QStringLiteral("%v"));
    setTextVisible(true);
}

void Gauge::setProgress(int value) {
    setValue(std::clamp(value, minimum(), maximum()));
}

void Gauge::setBarColor(const QColor& color) {
    if (color == m_barColor)
        return;
    m_barColor = color;
    update();
}

void Gauge::setBackColor(const QColor& color) {
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    guarded([&] {
        const int filled = width() * (value() - minimum()) / (maximum() - minimum());
        QPainter painter(this);
        painter.fillRect(0, 0, filled, height(), m_barColor);
        painter.fillRect(filled, 0, width() - filled, height(), m_backColor);
    });
}

} // namespace velimora
