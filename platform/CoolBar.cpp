/*
 * Paints a tiled picture, or the window color without one, and keeps one child widget at a fixed
 * place over it.
 */
#include "CoolBar.h"

#include "EventGuard.h"

#include <QPainter>

namespace velimora {

CoolBar::CoolBar(QWidget* parent) : QWidget(parent) {}

void CoolBar::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void CoolBar::setBandChild(QWidget* child, int left, int width, int minHeight) {
    m_child = child;
    m_childLeft = left;
    m_childWidth = width;
    m_childHeight = minHeight;
    // Changing parent hides a widget in Qt, so in a bar already shown the child needs its own
    // show().
    child->setParent(this);
    // The bar sizes itself to its band.
    setFixedHeight(minHeight + 2 * kBorderWidth + 2);
    // Needed even after setFixedHeight, which causes no resize when the height is unchanged.
    placeChild();
}

void CoolBar::paintEvent(QPaintEvent*) {
    guarded([&] {
        QPainter painter(this);
        if (m_picture.isNull())
            painter.fillRect(rect(), palette().window());
        else
            painter.drawTiledPixmap(rect(), m_picture);
    });
}

void CoolBar::resizeEvent(QResizeEvent*) {
    guarded([&] { placeChild(); });
}

void CoolBar::placeChild() {
    if (m_child)
        m_child->setGeometry(kBorderWidth + m_childLeft, kBorderWidth + 1, m_childWidth,
                             m_childHeight);
}

} // namespace velimora
