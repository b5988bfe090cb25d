#pragma once

// The results page's rules, without Qt: the font styles it keeps for the text appended next and
// what it takes. Shared by the window's page and the page the tests keep in memory.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace velimora {

enum class FontStyle : std::uint8_t { Bold, Italic, Underline, StrikeOut };

// A small set of font styles, as the results page keeps them for the text appended next.
class FontStyles {
public:
    constexpr FontStyles() = default;
    constexpr FontStyles(std::initializer_list<FontStyle> styles) {
        for (FontStyle s : styles)
            m_bits |= bit(s);
    }

    constexpr bool contains(FontStyle s) const { return (m_bits & bit(s)) != 0; }
    constexpr FontStyles& include(FontStyle s) {
        m_bits |= bit(s);
        return *this;
    }
    constexpr FontStyles& exclude(FontStyle s) {
        m_bits &= static_cast<std::uint8_t>(~bit(s));
        return *this;
    }
    constexpr bool operator==(const FontStyles&) const = default;

private:
    static constexpr std::uint8_t bit(FontStyle s) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(s));
    }
    std::uint8_t m_bits = 0;
};

// The most characters the results page holds (line breaks count as one). Far beyond any run of
// reports a user makes, small enough for the view to stay responsive.
inline constexpr std::size_t kPageCapacity = 256 * 1024;

// The lines that appending `text` adds to a page already holding `held` characters: a line feed
// inside the text breaks the line there, and the text ends with a break. Throws OutOfResources
// "RichEdit line insertion error" when the page cannot take it, so nothing of it is added.
std::vector<std::string_view> linesToAppend(std::size_t held, std::string_view text);

} // namespace velimora
