/*
 * Returns each source text unchanged by default and fills numbered placeholders in a single pass,
 * so a %1 inside an argument is not expanded again.
 */
#include "Translation.h"

namespace velimora {

std::string Translation::text(const char*, const char* source) const {
    return source;
}

const Translation& italian() {
    static const Translation asWritten;
    return asWritten;
}

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "%3" gives index 2, so with two arguments it stays as written.
        const auto index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            filled += *(args.begin() + index);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace velimora
