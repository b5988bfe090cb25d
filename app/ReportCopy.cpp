/*
 * Turns a report page into clipboard data or forum text, leaving the document unchanged.
 */
#include "ReportCopy.h"

#include <QMimeData>
#include <QTextDocument>

namespace velimora {

std::unique_ptr<QMimeData> reportMimeData(const QTextDocument& page) {
    auto data = std::make_unique<QMimeData>();
    data->setText(page.toPlainText());
    data->setHtml(page.toHtml());
    return data;
}

QString forumText(const QTextDocument& page) {
    QString text = page.toPlainText();
    // Strips every trailing newline: "a\n\n" becomes "a", leaving one break before [/code].
    while (text.endsWith(u'\n'))
        text.chop(1);
    return QStringLiteral("[code]\n%1\n[/code]").arg(text);
}

} // namespace velimora
