#include "Startup.h"

#include "Application.h"
#include "BuildInfo.h"
#include "EventGuard.h"
#include "Fonts.h"
#include "HintLine.h"
#include "LanguageSwitcher.h"
#include "MainWindow.h"
#include "Printing.h"
#include "SettingsPaths.h"
#include "ToolTipTiming.h"

#include <QApplication>
#include <QDir>
#include <QLocale>

namespace velimora {

void setUpApplication(QApplication& app) {
    // The name captions the error box and names the taskbar button.
    QApplication::setApplicationName("Velimora");
    QApplication::setApplicationVersion(buildInfo::kFileVersion);
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName("example.velimora.Velimora");
    installFontSubstitutes();
    installToolTipTiming(app);
}

QString settingsFilePath() {
    if (buildInfo::kSettingsInUserConfig)
        return settingsPathInUserConfig(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
    return settingsPathBesideExecutable(QCoreApplication::applicationFilePath());
}

int runProgram(int& argc, char** argv, const BeforeShow& beforeShow) {
    Application app(argc, argv);
    setUpApplication(app);

    // An error while starting shows the error box, then the program ends normally.
    return guardedStartup([&app, &beforeShow] {
        HintLine hintLine;
        ApplicationPrinter printer;
        LanguageSwitcher languages(QLocale::system());
        MainWindow window(hintLine, printer, languages, settingsFilePath());
        if (beforeShow)
            beforeShow(window);
        window.show();
        return app.exec();
    });
}

} // namespace velimora
