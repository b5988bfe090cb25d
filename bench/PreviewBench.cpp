// The live preview through the real window:
// - a burst of 1,000 edits to the three percentage fields within one timer cycle gives one refresh;
// - the cost of one refresh cycle (limits, capture, gauges, bands, label, status line), alone and
//   with the input panel repainted;
// - the latency from a key press in the castor field to the castor band painted and flushed, which
//   should stay within one timer interval plus one frame. On X the key is a real one, sent
//   through the X server (XTest); elsewhere it enters at Qt's window-system layer.
// Run it on a display (scripts/bench.sh runs it on Xvfb) or offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/preview_bench
#include "Application.h"
#include "BenchSupport.h"
#include "MainWindow.h"
#include "QuantityEdit.h"
#include "SpinEdit.h"
#include "Startup.h"
#include "TubeView.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#ifdef VELIMORA_HAVE_XCB_XTEST
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

void idleFor(int ms) {
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

using velimora::bench::Spread;
using velimora::bench::spreadOf;

// Counts the paints of a widget that reach `area` and, once the paint that follows `arm` has been
// flushed (a queued call runs after the whole repaint and its flush), notes the time. The tube view
// lies under the fields, so a field's repaint also repaints the part of it beneath the field; only
// a paint over the tube itself shows the bands.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, const QRect& area) : m_area(area) {
        widget->installEventFilter(this);
    }

    int paints = 0;
    qint64 flushedNs = -1;

    void arm(const QElapsedTimer* clock) {
        m_clock = clock;
        flushedNs = -1;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint ||
            !static_cast<QPaintEvent*>(event)->region().intersects(m_area))
            return false;
        ++paints;
        if (m_clock) {
            const QElapsedTimer* clock = m_clock;
            m_clock = nullptr;
            QMetaObject::invokeMethod(
                this, [this, clock] { flushedNs = clock->nsecsElapsed(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QRect m_area;
    const QElapsedTimer* m_clock = nullptr;
};

// Notes when a key press reaches the widget.
class KeyWatch : public QObject {
public:
    explicit KeyWatch(QWidget* widget) { widget->installEventFilter(this); }
    const QElapsedTimer* clock = nullptr;
    qint64 arrivedNs = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && clock && arrivedNs < 0)
            arrivedNs = clock->nsecsElapsed();
        return false;
    }
};

#ifdef VELIMORA_HAVE_XCB_XTEST
// A digit key pressed and released through the X server, as a keyboard would.
class XTestKeys {
public:
    explicit XTestKeys(xcb_connection_t* connection) : m_connection(connection) {
        const xcb_setup_t* setup = xcb_get_setup(connection);
        const auto first = setup->min_keycode;
        const int count = setup->max_keycode - first + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, first, count), nullptr);
        if (!mapping)
            return;
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
        const int perCode = mapping->keysyms_per_keycode;
        for (int code = 0; code < count; ++code)
            for (int digit = 0; digit < 10; ++digit)
                if (symbols[code * perCode] == xcb_keysym_t('0' + digit) && !m_codes[digit])
                    m_codes[digit] = xcb_keycode_t(first + code);
        free(mapping);
    }

    bool canType(int digit) const { return m_codes[digit] != 0; }
    void press(int digit) { send(XCB_KEY_PRESS, digit); }
    void release(int digit) { send(XCB_KEY_RELEASE, digit); }

private:
    void send(uint8_t type, int digit) {
        xcb_test_fake_input(m_connection, type, m_codes[digit], XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
        xcb_flush(m_connection);
    }

    xcb_connection_t* m_connection;
    xcb_keycode_t m_codes[10] = {};
};
#endif

} // namespace

