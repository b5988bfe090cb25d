#pragma once

// A results page held in memory: each line keeps the size and style it was appended with, and the
// page takes what the window's page takes.

#include "PageRules.h"
#include "ReportPage.h"

#include <string>
#include <string_view>
#include <vector>

namespace velimora::testing {

class TextPage : public ReportPage {
public:
    struct Line {
        std::string text;
        int size = 0;
        FontStyles style;
        bool warning = false;
        bool operator==(const Line&) const = default;
    };

    // A cleared page takes the base attributes again, as the window's page returns to its font.
    explicit TextPage(int baseSize = 9, FontStyles baseStyle = {FontStyle::Bold})
        : m_baseSize(baseSize), m_baseStyle(baseStyle), m_size(baseSize), m_style(baseStyle) {}

    void clearPage() override {
        m_lines.clear();
        m_length = 0;
        m_size = m_baseSize;
        m_style = m_baseStyle;
    }
    void setFontSize(int points) { m_size = points; }
    int fontSize() const { return m_size; }
    FontStyles fontStyles() const { return m_style; }
    void setFontStyles(FontStyles styles) { m_style = styles; }

    void appendLine(std::string_view text) {
        for (std::string_view line : linesToAppend(m_length, text)) {
            m_lines.push_back({std::string(line), m_size, m_style});
            m_length += line.size() + 1;
        }
    }
    void appendLine(std::string_view text, int points, bool underlined) override {
        m_size = points;
        underlined ? m_style.include(FontStyle::Underline) : m_style.exclude(FontStyle::Underline);
        appendLine(text);
    }

    void appendWarning(std::string_view text, int points, bool underlined) override {
        const std::size_t before = m_lines.size();
        appendLine(text, points, underlined);
        for (std::size_t i = before; i < m_lines.size(); ++i)
            m_lines[i].warning = true;
    }

    const std::vector<Line>& lines() const { return m_lines; }
    // The lines joined as a user would copy them.
    std::string text() const {
        std::string text;
        for (const Line& line : m_lines) {
            text += line.text;
            text += '\n';
        }
        return text;
    }

private:
    int m_baseSize;
    FontStyles m_baseStyle;
    int m_size;
    FontStyles m_style;
    std::vector<Line> m_lines;
    std::size_t m_length = 0;
};

} // namespace velimora::testing
