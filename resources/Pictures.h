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

} // namespace velimora::pictures
