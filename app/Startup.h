#pragma once

#include <QString>

class QApplication;

namespace velimora {

// What the program, the window tests and the benchmarks set up before the first window, so the
// three cannot drift apart: names, fonts, tooltip timing.
void setUpApplication(QApplication& app);

// The settings file of this run: beside the executable, named after it with ".INI"; in an
// installed build, velimora/velimora.INI in the user's configuration folder.
QString settingsFilePath();

} // namespace velimora
