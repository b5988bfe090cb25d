// The live preview under a burst of edits: 1,000 edits to the three percentage fields within one
// timer cycle must give one refresh. Then the cost of one refresh on its own.
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/preview_bench
#include "Fonts.h"
#include "HintLine.h"
#include "Main.h"
#include "TApplication.h"
#include "TCSpinEdit.h"
#include "TMaskEdit.h"
#include "TShape.h"

#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char* argv[]) {
    velimora::TApplication app(argc, argv);
    velimora::InstallFontSubstitutes();
    velimora::THintLine hintLine;
    TForm1 form(hintLine);
    form.show();
    QCoreApplication::processEvents();
    form.MEQta->SetText("1000");

    // Counts how often the picture is painted.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } tubePaints;
    form.S2->installEventFilter(&tubePaints);
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 100)
        QCoreApplication::processEvents();
    tubePaints.paints = 0;

    int refreshes = 0;
    QObject::connect(form.Timer1, &QTimer::timeout, &form, [&refreshes] { ++refreshes; });

    QElapsedTimer burst;
    burst.start();
    velimora::TCSpinEdit* fields[] = {form.CSERicino, form.CSESintetico, form.CSENitrometano};
    for (int i = 0; i < 1000; ++i)
        fields[i % 3]->SetText(QString::number(i % 9));
    const qint64 burstNs = burst.nsecsElapsed();
    while (form.Timer1->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Leave room for a second tick, should the timer have been left on.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QCoreApplication::processEvents();

    const int burstPaints = tubePaints.paints;
    std::printf(
        "burst of 1000 edits: %.1f us in all, %d refresh(es), castor band painted %d time(s)\n",
        burstNs / 1000.0, refreshes, burstPaints);

    // One refresh on its own: limits, capture, gauges, bands, label, status line.
    constexpr int kRounds = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRounds; ++i) {
        form.CSERicino->SetText(QString::number(i % 10)); // changes the picture each time
        form.Timer1Timer();
    }
    std::printf("one refresh: %.2f us (mean of %d)\n", timer.nsecsElapsed() / 1000.0 / kRounds,
                kRounds);

    // The same, with the input panel painted at once instead of at the next idle moment.
    timer.restart();
    for (int i = 0; i < kRounds; ++i) {
        form.CSERicino->SetText(QString::number(i % 10));
        form.Timer1Timer();
        form.Panel2->repaint();
    }
    std::printf("one refresh with its repaint: %.2f us (mean of %d)\n",
                timer.nsecsElapsed() / 1000.0 / kRounds, kRounds);
    return refreshes == 1 && burstPaints <= 1 ? 0 : 1;
}
