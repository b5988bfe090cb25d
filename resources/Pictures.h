#pragma once

// The pictures compiled into the program.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace velimora::pictures {

// A picture by its resource path, e.g. ":/images/coolbar.png", decoded once however often asked.
QPixmap pixmap(const QString& path);

// Adds the picture to the icon for the mode, with its "@2x" copy on a high-density screen.
void addTo(QIcon& icon, const QString& path, QIcon::Mode mode = QIcon::Normal);

// An icon of the picture alone.
QIcon icon(const QString& path);

// The tool bar's and the menus' pictures by their index in the normal list; each odd index is
// the greyed copy of the picture before it.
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
// The program's flask, at 16 and 32 pixels.
QIcon appIcon();

} // namespace velimora::pictures
