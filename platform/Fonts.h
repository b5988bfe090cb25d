#pragma once

#include <QFont>
#include <QString>

namespace velimora {

// The window fonts are named as on Windows; on other systems the closest metric match stands in.
void InstallFontSubstitutes();

// A font of `family` whose size is given in pixels at 96 dpi.
QFont PixelFont(const QString& family, int pixels, bool bold = false);

} // namespace velimora
