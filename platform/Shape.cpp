#include "Shape.h"

#include "EventGuard.h"

#include <QPainter>

#include <algorithm>

namespace velimora {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind kind) {
    m_kind = kind;
    update();
}

void Shape::setBrush(const QColor& color, Qt::BrushStyle style) {
    m_brushColor = color;
    m_brushStyle = style;
    update();
}

void Shape::setPen(const QColor& color, int width) {
    m_penColor = color;
    m_penWidth = std::max(1, width);
    update();
}

void Shape::setNoPen() {
    m_penWidth = 0;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    guarded([&] {
        QPainter painter(this);
        painter.setBrush(QBrush(m_brushColor, m_brushStyle));

        // A QRect drawn with a 1-pixel pen covers one more row and column than its size, so the
        // outline lands on the widget's border; filled without pen it leaves them empty, as GDI
        // does.
        QRect bounds;
        if (m_penWidth > 0) {
            QPen pen(m_penColor, m_penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            const int inset = m_penWidth / 2;
            bounds = QRect(inset, inset, width() - m_penWidth, height() - m_penWidth);
        } else {
            painter.setPen(Qt::NoPen);
            bounds = QRect(0, 0, width() - 1, height() - 1);
        }
        if (bounds.width() <= 0 || bounds.height() <= 0)
            return;

        if (m_kind == Kind::RoundRect) {
            // Corner ellipses a quarter of the shorter side across.
            const qreal radius = std::min(width(), height()) / 4 / 2.0;
            painter.drawRoundedRect(bounds, radius, radius);
        } else {
            painter.drawRect(bounds);
        }
    });
}

} // namespace velimora
