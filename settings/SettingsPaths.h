#pragma once

// Where the settings file lives.

#include <QString>

namespace velimora {

// The executable's path with the extension of its file name replaced by ".INI", or ".INI"
// appended when it has none. Dots in folder names and a dot starting the file name (a hidden
// file) do not start an extension.
QString settingsPathBesideExecutable(const QString& exePath);

// "velimora/velimora.INI" under the user's configuration folder: $XDG_CONFIG_HOME when it is an
// absolute path, otherwise $HOME/.config. Empty when neither gives an absolute folder.
QString settingsPathInUserConfig(const QString& xdgConfigHome, const QString& home);

} // namespace velimora
