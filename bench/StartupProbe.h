#pragma once

class QWidget;

namespace velimora {

// For the start-up benchmark; does nothing unless VELIMORA_STARTUP_PROBE is set. Then, once the
// window's first paint has been flushed to the display, writes to stderr
//   startup-probe first-paint <CLOCK_MONOTONIC ns> <VmHWM kB> <CPU time of the process, ns>
// The bare window the benchmark compares against reports through the same code, so both are timed
// alike; the benchmark closes either window itself.
void installStartupProbe(QWidget& window);

} // namespace velimora
