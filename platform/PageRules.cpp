/*
 * Checks that a text fits the page, then cuts it at line feeds into views of the caller's buffer,
 * which must outlive them.
 */
#include "PageRules.h"

#include "Exceptions.h"

namespace velimora {

std::vector<std::string_view> linesToAppend(std::size_t held, std::string_view text) {
    // Inner line feeds are already in size(); the 1 is the closing break.
    if (held + text.size() + 1 > kPageCapacity)
        throw OutOfResources("RichEdit line insertion error");

    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t lf = text.find('\n', start);
        lines.push_back(
            text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
        if (lf == std::string_view::npos)
            return lines;
        // Text ending in a line feed yields a last, empty line: "a\n" gives "a" and "".
        start = lf + 1;
    }
}

} // namespace velimora
