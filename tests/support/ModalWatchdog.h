#pragma once

// Modal windows in tests: answers the ones a test expects, and closes (and reports) any other
// that stays open, so a forgotten exec() fails the test in seconds instead of hanging it.

#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>

namespace velimora::testing {

class ModalWatchdog : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    // A modal window left open longer than `deadlineMs` with no answer waiting for it is closed.
    explicit ModalWatchdog(int deadlineMs = 5000) : m_deadlineMs(deadlineMs) {
        // The timer fires inside every nested event loop, the modal windows' own included.
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, [this] { check(); });
        m_poll.start();
    }

    ~ModalWatchdog() override { closeAll(); }

    // Gives the next modal window that opens to `answer` (a window already open does not count).
    // If none opens within the deadline, that is reported as a failure.
    void answerNext(Answer answer) {
        m_pending.push_back({std::move(answer), QDeadlineTimer(m_deadlineMs), currentModal()});
    }

    // Drops the answers still waiting: windows a test was ready for but that rightly never came.
    void forgetPending() { m_pending.clear(); }

    // Closes whatever is still open and returns every failure seen since the last call.
    QStringList takeFailures() {
        closeAll();
        if (!m_pending.empty())
            m_failures << QString("%1 expected modal window(s) never opened").arg(m_pending.size());
        m_pending.clear();
        return std::exchange(m_failures, {});
    }

private:
    struct Pending {
        Answer answer;
        QDeadlineTimer deadline;
        QPointer<QWidget> openBefore;
    };

    static QWidget* currentModal() { return QApplication::activeModalWidget(); }

    static QString describe(const QWidget* w) {
        return QString("%1 \"%2\"").arg(w->metaObject()->className(), w->windowTitle());
    }

    void check() {
        QWidget* modal = currentModal();
        if (!m_pending.empty()) {
            Pending& next = m_pending.front();
            if (modal && modal != next.openBefore && modal != m_answered && modal->isVisible()) {
                Answer answer = std::move(next.answer);
                m_pending.pop_front();
                m_answered = modal;
                answer(modal);
                return;
            }
            if (next.deadline.hasExpired()) {
                m_failures << "an expected modal window never opened";
                m_pending.pop_front();
            }
        }
        if (modal != m_watched) {
            m_watched = modal;
            m_openSince = QDeadlineTimer(m_deadlineMs);
        } else if (modal && m_pending.empty() && m_openSince.hasExpired()) {
            m_failures << "a modal window was left open: " + describe(modal);
            modal->close();
            m_watched = nullptr;
        }
    }

    void closeAll() {
        for (int i = 0; i < 10; ++i) {
            QWidget* modal = currentModal();
            if (!modal)
                break;
            if (modal != m_answered)
                m_failures << "a modal window was left open: " + describe(modal);
            modal->close();
            QCoreApplication::processEvents();
        }
    }

    int m_deadlineMs;
    QTimer m_poll;
    std::deque<Pending> m_pending;
    QStringList m_failures;
    QPointer<QWidget> m_watched;
    QPointer<QWidget> m_answered;
    QDeadlineTimer m_openSince;
};

} // namespace velimora::testing
