#pragma once

#include <QFont>
#include <QString>

namespace velimora {

// The window fonts are named as on Windows; on other systems the closest metric match stands in.
void installFontSubstitutes();

// A font of `family` whose size is given in pixels at 96 dpi.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

} // namespace velimora
