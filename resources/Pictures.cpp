#include "Pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

// Resources compiled into a static library need an explicit start.
static void initResources() {
    Q_INIT_RESOURCE(velimora);
}

namespace velimora::pictures {

// Our pictures are all PNG. Read as such: left to guess, as QPixmap and QIcon::addFile do, Qt
// would first load every image format plugin on the system to ask whether it knows the file.
// Each file is decoded once: menu and tool bar, normal and hot share pictures.
// Every caller gets the same pixmap, held in the pixmap cache: an icon keeps what it draws there
// under its pixmap's own key, so a new pixmap for each window opened would leave a copy behind
// each time, never to be used again.
QPixmap pixmap(const QString& path) {
    static const bool loaded = (initResources(), true);
    (void)loaded;
    const QString key = QStringLiteral("velimora:") + path;
    QPixmap shared;
    if (QPixmapCache::find(key, &shared))
        return shared;
    static QHash<QString, QImage> decoded;
    auto found = decoded.constFind(path);
    if (found == decoded.cend()) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        found = decoded.insert(path, reader.read());
    }
    shared = QPixmap::fromImage(*found);
    QPixmapCache::insert(key, shared);
    return shared;
}

// As QIcon::addFile does: on a high-density screen the "@2x" copy of the picture joins it. A
// later picture for the same mode and size replaces the earlier one, as it would win over it.
void addTo(QIcon& icon, const QString& path, QIcon::Mode mode) {
    icon.addPixmap(pixmap(path), mode);
    if (qApp->devicePixelRatio() > 1.0 &&
        qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING")) {
        QString doubled = path;
        doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QFile::exists(doubled))
            icon.addPixmap(pixmap(doubled), mode);
    }
}

QIcon icon(const QString& path) {
    QIcon result;
    addTo(result, path);
    return result;
}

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
