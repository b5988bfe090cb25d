/*
 * Paints its own background and positions its content by hand. setContent stores the content's
 * rectangle, and placeContent applies it again after each resize.
 */
#include "TiledToolBar.h"

#include "EventGuard.h"

#include <QPainter>

namespace velimora {

TiledToolBar::TiledToolBar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TiledToolBar::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void TiledToolBar::setContent(QWidget* content, int left, int width, int height) {
    m_content = content;
    m_contentBounds = QRect(kBorderWidth + left, kBorderWidth + 1, width, height);
    content->setParent(this);
    content->show();
    // Room for the border and one more pixel above and below: content 24 high starts at y = 2 in a
    // bar 28 high.
    setFixedHeight(height + 2 * kBorderWidth + 2);
    placeContent();
}

void TiledToolBar::resizeEvent(QResizeEvent* event) {
    guarded([&] {
        QToolBar::resizeEvent(event);
        placeContent();
    });
}

void TiledToolBar::placeContent() {
    // The QPointer is null before setContent and again once the content is deleted.
    if (m_content)
        m_content->setGeometry(m_contentBounds);
}

void TiledToolBar::paintEvent(QPaintEvent*) {
    guarded([&] {
        QPainter painter(this);
        if (m_picture.isNull())
            painter.fillRect(rect(), palette().window());
        else
            painter.drawTiledPixmap(rect(), m_picture);
    });
}

} // namespace velimora
