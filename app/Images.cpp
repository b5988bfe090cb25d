#include "Images.h"

#include "Pictures.h"

namespace velimora::pictures {

namespace {

QString listPath(const char* list, int index) {
    return QStringLiteral(":/images/%1/%2.png")
        .arg(QLatin1String(list))
        .arg(index, 2, 10, QLatin1Char('0'));
}

// The picture at `index` of the normal list, its disabled form next to it, and the picture shown
// under the mouse from `activeList`.
QIcon listIcon(int index, const char* activeList) {
    QIcon icon;
    addTo(icon, listPath("normal", index), QIcon::Normal);
    addTo(icon, listPath(activeList, index), QIcon::Active);
    addTo(icon, listPath("normal", index + 1), QIcon::Disabled);
    return icon;
}

} // namespace

QIcon menuIcon(int index) {
    // A highlighted menu item asks for the active picture: it is the normal one.
    return listIcon(index, "normal");
}

QIcon toolIcon(int index) {
    return listIcon(index, "hot");
}

QIcon appIcon() {
    QIcon icon;
    addTo(icon, QStringLiteral(":/images/flask16.png"), QIcon::Normal);
    addTo(icon, QStringLiteral(":/images/flask.png"), QIcon::Normal);
    return icon;
}

} // namespace velimora::pictures
