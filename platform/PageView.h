#pragma once

#include "PageRules.h"

#include <QAction>
#include <QColor>
#include <QList>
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
    // A warning's, also printed: a red that stays red in grey on a black-and-white printer.
    static QColor warningColor() { return QColor(204, 0, 0); }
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
    // The same in the warning colour; the lines after it are in the base colour again.
    void appendWarningLine(std::string_view text, int points, bool underlined);

    std::vector<Line> lines() const;

    // Commands of the window's added under the page's own in its context menu.
    void addContextActions(const QList<QAction*>& actions) { m_contextActions += actions; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Characters held, counting one per line break between lines.
    std::size_t length() const { return m_length; }

private:
    void addLine(std::string_view line);
    // The size and the underline in force, the rest of the style as it is.
    void setLineFormat(int points, bool underlined);
    void updateFormat();

    int m_size = kBaseSize;
    FontStyles m_style{FontStyle::Bold};
    QTextCharFormat m_format;
    // Kept by hand: counting the document's characters on each append would slow a full page.
    std::size_t m_length = 0;
    QList<QAction*> m_contextActions;
};

} // namespace velimora
