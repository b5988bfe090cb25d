#pragma once

#include <QString>

#include <memory>

class QMimeData;
class QTextDocument;

namespace velimora {

// The page for the clipboard: its text as shown, line for line, and the rich text it shows, for
// a program that takes it.
std::unique_ptr<QMimeData> reportMimeData(const QTextDocument& page);

// The page's plain text inside [code] and [/code], which forums show in a fixed-width font, so the
// report's right-aligned columns stay aligned. The page's trailing empty lines stay outside.
QString forumText(const QTextDocument& page);

} // namespace velimora
