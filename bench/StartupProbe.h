#pragma once

class QWidget;

namespace velimora {

// For the start-up benchmark, in the two programs it compares: the probed program and the bare
// window, so both are timed alike. Once the window's first paint has been flushed to the display,
// writes to stderr
//   startup-probe first-paint <CLOCK_MONOTONIC ns> <VmHWM kB> <CPU time of the process, ns>
// The benchmark closes either window itself.
void installStartupProbe(QWidget& window);

} // namespace velimora
