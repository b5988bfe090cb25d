/*
 * Ends the presses in progress in a window at the moment a modal window blocks it. One filter on
 * the application sees the block event of every window, then looks through that window's
 * descendants; the event itself goes on to its receiver.
 */
#include "ModalPresses.h"

#include "EventGuard.h"
#include "SpinEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace velimora {

namespace {

class BlockedWindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked && watched->isWidgetType())
            guarded([&] { releasePresses(static_cast<QWidget*>(watched)); });
        return false;
    }

private:
    static void releasePresses(QWidget* window) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isDown())
                button->setDown(false);                           // also stops its auto-repeat
        for (SpinEdit* field : window->findChildren<SpinEdit*>()) // its arrows are no buttons
            field->releaseArrow();
        // A grab held under some other window is left alone.
        if (QWidget* grabber = QWidget::mouseGrabber(); grabber && window->isAncestorOf(grabber))
            grabber->releaseMouse();
    }
};

} // namespace

void releasePressesWhenBlocked(QApplication& app) {
    // Owned by the application, so the filter lasts as long as it does.
    app.installEventFilter(new BlockedWindowWatcher(&app));
}

} // namespace velimora
