#pragma once

#include <cstdint>
#include <initializer_list>

namespace velimora {

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A small set of font styles, as the results page keeps them for the text appended next.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
        for (TFontStyle s : styles)
            m_bits |= bit(s);
    }

    constexpr bool Contains(TFontStyle s) const { return (m_bits & bit(s)) != 0; }
    constexpr TFontStyles& Include(TFontStyle s) {
        m_bits |= bit(s);
        return *this;
    }
    constexpr TFontStyles& Exclude(TFontStyle s) {
        m_bits &= static_cast<std::uint8_t>(~bit(s));
        return *this;
    }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    static constexpr std::uint8_t bit(TFontStyle s) { return static_cast<std::uint8_t>(1u << s); }
    std::uint8_t m_bits = 0;
};

} // namespace velimora
