#include "WindowPlacement.h"

#include "EventGuard.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace velimora {

WindowPlacement::WindowPlacement(QWidget* window) : QObject(window), m_window(window) {}

void WindowPlacement::place(const QRect& outer) {
    m_window->move(outer.topLeft());
    m_window->resize(outer.size());
    m_pending = outer;
    m_window->windowHandle()->installEventFilter(this);
}

QRect WindowPlacement::outerRect() const {
    const QWindow* handle = m_window->windowHandle();
    return handle ? handle->frameGeometry() : m_window->frameGeometry();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (m_window && watched == m_window->windowHandle() && event->type() == QEvent::Expose &&
        m_pending.isValid() && m_window->windowHandle()->isExposed())
        guarded([this] { fitPending(); });
    return QObject::eventFilter(watched, event);
}

void WindowPlacement::fitPending() {
    // Placed by the window itself: the widget's own record of the frame may still be stale.
    QWindow* handle = m_window->windowHandle();
    const QMargins frame = handle->frameMargins();
    m_window->resize(m_pending.size().shrunkBy(frame));
    handle->setPosition(m_pending.topLeft() + QPoint(frame.left(), frame.top()));
    m_pending = QRect();
    handle->removeEventFilter(this);
}

} // namespace velimora
