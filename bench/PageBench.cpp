// "Calcola" with append on, through the real window and its results page: into an empty page,
// into a page of 1,000 reports, and near the page's capacity, where the page refuses the report.
// Each figure is the command plus the repaint it causes. The refused report goes straight to the
// page, since the command would show the error box.
// Run it on a display (scripts/bench.sh runs it on Xvfb) or offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/page_bench
#include "Application.h"
#include "BenchSupport.h"
#include "Exceptions.h"
#include "MainWindow.h"
#include "MixCalculation.h"
#include "PageRules.h"
#include "PageView.h"
#include "QuantityEdit.h"
#include "SpinEdit.h"
#include "Startup.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

using velimora::bench::Spread;
using velimora::bench::spreadOf;

void printSpread(const char* what, const std::vector<double>& ms, const char* unit = "reports") {
    const Spread s = spreadOf(ms);
    std::printf("  %s: %.2f ms median [%.2f-%.2f] (%zu %s)\n", what, s.median, s.min, s.max,
                ms.size(), unit);
}

} // namespace

int main(int argc, char* argv[]) {
    velimora::Application app(argc, argv);
    velimora::setUpApplication(app);
    velimora::bench::BenchWindow opened;
    if (!opened.show("page_bench", false))
        return 1;
    velimora::MainWindow& window = opened.window;

    // A 6985 ml mix of 9 % castor, 2 % synthetic, 3 % nitromethane from alcohol with 1 % oil.
    window.options().append = true;
    window.findChild<velimora::QuantityEdit*>("quantityEdit")->setMaskedText("6985");
    window.findChild<velimora::SpinEdit*>("alcoholOilEdit")->setValue(1);
    window.findChild<velimora::SpinEdit*>("castorEdit")->setValue(9);
    window.findChild<velimora::SpinEdit*>("syntheticEdit")->setValue(2);
    window.findChild<velimora::SpinEdit*>("nitroEdit")->setValue(3);
    QTest::qWait(50); // the preview's refresh
    auto* calculate = window.findChild<QAction*>("calculateAction");
    auto* page = window.findChild<velimora::PageView*>("resultsPage");

    // The report every command appends; counting what it adds tells beforehand whether the
    // window's page takes one more.
    const std::vector<velimora::ReportLine> report =
        velimora::calculationReport(velimora::capturedInputs(6985, {1, 9, 2, 3}), "6985");
    std::size_t held = 0;
    auto fits = [&] {
        try {
            std::size_t after = held;
            for (const velimora::ReportLine& line : report)
                for (std::string_view shown : velimora::linesToAppend(after, line.text))
                    after += shown.size() + 1;
            held = after;
            return true;
        } catch (const velimora::OutOfResources&) {
            return false;
        }
    };

    auto timed = [](auto&& command) {
        QElapsedTimer elapsed;
        elapsed.start();
        command();
        QCoreApplication::processEvents(); // the repaint the new lines cause
        return elapsed.nsecsElapsed() / 1e6;
    };

    std::vector<double> empty;
    std::vector<double> thousand;
    std::vector<double> all;
    int reports = 0;
    QElapsedTimer fill;
    fill.start();
    while (fits()) {
        const double ms = timed([&] { calculate->trigger(); });
        ++reports;
        all.push_back(ms);
        if (reports <= 11)
            empty.push_back(ms);
        else if (reports > 1000 && reports <= 1011)
            thousand.push_back(ms);
    }
    const double fillMs = fill.elapsed();
    if (reports <= 1011) {
        std::fprintf(stderr, "page_bench: the page took only %d reports\n", reports);
        return 1;
    }

    // The page itself refuses the next report (part of it may already have gone in).
    bool refused = false;
    const double refusalMs = timed([&] {
        try {
            for (const velimora::ReportLine& line : report)
                page->appendLine(line.text, line.fontSize, line.underlined);
        } catch (const velimora::OutOfResources&) {
            refused = true;
        }
    });
    if (!refused) {
        std::fprintf(stderr, "page_bench: the full page took one more report\n");
        return 1;
    }

    // A full page scrolled to its end and repainted.
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    std::vector<double> repaints;
    for (int i = 0; i < 11; ++i)
        repaints.push_back(timed([&] { page->viewport()->repaint(); }));

    std::printf("Results page, append on (%s, %zu characters at most)\n",
                qPrintable(QGuiApplication::platformName()), velimora::kPageCapacity);
    printSpread("Calcola into an empty page (reports 1-11)", empty);
    printSpread("Calcola into a page of 1,000 reports (reports 1001-1011)", thousand);
    const std::vector<double> last(all.end() - 5, all.end());
    printSpread("Calcola near capacity (the last 5 the page took)", last);
    std::printf("  the report the full page refuses: %.2f ms (after %d reports)\n", refusalMs,
                reports);
    std::printf("  filling the page: %.0f ms for %d reports\n", fillMs, reports);
    printSpread("repaint of the full page at its end", repaints, "repaints");
    return 0;
}
