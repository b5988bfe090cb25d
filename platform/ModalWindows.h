#pragma once

// Two habits of the platform's own dialogs that Qt lacks. A dialog opened from the keyboard shows
// its focus mark at once: Qt draws the mark only after a key moves the focus inside the window.
// A modal window that a window manager minimized alone comes back when the application is
// restored: in Qt it stays minimized, and the windows it blocks look frozen.

class QApplication;

namespace velimora {

void followModalWindowHabits(QApplication& app);

} // namespace velimora
