/*
 * Keeps a page in memory as lines, each with the size and style in force when it was added.
 */
#include "TextPage.h"

namespace velimora {

TextPage::TextPage(int baseSize, FontStyles baseStyle)
    : m_baseSize(baseSize), m_baseStyle(baseStyle), m_size(baseSize), m_style(baseStyle) {}

void TextPage::clearPage() {
    m_lines.clear();
    m_length = 0;
    m_size = m_baseSize;
    m_style = m_baseStyle;
}

void TextPage::addLine(std::string_view line) {
    m_lines.push_back({std::string(line), m_size, m_style});
    // The extra one counts the line's break, matching the line feed text() writes after it.
    m_length += line.size() + 1;
}

std::string TextPage::text() const {
    std::string text;
    for (const Line& line : m_lines) {
        text += line.text;
        text += '\n';
    }
    return text;
}

} // namespace velimora
