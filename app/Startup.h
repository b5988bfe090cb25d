#pragma once

#include <QString>

#include <functional>

class QApplication;
class QWidget;

namespace velimora {

// What the program, the window tests and the benchmarks set up before the first window, so the
// three cannot drift apart: names, fonts, tooltip timing.
void setUpApplication(QApplication& app);

// The settings file of this run: beside the executable, named after it with ".INI"; in an
// installed build, velimora/velimora.INI in the user's configuration folder.
QString settingsFilePath();

// Runs on the main window once it is built, before it is first shown.
using BeforeShow = std::function<void(QWidget& window)>;

// The whole program, what main() runs: the application, the main window on this run's settings
// file, the event loop; returns the exit code. An error while starting shows the error box, then
// the program ends normally. The start-up benchmark's executable runs the same, with its probe
// as beforeShow; the program users run passes none.
int runProgram(int& argc, char** argv, const BeforeShow& beforeShow = {});

} // namespace velimora
