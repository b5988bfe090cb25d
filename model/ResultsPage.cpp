#include "ResultsPage.h"

#include "Exceptions.h"

namespace velimora {

void ResultsPage::appendLine(std::string_view text) {
    // Every line feed of the text becomes a break, and the line itself ends with one.
    if (length() + text.size() + 1 > kCapacity)
        throw OutOfResources("RichEdit line insertion error");

    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', start);
        addLine(
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
}

} // namespace velimora
