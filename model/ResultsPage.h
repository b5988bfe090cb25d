#pragma once

#include "FontStyles.h"

#include <cstddef>
#include <string_view>

namespace velimora {

// The page the report is written on. The window backs it with a rich-text view, the tests and
// the benchmark with TextPage. appendLine enforces the capacity for every implementation.
class ResultsPage {
public:
    // The most characters a page holds (line breaks count as one). Far beyond any run of reports
    // a user makes, small enough for the view to stay responsive.
    static constexpr std::size_t kCapacity = 256 * 1024;

    virtual ~ResultsPage() = default;

    virtual void clearPage() = 0;
    virtual void setFontSize(int points) = 0;
    virtual FontStyles fontStyles() const = 0;
    virtual void setFontStyles(FontStyles styles) = 0;

    // Adds the text as new last line(s); a line feed inside it breaks the line there.
    // Throws OutOfResources "RichEdit line insertion error" when the page cannot take the line;
    // nothing of that line is added and the lines before stay.
    void appendLine(std::string_view text);

protected:
    // Characters held, counting one per line break between lines.
    virtual std::size_t length() const = 0;
    // Adds one line (no line feed inside) with the attributes in force.
    virtual void addLine(std::string_view line) = 0;
};

} // namespace velimora
