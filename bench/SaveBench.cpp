// The settings file's part of a close: one save of every entry, as the window's close makes it,
// into a file of its own in a folder on the disk (the system's temporary folder unless given).
// Two files: the one the program writes (18 lines) and a hand-edited one of 5 KB with 71 comment
// lines. Each save changes the placement, so every save really writes.
//   build/bench/save_bench [--saves N] [--dir FOLDER]
#include "IniFile.h"
#include "StoredSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Spread.h"

namespace {

velimora::StoredSettings typicalSettings() {
    velimora::StoredSettings s;
    s.height = 640;
    s.width = 853;
    s.quantity = 1000;
    s.alcoholOil = 2;
    s.castor = 12;
    s.synthetic = 6;
    s.nitromethane = 10;
    return s;
}

QByteArray handEditedFile() {
    QByteArray file;
    for (int i = 0; i < 71; ++i)
        file += "; " + QByteArray::number(i) + " " + QByteArray(60, '-') + "\r\n";
    return file;
}

bool measure(const char* name, const QByteArray& initial, const QString& folder, int saves) {
    QTemporaryDir dir(folder + "/save-bench-XXXXXX");
    if (!dir.isValid()) {
        std::fprintf(stderr, "save_bench: cannot make a folder in %s\n", qPrintable(folder));
        return false;
    }
    const QString path = dir.filePath("velimora.INI");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(initial) != initial.size())
        return false;
    file.close();

    velimora::StoredSettings settings = typicalSettings();
    velimora::IniFile ini(path, QChar(','));
    velimora::writeStoredSettings(ini, settings); // unmeasured: the file now has every entry
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < saves; ++i) {
        settings.top = 10 + i % 2;
        timer.start();
        velimora::writeStoredSettings(ini, settings);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    const velimora::bench::Spread s = velimora::bench::spreadOf(ms);
    std::printf("  %-34s %8.2f ms median [%.2f-%.2f] (%d saves, file of %lld bytes)\n", name,
                s.median, s.min, s.max, saves, static_cast<long long>(QFile(path).size()));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int saves = 31;
    QString folder = QDir::tempPath();
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--saves") && i + 1 < argc) {
            saves = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--dir") && i + 1 < argc) {
            folder = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: save_bench [--saves N] [--dir FOLDER]\n");
            return 2;
        }
    }
    std::printf("Settings saved at a close (%s)\n", qPrintable(folder));
    const bool ok = measure("the program's own file", QByteArray(), folder, saves) &&
                    measure("a hand-edited file, 71 comments", handEditedFile(), folder, saves);
    return ok ? 0 : 1;
}
