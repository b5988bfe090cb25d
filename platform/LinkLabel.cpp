#include "LinkLabel.h"

#include "EventGuard.h"

#include <QMouseEvent>

namespace velimora {

LinkLabel::LinkLabel(QWidget* parent) : LinkLabel(QString(), parent) {}

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::showAsLink(QFont font) {
    font.setUnderline(true);
    setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(colors);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    guarded([&] {
        if (event->button() == Qt::LeftButton)
            m_leftPressed = true;
        event->accept();
    });
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    guarded([&] {
        // The release comes here wherever the pointer is, since the press grabbed the mouse.
        if (event->button() != Qt::LeftButton) {
            event->accept();
            return;
        }
        const bool click = m_leftPressed && rect().contains(event->position().toPoint());
        m_leftPressed = false;
        event->accept();
        if (click)
            emit activated();
    });
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    guarded([&] {
        // The first click of the pair has activated the link; the release that ends the pair
        // does not.
        if (event->button() == Qt::LeftButton)
            m_leftPressed = false;
        event->accept();
    });
}

} // namespace velimora
