#pragma once

class QApplication;

namespace velimora {

// When a modal window opens, the windows it blocks lose any press in progress: a held button
// stops auto-repeating and is let go without a click, and a mouse grab is released. The modal
// window takes the mouse release that would have ended them, as the platform's own mouse
// capture does, so without this a held spin arrow would go on stepping under an error box.
void releasePressesWhenBlocked(QApplication& app);

} // namespace velimora
