#pragma once

#include "ResultsPage.h"

#include <string>
#include <vector>

namespace velimora {

// A results page held in memory: each line keeps the size and style it was appended with.
class TextPage final : public ResultsPage {
public:
    struct Line {
        std::string text;
        int size = 0;
        TFontStyles style;
        bool operator==(const Line&) const = default;
    };

    // A cleared page takes the base attributes again, as the window's page returns to its font.
    TextPage(int baseSize = 9, TFontStyles baseStyle = {fsBold});

    void Clear() override;
    void SetSize(int points) override { m_size = points; }
    TFontStyles Style() const override { return m_style; }
    void SetStyle(TFontStyles style) override { m_style = style; }

    const std::vector<Line>& Lines() const { return m_lines; }
    int Size() const { return m_size; }
    // The lines joined as a user would copy them.
    std::string Text() const;

protected:
    std::size_t Length() const override { return m_length; }
    void AddLine(std::string_view line) override;

private:
    int m_baseSize;
    TFontStyles m_baseStyle;
    int m_size;
    TFontStyles m_style;
    std::vector<Line> m_lines;
    std::size_t m_length = 0;
};

} // namespace velimora
