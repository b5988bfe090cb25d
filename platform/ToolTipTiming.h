#pragma once

class QApplication;

namespace velimora {

// Tooltips appear after the mouse rests 500 ms on a widget with a hint and
// disappear after 2500 ms, in every window, also for widgets made later.
// Replaces the application's style with a proxy of it: call after any setStyle().
void installToolTipTiming(QApplication& app);

} // namespace velimora
