#pragma once

#include <QIcon>

// Tool bar and menu pictures: the normal list, its greyed copies and the hot list.
namespace images {

constexpr int kCalcola = 0;
constexpr int kPulisci = 2;
constexpr int kStampa = 4;
constexpr int kAbout = 6;
constexpr int kEsci = 8;
constexpr int kSettings = 10;

// Makes the compiled-in pictures available; the functions below call it.
void Load();

// The picture at an even index, its greyed copy when disabled and its hot copy under the mouse.
QIcon ToolIcon(int index);
QIcon AppIcon();

} // namespace images
