#include "ModalPresses.h"

#include "EventGuard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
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
                button->setDown(false); // also stops its auto-repeat
        // A spin box's arrows are no buttons: a release stops the one held.
        for (QAbstractSpinBox* spinBox : window->findChildren<QAbstractSpinBox*>()) {
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(spinBox, &release);
        }
        if (QWidget* grabber = QWidget::mouseGrabber(); grabber && window->isAncestorOf(grabber))
            grabber->releaseMouse();
    }
};

} // namespace

void releasePressesWhenBlocked(QApplication& app) {
    app.installEventFilter(new BlockedWindowWatcher(&app));
}

} // namespace velimora
