#include "ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>
#include <deque>
#include <utility>

namespace velimora {

namespace {

ErrorBoxPresenter& currentPresenter() {
    static ErrorBoxPresenter presenter;
    return presenter;
}

QString errorBoxCaption() {
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Velimora") : title;
}

void showModalBox(const QString& text) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return; // no windows to show it in
    // Owned by the active window so that window gets the focus back afterwards;
    // held by QPointer because that window may go away while the box is open.
    QPointer<QMessageBox> box = new QMessageBox(QApplication::activeWindow());
    box->setWindowTitle(errorBoxCaption());
    box->setIcon(QMessageBox::Critical);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    // A plain "OK", as on the system's own message boxes, whatever the desktop theme draws.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    delete box.data();
}

// One box at a time. An error raised while a box is open (a timer tick under it, say) waits and
// is shown after it; a message already open or waiting is not repeated.
struct BoxQueue {
    bool showing = false;
    QString current;
    std::deque<QString> waiting;
};

BoxQueue& boxQueue() {
    static BoxQueue queue;
    return queue;
}

void showInTurn(const QString& text) {
    BoxQueue& queue = boxQueue();
    if (queue.showing) {
        if (text != queue.current &&
            std::find(queue.waiting.begin(), queue.waiting.end(), text) == queue.waiting.end())
            queue.waiting.push_back(text);
        return;
    }
    queue.showing = true;
    queue.waiting.push_back(text);
    // Whatever happens inside a box, the next error must find the queue open again.
    const auto reopen = qScopeGuard([&queue] {
        queue.showing = false;
        queue.current.clear();
        queue.waiting.clear();
    });
    while (!queue.waiting.empty()) {
        queue.current = queue.waiting.front();
        queue.waiting.pop_front();
        showModalBox(queue.current);
    }
}

QString messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return QString::fromUtf8(known.what());
    } catch (...) {
        return QStringLiteral("Unexpected error");
    }
}

} // namespace

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString& message) {
    const QString text = errorBoxText(message);
    if (currentPresenter())
        currentPresenter()(text);
    else
        showInTurn(text);
}

void showErrorBoxFor(std::exception_ptr error) noexcept {
    try {
        showErrorBox(messageOf(error));
    } catch (...) {
        // The report itself failed (out of memory); there is nothing left to tell.
    }
}

void setErrorBoxPresenter(ErrorBoxPresenter presenter) {
    currentPresenter() = std::move(presenter);
}

} // namespace velimora
