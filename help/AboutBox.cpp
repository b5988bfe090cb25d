#include "AboutBox.h"

#include "BuildInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QSysInfo>

namespace velimora {

QString operatingSystemText() {
    return QStringLiteral("%1\nKernel: %2 %3")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion());
}

void showAboutBox(QWidget* owner, const QString& application, const QString& notice) {
    // Held by QPointer: the owner may go away while the box is open, and the box with it.
    QPointer<QMessageBox> box = new QMessageBox(owner);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setWindowTitle(QStringLiteral("About %1").arg(application));
    const QIcon icon = owner ? owner->windowIcon() : QApplication::windowIcon();
    if (!icon.isNull())
        box->setIconPixmap(icon.pixmap(32, 32));
    box->setTextFormat(Qt::PlainText);
    box->setText(application);
    box->setInformativeText(
        QStringLiteral("Version %1\n%2\n\n%3")
            .arg(QLatin1String(buildInfo::kFileVersion), notice, operatingSystemText()));
    box->setStandardButtons(QMessageBox::Ok);
    // A plain "OK", as on the system's own boxes, whatever the desktop theme draws.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    delete box.data();
}

} // namespace velimora
