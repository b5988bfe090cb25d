#include "Startup.h"

#include "Fonts.h"
#include "Images.h"
#include "ToolTipTiming.h"

#include <QApplication>
#include <QFileInfo>

void setUpApplication(QApplication& app) {
    // The name captions the error box and names the taskbar button.
    QApplication::setApplicationName("Velimora");
    QGuiApplication::setDesktopFileName("velimora");
    velimora::installFontSubstitutes();
    velimora::installToolTipTiming(app);
    images::ensureLoaded();
}

QString settingsFilePath() {
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    return executable.absolutePath() + '/' + executable.completeBaseName() + ".INI";
}
