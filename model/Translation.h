#pragma once

// The program's own texts in the language the user chose, without Qt. Texts are written in
// Italian, each marked with QT_TRANSLATE_NOOP(context, text) so that Qt's translation tools
// collect them, and looked up through a Translation when shown.

#include <initializer_list>
#include <string>
#include <string_view>

// The mark Qt's lupdate reads; it is the text itself. Qt's own definition is the same, so the two
// may meet in one file.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace velimora {

class Translation {
public:
    virtual ~Translation() = default;
    // The text written in Italian under `context`, in the user's language.
    virtual std::string text(const char* context, const char* source) const;
};

// The texts as written.
const Translation& italian();

// The text with %1 to %9 replaced by the arguments; a "%" before anything else stays as it is.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> args);

} // namespace velimora
