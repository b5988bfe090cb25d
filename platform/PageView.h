#pragma once

#include "PageRules.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextEdit>

#include <cstddef>
#include <string_view>
#include <vector>

namespace velimora {

// The results page of the main window: a read-only rich-text view whose text can still be
// selected and copied. Each appended line is one paragraph with the size and style in force.
class PageView : public QTextEdit {
    Q_OBJECT

public:
    // One paragraph as shown, with the attributes it was appended with.
    struct Line {
        QString text;
        qreal pointSize = 0;
        FontStyles style;
        QColor color;
        QStringList families;
    };

    static constexpr int kBaseSize = 9;
    static constexpr int kInnerMargin = 10;
    static QColor baseColor() { return QColor(0, 0, 255); }
    // Courier New where installed, its metric twin otherwise.
    static QStringList baseFamilies() {
        return {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")};
    }

    explicit PageView(QWidget* parent = nullptr);

    void clearPage();
    // The size and style in force for the text appended next.
    void setFontSize(int points);
    FontStyles fontStyles() const { return m_style; }
    void setFontStyles(FontStyles styles);

    // Adds the text as new last line(s) with the attributes in force; a line feed inside it breaks
    // the line there. Throws OutOfResources "RichEdit line insertion error" when the page cannot
    // take it (kPageCapacity); nothing of it is added and the lines before stay.
    void appendLine(std::string_view text);
    // The same with the size and the underline put in force first (the rest of the style stays).
    void appendLine(std::string_view text, int points, bool underlined);

    std::vector<Line> lines() const;

protected:
    // Characters held, counting one per line break between lines.
    std::size_t length() const { return m_length; }

private:
    void addLine(std::string_view line);
    void updateFormat();

    int m_size = kBaseSize;
    FontStyles m_style{FontStyle::Bold};
    QTextCharFormat m_format;
    // Kept by hand: counting the document's characters on each append would slow a full page.
    std::size_t m_length = 0;
};

} // namespace velimora
