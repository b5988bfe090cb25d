#pragma once

#include <QApplication>

namespace velimora {

// The application object. Its notify() is the backstop of the event guard:
// an error escaping any event handler is shown in the error box there, and
// the application goes on with the next event. Handlers connected with
// guard() or wrapped in guarded() never get this far. A modal window opening
// also ends any press in progress in the windows it blocks (ModalPresses.h).
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velimora
