#pragma once

// Qt has no way to ask an X11 window manager for a window without a minimize box that openbox
// honours: the window flags reach it only as Motif hints, whose minimize function openbox
// ignores, and the widgets' X11 window type attributes do nothing in Debian's Qt 6.4. Openbox
// leaves the minimize box off the toolbar type alone, so that type is put first.

class QWidget;

namespace velimora {

// Puts the toolbar type before the types Qt gave `window`, on X11 only. Call it once the native
// window exists and before it is mapped (from the first show event); later changes of the window
// flags keep it, since Qt reads the types back from the window.
void askForNoMinimizeBox(QWidget& window);

} // namespace velimora
