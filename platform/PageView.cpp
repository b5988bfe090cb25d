/*
 * Shows a report as read-only, selectable text and reads it back line by line. The format setters
 * change m_size and m_style and rebuild m_format, which the lines appended next take; lines
 * already on the page keep theirs. appendLine lets linesToAppend check the room and cut the text,
 * then addLine gives each piece its own paragraph and adds to m_length. That counter, not the
 * document, tells whether the page is empty, so text should enter through addLine and leave
 * through clearPage.
 */
#include "PageView.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QMenu>
#include <QPalette>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace velimora {

namespace {

FontStyles styleOf(const QTextCharFormat& format) {
    FontStyles style;
    // Any weight from bold upwards counts as bold.
    if (format.fontWeight() >= QFont::Bold)
        style.include(FontStyle::Bold);
    if (format.fontItalic())
        style.include(FontStyle::Italic);
    if (format.fontUnderline())
        style.include(FontStyle::Underline);
    if (format.fontStrikeOut())
        style.include(FontStyle::StrikeOut);
    return style;
}

// An empty paragraph has no text to carry a format; its own character format holds it.
QTextCharFormat formatOf(const QTextBlock& block) {
    // addLine writes a line in a single format, so its first fragment speaks for the whole line.
    const QTextBlock::iterator first = block.begin();
    return first.atEnd() ? block.charFormat() : first.fragment().charFormat();
}

} // namespace

PageView::PageView(QWidget* parent) : QTextEdit(parent) {
    QFont base;
    base.setFamilies(baseFamilies());
    base.setPointSize(kBaseSize);
    base.setBold(true);
    setFont(base);
    QPalette colors = palette();
    colors.setColor(QPalette::Text, baseColor());
    setPalette(colors);

    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(kInnerMargin);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Read-only for the user, but the report must stay selectable and copyable.
    setReadOnly(true);
    // setReadOnly picks interaction flags of its own, so these have to be set after it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    // Nothing is ever undone here; an undo stack would only grow with every appended line.
    setUndoRedoEnabled(false);

    updateFormat();
}

void PageView::clearPage() {
    clear();
    // Must go to 0 along with the text, or the next line would open a second paragraph below the
    // empty first one.
    m_length = 0;
    m_size = kBaseSize;
    m_style = FontStyles{FontStyle::Bold};
    updateFormat();
}

void PageView::setFontSize(int points) {
    m_size = points;
    updateFormat();
}

void PageView::setFontStyles(FontStyles styles) {
    m_style = styles;
    updateFormat();
}

// Stays in force for later lines too; bold, italic and strike-out remain as last set.
void PageView::setLineFormat(int points, bool underlined) {
    m_size = points;
    underlined ? m_style.include(FontStyle::Underline) : m_style.exclude(FontStyle::Underline);
    updateFormat();
}

// Starts from a blank format, which also puts the text color back to the base one;
// appendWarningLine relies on that.
void PageView::updateFormat() {
    QTextCharFormat format;
    format.setFontFamilies(baseFamilies());
    format.setFontPointSize(m_size);
    format.setFontWeight(m_style.contains(FontStyle::Bold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_style.contains(FontStyle::Italic));
    format.setFontUnderline(m_style.contains(FontStyle::Underline));
    format.setFontStrikeOut(m_style.contains(FontStyle::StrikeOut));
    format.setForeground(baseColor());
    m_format = format;
}

void PageView::appendLine(std::string_view text) {
    // The capacity check throws before the loop begins, so a text that does not fit leaves the
    // page as it was.
    for (std::string_view line : linesToAppend(m_length, text))
        addLine(line);
}

void PageView::appendLine(std::string_view text, int points, bool underlined) {
    setLineFormat(points, underlined);
    appendLine(text);
}

void PageView::appendWarningLine(std::string_view text, int points, bool underlined) {
    setLineFormat(points, underlined);
    // Has to follow setLineFormat, which rebuilds m_format in the base color.
    m_format.setForeground(warningColor());
    // Runs also when appendLine throws, so the warning color never reaches the next line. The size
    // and underline stay.
    const auto restore = qScopeGuard([this] { updateFormat(); });
    appendLine(text);
}

void PageView::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!m_contextActions.isEmpty()) {
        menu->addSeparator();
        // The menu does not take ownership of these actions, so they outlive it and can be offered
        // again.
        menu->addActions(m_contextActions);
    }
    menu->exec(event->globalPos());
}

// The paragraph gets m_format as well as the text: an empty line inserts no characters, and
// formatOf then reads the paragraph's own format.
void PageView::addLine(std::string_view line) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the paragraph an empty document already has.
    if (m_length == 0)
        cursor.setBlockCharFormat(m_format);
    else
        cursor.insertBlock(QTextBlockFormat(), m_format);
    cursor.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())),
                      m_format);
    // Same measure as in linesToAppend: "ab\nc" arrives as two lines and adds 3 + 2 = 5, its 4
    // bytes and the closing break.
    m_length += line.size() + 1;
}

std::vector<PageView::Line> PageView::lines() const {
    std::vector<Line> lines;
    // An empty document still has one paragraph, which would otherwise be reported as a blank
    // line.
    if (m_length == 0)
        return lines;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextCharFormat format = formatOf(block);
        lines.push_back({block.text(), format.fontPointSize(), styleOf(format),
                         format.foreground().color(), format.fontFamilies().toStringList()});
    }
    return lines;
}

} // namespace velimora
