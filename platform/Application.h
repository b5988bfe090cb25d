#pragma once

#include <QApplication>

namespace velimora {

// The application object. Qt lacks a place to catch an exception that escapes an event handler
// (an event filter sees the event before, not the error after); notify() is that place, the
// last resort of the event guard: the error is shown in the error box and the application goes
// on with the next event. No error should get this far: each handler of ours runs guarded
// (EventGuard.h), since the way here unwinds through Qt's frames. A modal window opening also
// ends any press in progress in the windows it blocks (ModalPresses.h).
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velimora