int main(int argc, char* argv[]) {
    velimora::Application app(argc, argv);
    velimora::setUpApplication(app);
    velimora::bench::BenchWindow opened;
    if (!opened.show("preview_bench", true))
        return 1;
    velimora::MainWindow& window = opened.window;

    auto* timer = window.findChild<QTimer*>("refreshTimer");
    auto* quantity = window.findChild<velimora::QuantityEdit*>("quantityEdit");
    auto* castor = window.findChild<velimora::SpinEdit*>("castorEdit");
    velimora::SpinEdit* fields[] = {castor, window.findChild<velimora::SpinEdit*>("syntheticEdit"),
                                    window.findChild<velimora::SpinEdit*>("nitroEdit")};
    auto* inputPanel = window.findChild<QWidget*>("inputPanel");
    auto* tube = window.findChild<velimora::TubeView*>("tubeView"); // paints the bands
    quantity->setMaskedText("1000");

    PaintWatch bandPaints(tube, velimora::TubeView::kTube);
    idleFor(100);
    bandPaints.paints = 0;

    // The burst.
    int refreshes = 0;
    QObject::connect(timer, &QTimer::timeout, &window, [&refreshes] { ++refreshes; });
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 1000; ++i)
        fields[i % 3]->setEditText(QString::number(i % 9));
    const qint64 burstNs = burst.nsecsElapsed();
    while (timer->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    idleFor(100); // room for a second tick, should the timer have been left on
    const int burstPaints = bandPaints.paints;
    const int burstRefreshes = refreshes;
    std::printf("Preview (%s)\n", qPrintable(QGuiApplication::platformName()));
    std::printf("  burst of 1000 edits: %.1f us in all, %d refresh(es), castor band painted %d "
                "time(s)\n",
                burstNs / 1000.0, burstRefreshes, burstPaints);

    // The key latency: each press types over the selected castor value, 3 and 7 in turn, so the
    // band moves every time.
    std::function<void(int)> pressDigit;
    std::function<void(int)> releaseDigit;
    const char* keySource = "Qt's window-system layer";
#ifdef VELIMORA_HAVE_XCB_XTEST
    std::unique_ptr<XTestKeys> xtest;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>())
            xtest = std::make_unique<XTestKeys>(x11->connection());
    if (xtest && xtest->canType(3) && xtest->canType(7)) {
        pressDigit = [&](int digit) { xtest->press(digit); };
        releaseDigit = [&](int digit) { xtest->release(digit); };
        keySource = "the X server (XTest)";
    }
#endif
    if (!pressDigit) {
        pressDigit = [&](int digit) {
            QTest::keyPress(window.windowHandle(), Qt::Key(Qt::Key_0 + digit), Qt::NoModifier);
        };
        releaseDigit = [&](int digit) {
            QTest::keyRelease(window.windowHandle(), Qt::Key(Qt::Key_0 + digit), Qt::NoModifier);
        };
    }
    castor->lineEdit()->setFocus(Qt::OtherFocusReason);
    KeyWatch keyArrival(castor); // keys reach the spin box, which hands them to its editor
    constexpr int kPresses = 31;
    std::vector<double> toPaint;
    std::vector<double> fromArrival;
    for (int i = 0; i < kPresses; ++i) {
        const int digit = i % 2 ? 7 : 3;
        castor->selectAll();
        idleFor(30);
        QElapsedTimer clock;
        keyArrival.clock = &clock;
        keyArrival.arrivedNs = -1;
        bandPaints.arm(&clock);
        clock.start();
        pressDigit(digit);
        while (bandPaints.flushedNs < 0 && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        releaseDigit(digit);
        if (bandPaints.flushedNs < 0 || castor->value() != digit) {
            std::fprintf(stderr, "preview_bench: key %d gave no repaint of the castor band\n",
                         digit);
            return 1;
        }
        toPaint.push_back(bandPaints.flushedNs / 1e6);
        if (keyArrival.arrivedNs >= 0)
            fromArrival.push_back((bandPaints.flushedNs - keyArrival.arrivedNs) / 1e6);
    }
    const Spread latency = spreadOf(toPaint);
    std::printf("  key press in the castor field to the castor band painted, %d presses through "
                "%s:\n    %.2f ms median [%.2f-%.2f] (budget: the %d ms timer plus one 16.7 ms "
                "frame)\n",
                kPresses, keySource, latency.median, latency.min, latency.max,
                int(timer->interval()));
    if (!fromArrival.empty()) {
        const Spread inApp = spreadOf(fromArrival);
        std::printf("    of which from the key's arrival in the field: %.2f ms median "
                    "[%.2f-%.2f]\n",
                    inApp.median, inApp.min, inApp.max);
    }

    // One refresh cycle on its own, the timer firing at once instead of after its interval.
    timer->setInterval(0);
    constexpr int kBatches = 21;
    constexpr int kRounds = 100;
    auto refreshOnce = [&](int i, bool repaint) {
        castor->setEditText(QString::number(i % 10)); // changes the picture each time
        while (timer->isActive())
            QCoreApplication::processEvents();
        if (repaint)
            inputPanel->repaint();
    };
    for (bool repaint : {false, true}) {
        std::vector<double> batches;
        for (int b = 0; b < kBatches; ++b) {
            QElapsedTimer elapsed;
            elapsed.start();
            for (int i = 0; i < kRounds; ++i)
                refreshOnce(i, repaint);
            batches.push_back(elapsed.nsecsElapsed() / 1000.0 / kRounds);
        }
        const Spread cycle = spreadOf(batches);
        std::printf("  one refresh cycle%s: %.2f us median [%.2f-%.2f] (%d batches of %d)\n",
                    repaint ? " with the input panel repainted" : "", cycle.median, cycle.min,
                    cycle.max, kBatches, kRounds);
    }
    return burstRefreshes == 1 && burstPaints <= 1 ? 0 : 1;
}
