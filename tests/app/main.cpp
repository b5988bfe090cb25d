/*
 * Runs two test objects in turn under one application and sums their failures.
 */
#include "MainWindowTest.h"
#include "PreviewTest.h"

#include "Fonts.h"
#include "TApplication.h"

#include <QTest>

int main(int argc, char* argv[]) {
    velimora::TApplication app(argc, argv);
    QApplication::setApplicationName("Velimora");
    velimora::InstallFontSubstitutes();

    int failures = 0;
    {
        MainWindowTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        PreviewTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    // Collapsed to 0 or 1, since an exit status of 256 can read as 0.
    return failures == 0 ? 0 : 1;
}
