/*
 * Times a window's first paint. An event filter owned by the window waits for the paint event,
 * takes itself off and queues one report, which writes the clock, the peak memory and the CPU time
 * to stderr as a single line.
 */
#include "StartupProbe.h"

#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace velimora {

namespace {

long long clockNs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Gives -1 when the file cannot be opened or has no VmHWM line.
long long peakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

class FirstPaintProbe : public QObject {
public:
    explicit FirstPaintProbe(QWidget& window) : QObject(&window), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            // Taken off at once, so that a later paint cannot queue a second report.
            m_window.removeEventFilter(this);
            // The window's paint comes first, its children's next, then the flush to the
            // display: a queued call runs once all of that is done.
            QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
        }
        // False lets the paint go on to the window.
        return false;
    }

private:
    void report() {
        // Read before /proc, whose reading would otherwise count as paint time.
        const long long ns = clockNs(CLOCK_MONOTONIC);
        std::fprintf(stderr, "startup-probe first-paint %lld %lld %lld\n", ns, peakResidentKb(),
                     clockNs(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(stderr);
    }

    QWidget& m_window;
};

} // namespace

void installStartupProbe(QWidget& window) {
    window.installEventFilter(new FirstPaintProbe(window));
}

} // namespace velimora
