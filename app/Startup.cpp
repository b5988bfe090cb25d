#include "Startup.h"

#include "BuildInfo.h"
#include "Fonts.h"
#include "SettingsPaths.h"
#include "ToolTipTiming.h"

#include <QApplication>
#include <QDir>

namespace velimora {

void setUpApplication(QApplication& app) {
    // The name captions the error box and names the taskbar button.
    QApplication::setApplicationName("Velimora");
    QApplication::setApplicationVersion(velimora::buildInfo::kFileVersion);
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName("example.velimora.Velimora");
    velimora::installFontSubstitutes();
    velimora::installToolTipTiming(app);
}

QString settingsFilePath() {
    if (velimora::buildInfo::kSettingsInUserConfig)
        return velimora::settingsPathInUserConfig(qEnvironmentVariable("XDG_CONFIG_HOME"),
                                                  QDir::homePath());
    return velimora::settingsPathBesideExecutable(QCoreApplication::applicationFilePath());
}

} // namespace velimora
