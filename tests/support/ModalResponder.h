#pragma once

// Answers every modal window the moment it opens, from inside its own event loop, for tests that
// open hundreds of them: no polling interval per window, as with the watchdog, which stays the
// safety net for windows nobody answers.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace velimora::testing {

class ModalResponder : public QObject {
public:
    using Handler = std::function<void(QWidget* modal)>;

    // `shown` runs as a modal window is shown, before its event loop has run anything; `answer`
    // runs inside that loop once the window is the topmost modal one, as only that one takes
    // input. Either may be empty.
    explicit ModalResponder(Handler answer, Handler shown = {})
        : m_answer(std::move(answer)), m_shown(std::move(shown)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal()) {
                if (m_shown)
                    m_shown(widget);
                schedule(widget, 0);
            }
        }
        return false;
    }

private:
    void schedule(QWidget* modal, int delayMs) {
        // The window is the context: gone, it takes the pending answer with it.
        QTimer::singleShot(delayMs, modal, [this, modal] {
            if (!modal->isVisible())
                return;
            if (QApplication::activeModalWidget() != modal) {
                schedule(modal, 1); // another modal window over it is answered first
                return;
            }
            if (m_answer)
                m_answer(modal);
        });
    }

    Handler m_answer;
    Handler m_shown;
};

} // namespace velimora::testing
