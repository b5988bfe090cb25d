/*
 * Tiles a picture, or fills with the window colour when there is none, behind one child widget
 * whose recorded position is reapplied on every resize.
 */
#include "TCoolBar.h"

#include <QPainter>

namespace velimora {

TCoolBar::TCoolBar(QWidget* parent) : QWidget(parent) {}

void TCoolBar::SetBitmap(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void TCoolBar::SetBandChild(QWidget* child, int left, int width, int minHeight) {
    m_child = child;
    m_childLeft = left;
    m_childWidth = width;
    m_childHeight = minHeight;
    // The child must not be null. Moving a widget to a new parent hides it until it is shown
    // again.
    child->setParent(this);
    // The bar sizes itself to its band.
    setFixedHeight(minHeight + 2 * kBorderWidth + 2);
    // Needed here because an unchanged height brings no resize event.
    placeChild();
}

void TCoolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), palette().window());
    else
        painter.drawTiledPixmap(rect(), m_picture);
}

void TCoolBar::resizeEvent(QResizeEvent*) {
    placeChild();
}

void TCoolBar::placeChild() {
    if (m_child)
        m_child->setGeometry(kBorderWidth + m_childLeft, kBorderWidth + 1, m_childWidth,
                             m_childHeight);
}

} // namespace velimora
