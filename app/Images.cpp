#include "Images.h"

#include <QPixmap>

// Resources compiled into a static library need an explicit start.
static void InitResources() {
    Q_INIT_RESOURCE(velimora);
}

namespace images {

namespace {

QString ListPath(const char* list, int index) {
    return QStringLiteral(":/images/%1/%2.png")
        .arg(QLatin1String(list))
        .arg(index, 2, 10, QLatin1Char('0'));
}

} // namespace

void Load() {
    static const bool loaded = (InitResources(), true);
    (void)loaded;
}

QIcon ToolIcon(int index) {
    Load();
    QIcon icon;
    icon.addFile(ListPath("normal", index), {}, QIcon::Normal);
    icon.addFile(ListPath("normal", index + 1), {}, QIcon::Disabled);
    icon.addFile(ListPath("hot", index), {}, QIcon::Active);
    return icon;
}

QIcon AppIcon() {
    Load();
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/flask16.png"));
    icon.addFile(QStringLiteral(":/images/flask.png"));
    return icon;
}

} // namespace images
