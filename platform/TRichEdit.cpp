/*
 * Builds a report one paragraph at a time and can read it back. SetSize and SetStyle only change
 * the state from which UpdateFormat rebuilds m_format; AddLine stamps that format on the paragraph
 * it appends, so earlier paragraphs keep theirs. Lines recovers the attributes from the document
 * itself, not from the members, which describe just the next line.
 */
#include "TRichEdit.h"

#include <QFont>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace velimora {

namespace {

TFontStyles StyleOf(const QTextCharFormat& format) {
    TFontStyles style;
    // Heavier weights than bold count too, so a black face also reads back as fsBold.
    if (format.fontWeight() >= QFont::Bold)
        style.Include(fsBold);
    if (format.fontItalic())
        style.Include(fsItalic);
    if (format.fontUnderline())
        style.Include(fsUnderline);
    if (format.fontStrikeOut())
        style.Include(fsStrikeOut);
    return style;
}

// An empty paragraph has no text to carry a format; its own character format holds it.
QTextCharFormat FormatOf(const QTextBlock& block) {
    // AddLine inserts its text in a single format, so the first fragment can speak for the
    // paragraph.
    const QTextBlock::iterator first = block.begin();
    return first.atEnd() ? block.charFormat() : first.fragment().charFormat();
}

} // namespace

TRichEdit::TRichEdit(QWidget* parent) : QTextEdit(parent) {
    QFont base;
    base.setFamilies(BaseFamilies());
    base.setPointSize(kBaseSize);
    base.setBold(true);
    setFont(base);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, BaseColour());
    setPalette(colours);

    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(kInnerMargin);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Read-only for the user, but the report must stay selectable and copyable.
    setReadOnly(true);
    // Has to follow setReadOnly, which sets these flags itself and would overwrite the choice.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    // Nothing is ever undone here; an undo stack would only grow with every appended line.
    setUndoRedoEnabled(false);

    UpdateFormat();
}

void TRichEdit::Clear() {
    clear();
    m_length = 0;
    m_size = kBaseSize;
    m_style = TFontStyles{fsBold};
    // Without this, the next line would still carry the size and style set before the reset.
    UpdateFormat();
}

void TRichEdit::SetSize(int points) {
    m_size = points;
    UpdateFormat();
}

void TRichEdit::SetStyle(TFontStyles style) {
    m_style = style;
    UpdateFormat();
}

void TRichEdit::UpdateFormat() {
    QTextCharFormat format;
    format.setFontFamilies(BaseFamilies());
    format.setFontPointSize(m_size);
    format.setFontWeight(m_style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
    format.setFontItalic(m_style.Contains(fsItalic));
    format.setFontUnderline(m_style.Contains(fsUnderline));
    format.setFontStrikeOut(m_style.Contains(fsStrikeOut));
    format.setForeground(BaseColour());
    m_format = format;
}

void TRichEdit::AddLine(std::string_view line) {
    // Works through a cursor of its own: inserting at the widget's cursor would replace whatever
    // the user has selected.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    // The first line goes into the paragraph an empty document already has.
    if (m_length == 0)
        cursor.setBlockCharFormat(m_format);
    else
        cursor.insertBlock(QTextBlockFormat(), m_format);
    cursor.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())),
                      m_format);
    // Counts UTF-8 bytes plus one for the line end: "abc" adds 4 and an empty line adds 1. So even
    // an empty first line makes m_length nonzero, and the next call opens a new paragraph.
    m_length += line.size() + 1;
}

std::vector<TRichEdit::Line> TRichEdit::Lines() const {
    std::vector<Line> lines;
    // An empty document still has one paragraph, which would otherwise come back as a line that
    // was not appended.
    if (m_length == 0)
        return lines;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextCharFormat format = FormatOf(block);
        lines.push_back({block.text(), format.fontPointSize(), StyleOf(format),
                         format.foreground().color(), format.fontFamilies().toStringList()});
    }
    return lines;
}

} // namespace velimora
