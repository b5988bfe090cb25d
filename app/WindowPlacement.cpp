#include "WindowPlacement.h"

#include "EventGuard.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace velimora {

WindowPlacement::WindowPlacement(QWidget& window) : m_window(window) {}

QRect WindowPlacement::outerRect() const {
    return m_window.windowHandle() ? m_window.windowHandle()->frameGeometry()
                                   : m_window.frameGeometry();
}

bool WindowPlacement::positionKnown() const {
    // Qt's Wayland platforms are all named "wayland" or "wayland-" and their kind.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WindowPlacement::placeOuterRect(const QRect& outer) {
    m_window.move(outer.topLeft());
    m_window.resize(outer.size());
    m_pendingOuterRect = outer;
    m_window.windowHandle()->installEventFilter(this);
}

void WindowPlacement::maximize(const QRect& restoredOuter) {
    // Its frame is known only once restored.
    m_restoredOuterRect = restoredOuter;
    m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.windowHandle() && event->type() == QEvent::Expose &&
        m_pendingOuterRect.isValid() && m_window.windowHandle()->isExposed())
        guarded([this] { fitPendingOuterRect(); });
    return QObject::eventFilter(watched, event);
}

// Until the window manager has configured the restored window, Qt knows only the maximized
// window's frame and place. A window manager may also place anew a window whose size it is asked
// to change (openbox does, after the size has changed), so for a second after the restore the
// rectangle is asked for again whenever the window stands elsewhere, three times at most.
void WindowPlacement::fitRestoredPlacement() {
    if (!m_restoredOuterRect.isValid())
        return;
    QWindow* window = m_window.windowHandle();
    if (m_window.windowState() != Qt::WindowNoState) {
        if (m_window.windowState() == Qt::WindowMaximized)
            m_maximizedGeometry = window->geometry();
        return;
    }
    if (!m_maximizedGeometry.isValid() || window->geometry() == m_maximizedGeometry)
        return;
    if (!m_restoredSince.isValid())
        m_restoredSince.start();
    if (m_restoredSince.hasExpired(1000) || m_restoreRequests == 3) {
        m_restoredOuterRect = QRect();
        return;
    }
    if (window->frameGeometry() == m_restoredOuterRect)
        return;
    ++m_restoreRequests;
    // One request, on the window itself: the widget's own record may still be the maximized one.
    window->setGeometry(m_restoredOuterRect.marginsRemoved(window->frameMargins()));
}

void WindowPlacement::fitPendingOuterRect() {
    // Placed by the window itself: the widget's own record of the frame may still be stale.
    QWindow* window = m_window.windowHandle();
    const QMargins frame = window->frameMargins();
    m_window.resize(m_pendingOuterRect.size().shrunkBy(frame));
    window->setPosition(m_pendingOuterRect.topLeft() + QPoint(frame.left(), frame.top()));
    m_pendingOuterRect = QRect();
    window->removeEventFilter(this);
}

} // namespace velimora
