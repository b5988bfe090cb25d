#pragma once

// Shared by the window benchmarks: the main window on a settings file of its own.

#include "HintLine.h"
#include "LanguageSwitcher.h"
#include "MainWindow.h"
#include "Printing.h"
#include "Spread.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace velimora::bench {

// The main window as the program opens it, with no settings file yet.
class BenchWindow {
public:
    BenchWindow() : window(hintLine, printer, languages, settingsPath()) {}

    QString settingsPath() const { return settings.filePath("velimora.INI"); }

    // Shows the window and waits until it is on screen and, when asked, active.
    bool show(const char* bench, bool active) {
        window.show();
        if (active)
            window.activateWindow();
        if (QTest::qWaitForWindowExposed(&window) &&
            (!active || QTest::qWaitForWindowActive(&window)))
            return true;
        std::fprintf(stderr, "%s: the window was not shown%s\n", bench,
                     active ? " and activated" : "");
        return false;
    }

private:
    QTemporaryDir settings;
    velimora::HintLine hintLine;
    velimora::ApplicationPrinter printer;
    velimora::LanguageSwitcher languages;

public:
    velimora::MainWindow window; // declared last: built on the four above
};

} // namespace velimora::bench
