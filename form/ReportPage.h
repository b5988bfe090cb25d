#pragma once

#include <string_view>

namespace velimora {

// Where the form's reports go: the window's results page, or a page held in memory.
class ReportPage {
public:
    // Empties the page, its text and the size and style in force alike.
    virtual void clearPage() = 0;
    // Adds the text as new last line(s) in the size given, underlined or not; a line feed inside
    // it breaks the line there. A page that cannot take it throws OutOfResources and keeps what
    // it held.
    virtual void appendLine(std::string_view text, int points, bool underlined) = 0;
    // The same for a warning, which a page with colours draws in its warning colour.
    virtual void appendWarning(std::string_view text, int points, bool underlined) {
        appendLine(text, points, underlined);
    }

protected:
    ~ReportPage() = default;
};

} // namespace velimora
