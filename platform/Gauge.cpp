#include "Gauge.h"

#include "EventGuard.h"

#include <QPainter>

#include <algorithm>

namespace velimora {

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setProgress(int value) {
    value = std::clamp(value, kMinValue, kMaxValue);
    if (value == m_progress)
        return;
    m_progress = value;
    update();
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
        const int filled = width() * (m_progress - kMinValue) / (kMaxValue - kMinValue);
        QPainter painter(this);
        painter.fillRect(0, 0, filled, height(), m_barColor);
        painter.fillRect(filled, 0, width() - filled, height(), m_backColor);
    });
}

} // namespace velimora
