/*
 * Paints a value as two adjoining rectangles; a setter given a new value stores it and schedules
 * the repaint that reads it.
 */
#include "TCGauge.h"

#include <QPainter>

#include <algorithm>

namespace velimora {

TCGauge::TCGauge(QWidget* parent) : QWidget(parent) {
    // The two fills in paintEvent cover the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCGauge::SetProgress(int value) {
    value = std::clamp(value, MinValue, MaxValue);
    if (value == m_progress)
        return;
    m_progress = value;
    update();
}

void TCGauge::SetForeColor(const QColor& color) {
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void TCGauge::SetBackColor(const QColor& color) {
    if (color == m_backColor)
        return;
    m_backColor = color;
    update();
}

void TCGauge::paintEvent(QPaintEvent*) {
    // Multiplying first keeps the fraction: 150 pixels at 33 give 4950 / 100 = 49 filled.
    const int filled = width() * (m_progress - MinValue) / (MaxValue - MinValue);
    QPainter painter(this);
    painter.fillRect(0, 0, filled, height(), m_foreColor);
    painter.fillRect(filled, 0, width() - filled, height(), m_backColor);
}

} // namespace velimora
