/*
 * Watches application-wide events to put the focus mark on dialogs opened by key and to bring back
 * a minimized modal window. Key, mouse and touch presses set one flag, which the next dialog shown
 * reads; state changes of windows and of the application lead to bringBackMinimizedModal. The
 * filter consumes nothing.
 */
#include "ModalWindows.h"

#include "EventGuard.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace velimora {

namespace {

class ModalWindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            m_lastInputFromKeyboard = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            m_lastInputFromKeyboard = false;
            break;
        case QEvent::Show:
            // A spontaneous show comes from the window system, such as a restore, and is no
            // opening of the dialog.
            if (m_lastInputFromKeyboard && !event->spontaneous())
                if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                    dialog->setAttribute(Qt::WA_KeyboardFocusChange);
            break;
        // Restoring the modal window changes its own state and sends this event again; the last
        // test leaves that one out.
        case QEvent::WindowStateChange:
            // A window the modal one blocks is restored.
            if (auto* window = qobject_cast<QWidget*>(watched);
                window && window->isWindow() && !window->isMinimized() &&
                window != QApplication::activeModalWidget())
                guarded([] { bringBackMinimizedModal(); });
            break;
        case QEvent::ApplicationStateChange:
            if (QGuiApplication::applicationState() == Qt::ApplicationActive)
                guarded([] { bringBackMinimizedModal(); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void bringBackMinimizedModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isMinimized())
            return;
        // Clears the minimized bit alone, so a window that was maximized comes back maximized.
        modal->setWindowState(modal->windowState() & ~Qt::WindowMinimized);
        modal->raise();
        modal->activateWindow();
    }

    bool m_lastInputFromKeyboard = false;
};

} // namespace

void followModalWindowHabits(QApplication& app) {
    app.installEventFilter(new ModalWindowWatcher(&app));
}

} // namespace velimora
