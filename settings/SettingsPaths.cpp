/*
 * Works out settings paths purely from the strings passed in, without touching the disk or
 * creating folders.
 */
#include "SettingsPaths.h"

#include <QDir>

namespace velimora {

QString settingsPathBesideExecutable(const QString& exePath) {
    const qsizetype nameStart = exePath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = exePath.lastIndexOf(QLatin1Char('.'));
    // In "/opt/a.b/prog" the dot at 6 lies before nameStart 9, so the whole path is kept.
    const QString stem = dot > nameStart ? exePath.left(dot) : exePath;
    return stem + QStringLiteral(".INI");
}

QString settingsPathInUserConfig(const QString& xdgConfigHome, const QString& home) {
    const QString relative = QStringLiteral("velimora/velimora.INI");
    if (QDir::isAbsolutePath(xdgConfigHome))
        return QDir(xdgConfigHome).filePath(relative);
    // An empty or relative xdgConfigHome ends up here.
    if (QDir::isAbsolutePath(home))
        return QDir(home).filePath(QStringLiteral(".config/") + relative);
    return {};
}

} // namespace velimora
