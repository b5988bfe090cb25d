#include "Images.h"

#include <QPixmap>

// Resources compiled into a static library need an explicit start.
static void initResources() {
    Q_INIT_RESOURCE(velimora);
}

namespace images {

namespace {

QString listPath(const char* list, int index) {
    return QStringLiteral(":/images/%1/%2.png")
        .arg(QLatin1String(list))
        .arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

void ensureLoaded() {
    static const bool loaded = (initResources(), true);
    (void)loaded;
}

QIcon menuIcon(int index) {
    ensureLoaded();
    QIcon icon;
    icon.addFile(listPath("normal", index), {}, QIcon::Normal);
    // A highlighted menu item asks for the active picture: it is the normal one.
    icon.addFile(listPath("normal", index), {}, QIcon::Active);
    icon.addFile(listPath("normal", index + 1), {}, QIcon::Disabled);
    return icon;
}

QIcon toolIcon(int index) {
    QIcon icon = menuIcon(index);
    icon.addFile(listPath("hot", index), {}, QIcon::Active);
    return icon;
}

QIcon appIcon() {
    ensureLoaded();
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/flask16.png"));
    icon.addFile(QStringLiteral(":/images/flask.png"));
    return icon;
}

} // namespace images
