#include "Fonts.h"

#include <QStringList>

namespace velimora {

void installFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"),
                                                           QStringLiteral("Bitstream Vera Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"),
                                                               QStringLiteral("DejaVu Sans Mono")});
}

QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    // A pixel size replaces any point size, so screen resolution settings do not rescale it.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace velimora
