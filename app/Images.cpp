#include "Images.h"

#include "Pictures.h"

namespace images {

namespace {

QString listPath(const char* list, int index) {
    return QStringLiteral(":/images/%1/%2.png")
        .arg(QLatin1String(list))
        .arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

QIcon menuIcon(int index) {
    QIcon icon;
    velimora::pictures::addTo(icon, listPath("normal", index), QIcon::Normal);
    // A highlighted menu item asks for the active picture: it is the normal one.
    velimora::pictures::addTo(icon, listPath("normal", index), QIcon::Active);
    velimora::pictures::addTo(icon, listPath("normal", index + 1), QIcon::Disabled);
    return icon;
}

QIcon toolIcon(int index) {
    QIcon icon = menuIcon(index);
    velimora::pictures::addTo(icon, listPath("hot", index), QIcon::Active);
    return icon;
}

QIcon appIcon() {
    QIcon icon;
    velimora::pictures::addTo(icon, QStringLiteral(":/images/flask16.png"), QIcon::Normal);
    velimora::pictures::addTo(icon, QStringLiteral(":/images/flask.png"), QIcon::Normal);
    return icon;
}

} // namespace images
