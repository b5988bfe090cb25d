#include "Application.h"

#include "EventGuard.h"
#include "ModalPresses.h"

namespace velimora {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    releasePressesWhenBlocked(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace velimora
