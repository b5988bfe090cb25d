#include "MailLink.h"

#include <QDesktopServices>
#include <QUrl>

namespace velimora {

void openMailLink(const QString& address) {
    // Set as the path, any "?" or "#" in the address is encoded, so the link
    // stays a bare mailto: with no query or fragment of its own.
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(address);
    QDesktopServices::openUrl(link);
}

} // namespace velimora
