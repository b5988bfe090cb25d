#pragma once

#include <cstdint>
#include <initializer_list>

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

} // namespace velimora
