#pragma once

#include <QIcon>

// Tool bar and menu pictures: the normal list, its greyed copies and the hot list.
namespace velimora::pictures {

constexpr int kCalculate = 0;
constexpr int kClear = 2;
constexpr int kPrint = 4;
constexpr int kAbout = 6;
constexpr int kQuit = 8;
constexpr int kOptions = 10;

// The picture at an even index and its greyed copy when disabled: the menu shows only these.
QIcon menuIcon(int index);
// The same with the hot copy under the mouse, for the tool bar.
QIcon toolIcon(int index);
QIcon appIcon();

} // namespace velimora::pictures
