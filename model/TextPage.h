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
        FontStyles style;
        bool operator==(const Line&) const = default;
    };

    // A cleared page takes the base attributes again, as the window's page returns to its font.
    explicit TextPage(int baseSize = 9, FontStyles baseStyle = {FontStyle::Bold});

    void clearPage() override;
    void setFontSize(int points) override { m_size = points; }
    FontStyles fontStyles() const override { return m_style; }
    void setFontStyles(FontStyles styles) override { m_style = styles; }

    const std::vector<Line>& lines() const { return m_lines; }
    int fontSize() const { return m_size; }
    // The lines joined as a user would copy them.
    std::string text() const;

protected:
    std::size_t length() const override { return m_length; }
    void addLine(std::string_view line) override;

private:
    int m_baseSize;
    FontStyles m_baseStyle;
    int m_size;
    FontStyles m_style;
    std::vector<Line> m_lines;
    std::size_t m_length = 0;
};

} // namespace velimora
