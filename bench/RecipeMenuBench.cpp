// The "Ricette" menu against the size of the settings file: 100, 1,000, 5,000 and 10,000 recipe
// sections, each opening a popup of the real window's menu, shown and painted, then closed:
// - "first": opened on the file after an opening on a file without recipes, so every item is made;
// - "changed": the file changed since the last opening (one value of one recipe);
// - "unchanged": opened again on the same file.
// Beside them, two steps of an opening on a changed file alone: the recipes read from the file's
// text ("read") and sorted for the menu ("sort"). The CPU time of the process per opening, in all
// and per section: flat per section when the cost grows with the file and no faster.
//   QT_QPA_PLATFORM=offscreen build/bench/recipe_menu_bench [--openings N]
#include "BenchSupport.h"
#include "IniFile.h"
#include "RecipeOrder.h"
#include "Recipes.h"

#include <QApplication>
#include <QFile>
#include <QMenu>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

namespace {

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// `sections` recipes in the order a hand edit might leave them, the first recipe's quantity set
// to `first`.
QByteArray recipeFile(int sections, int first) {
    QByteArray file;
    for (int i = 1; i <= sections; ++i) {
        const int quantity = i == 1 ? first : i % 10000;
        file += "[Ricetta" + QByteArray::number(i) + "]\r\nNome=\"Miscela " +
                QByteArray::number((i * 7919) % sections) +
                "\"\r\nQta=" + QByteArray::number(quantity) +
                "\r\nOlio=0\r\nRicino=" + QByteArray::number(i % 100) +
                "\r\nSintetico=5\r\nNitrometano=10\r\n";
    }
    return file;
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

double openOnce(QMenu* menu) {
    const double start = cpuMs();
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    menu->hide();
    QCoreApplication::processEvents();
    return cpuMs() - start;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int openings = 11;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--openings") && i + 1 < argc) {
            openings = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: recipe_menu_bench [--openings N]\n");
            return 2;
        }
    }
    velimora::bench::BenchWindow bench;
    if (!bench.show("recipe_menu_bench", false))
        return 1;
    auto* menu = bench.window.findChild<QMenu*>("recipeMenu");
    if (!menu)
        return 1;

    std::printf("The Ricette menu opened, CPU time per opening (median of %d)\n", openings);
    for (const int sections : {100, 1000, 5000, 10000}) {
        std::vector<double> first;
        std::vector<double> changed;
        std::vector<double> unchanged;
        std::vector<double> read;
        std::vector<double> sort;
        for (int i = 0; i < openings; ++i) {
            if (!write(bench.settingsPath(), QByteArray()))
                return 1;
            openOnce(menu);
            if (!write(bench.settingsPath(), recipeFile(sections, 1000)))
                return 1;
            first.push_back(openOnce(menu));
            if (!write(bench.settingsPath(), recipeFile(sections, 1001)))
                return 1;
            changed.push_back(openOnce(menu));
            unchanged.push_back(openOnce(menu));

            const velimora::IniText text = velimora::IniFile(bench.settingsPath()).read();
            double start = cpuMs();
            std::vector<velimora::Recipe> recipes = velimora::readRecipes(text);
            read.push_back(cpuMs() - start);
            start = cpuMs();
            velimora::sortRecipes(recipes, QLocale(QLocale::Italian, QLocale::Italy));
            sort.push_back(cpuMs() - start);
        }
        if (menu->actions().size() != sections + 4) {
            std::fprintf(stderr, "recipe_menu_bench: %lld items for %d recipes\n",
                         static_cast<long long>(menu->actions().size()), sections);
            return 1;
        }
        for (const auto& [what, ms] : {std::pair{"first", &first},
                                       {"changed", &changed},
                                       {"unchanged", &unchanged},
                                       {"read", &read},
                                       {"sort", &sort}}) {
            const velimora::bench::Spread s = velimora::bench::spreadOf(*ms);
            std::printf("  %6d sections, %-9s %9.2f ms [%.2f-%.2f], %6.2f us per section\n",
                        sections, what, s.median, s.min, s.max, s.median * 1e3 / sections);
        }
    }
    return 0;
}
