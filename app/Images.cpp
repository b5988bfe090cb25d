#include "Images.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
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

// Our pictures are all PNG. Read as such: left to guess, as QPixmap and QIcon::addFile do, Qt
// would first load every image format plugin on the system to ask whether it knows the file.
// Each file is decoded once: menu and tool bar, normal and hot share pictures.
QPixmap picture(const QString& path) {
    static QHash<QString, QImage> decoded;
    auto found = decoded.constFind(path);
    if (found == decoded.cend()) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        found = decoded.insert(path, reader.read());
    }
    return QPixmap::fromImage(*found);
}

// As QIcon::addFile does: on a high-density screen the "@2x" copy of the picture joins it. A
// later picture for the same mode and size replaces the earlier one, as it would win over it.
void addPicture(QIcon& icon, const QString& path, QIcon::Mode mode) {
    icon.addPixmap(picture(path), mode);
    if (qApp->devicePixelRatio() > 1.0 &&
        qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING")) {
        QString doubled = path;
        doubled.insert(doubled.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
        if (QFile::exists(doubled))
            icon.addPixmap(picture(doubled), mode);
    }
}

} // namespace

void ensureLoaded() {
    static const bool loaded = (initResources(), true);
    (void)loaded;
}

QPixmap pixmap(const QString& path) {
    ensureLoaded();
    return picture(path);
}

QIcon menuIcon(int index) {
    ensureLoaded();
    QIcon icon;
    addPicture(icon, listPath("normal", index), QIcon::Normal);
    // A highlighted menu item asks for the active picture: it is the normal one.
    addPicture(icon, listPath("normal", index), QIcon::Active);
    addPicture(icon, listPath("normal", index + 1), QIcon::Disabled);
    return icon;
}

QIcon toolIcon(int index) {
    QIcon icon = menuIcon(index);
    addPicture(icon, listPath("hot", index), QIcon::Active);
    return icon;
}

QIcon appIcon() {
    ensureLoaded();
    QIcon icon;
    addPicture(icon, QStringLiteral(":/images/flask16.png"), QIcon::Normal);
    addPicture(icon, QStringLiteral(":/images/flask.png"), QIcon::Normal);
    return icon;
}

} // namespace images
