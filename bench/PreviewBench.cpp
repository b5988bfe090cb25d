// The live preview under a burst of edits: 1,000 edits to the three percentage fields within one
// timer cycle must give one refresh. Then the cost of one refresh cycle on its own.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/preview_bench
#include "Application.h"
#include "HintLine.h"
#include "MainWindow.h"
#include "MaskEdit.h"
#include "Printing.h"
#include "Shape.h"
#include "SpinEdit.h"
#include "Startup.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

void idleFor(int ms) {
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < ms)
        QCoreApplication::processEvents();
}

// Counts how often a widget is painted.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    velimora::Application app(argc, argv);
    setUpApplication(app);
    QTemporaryDir settings;
    velimora::HintLine hintLine;
    velimora::ApplicationPrinter printer;
    MainWindow window(hintLine, printer, settings.filePath("velimora.INI"));
    window.show();
    QCoreApplication::processEvents();

    auto* timer = window.findChild<QTimer*>("refreshTimer");
    auto* quantity = window.findChild<velimora::MaskEdit*>("quantityEdit");
    auto* castor = window.findChild<velimora::SpinEdit*>("castorEdit");
    velimora::SpinEdit* fields[] = {castor, window.findChild<velimora::SpinEdit*>("syntheticEdit"),
                                    window.findChild<velimora::SpinEdit*>("nitroEdit")};
    auto* inputPanel = window.findChild<QWidget*>("inputPanel");
    quantity->setMaskedText("1000");

    PaintCounter tubePaints;
    window.findChild<velimora::Shape*>("castorBand")->installEventFilter(&tubePaints);
    idleFor(100);
    tubePaints.paints = 0;

    int refreshes = 0;
    QObject::connect(timer, &QTimer::timeout, &window, [&refreshes] { ++refreshes; });

    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 1000; ++i)
        fields[i % 3]->setText(QString::number(i % 9));
    const qint64 burstNs = burst.nsecsElapsed();
    while (timer->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    idleFor(100); // room for a second tick, should the timer have been left on

    const int burstPaints = tubePaints.paints;
    std::printf(
        "burst of 1000 edits: %.1f us in all, %d refresh(es), castor band painted %d time(s)\n",
        burstNs / 1000.0, refreshes, burstPaints);

    // One refresh cycle on its own (limits, capture, gauges, bands, label, status line), the timer
    // firing at once instead of after its 10 ms.
    timer->setInterval(0);
    constexpr int kRounds = 2000;
    auto refreshOnce = [&](int i, bool repaint) {
        castor->setText(QString::number(i % 10)); // changes the picture each time
        while (timer->isActive())
            QCoreApplication::processEvents();
        if (repaint)
            inputPanel->repaint();
    };
    for (bool repaint : {false, true}) {
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < kRounds; ++i)
            refreshOnce(i, repaint);
        std::printf("one refresh cycle%s: %.2f us (mean of %d)\n",
                    repaint ? " with the input panel repainted" : "",
                    elapsed.nsecsElapsed() / 1000.0 / kRounds, kRounds);
    }
    return refreshes == 1 && burstPaints <= 1 ? 0 : 1;
}
