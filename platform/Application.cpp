#include "Application.h"

#include "EventGuard.h"
#include "ModalPresses.h"
#include "ModalWindows.h"

namespace velimora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    releasePressesWhenBlocked(*this);
    followModalWindowHabits(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // The last resort only: every handler of ours catches its own errors. One caught here has
    // already unwound through Qt's frames, whose cleanups Debian's Qt libraries do not carry.
    return guarded([&] { return QApplication::notify(receiver, event); }, false);
}

} // namespace velimora
