#include "QuantityEdit.h"

#include "EventGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace velimora {

namespace {

bool isPositionCharacter(QChar c) {
    return c == u' ' || (c >= u'0' && c <= u'9');
}

bool isDecimalCharacter(QChar c) {
    return isPositionCharacter(c) || c == u'.' || c == u',';
}

// Refuses any edit that would leave other than four digits or blanks, whatever its source
// (context menu, drag and drop, undo); with decimals, other than digits, blanks, points and
// commas.
class QuantityValidator : public QValidator {
public:
    explicit QuantityValidator(QuantityEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override {
        if (m_edit->usesDecimals())
            return std::all_of(input.cbegin(), input.cend(), isDecimalCharacter) ? Acceptable
                                                                                 : Invalid;
        if (input.size() != QuantityEdit::kPositions)
            return Invalid;
        return std::all_of(input.cbegin(), input.cend(), isPositionCharacter) ? Acceptable
                                                                              : Invalid;
    }

private:
    const QuantityEdit* m_edit;
};

} // namespace

QuantityEdit::QuantityEdit(QWidget* parent) : QLineEdit(parent), m_lastText(kPositions, u' ') {
    setValidator(new QuantityValidator(this));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setText(m_lastText);
    connect(this, &QLineEdit::textChanged, this, guard(this, &QuantityEdit::onTextChanged));
}

void QuantityEdit::setMaskedText(const QString& value) {
    QString positions = value.left(kPositions);
    for (QChar& c : positions) {
        if (!isPositionCharacter(c))
            c = u' ';
    }
    positions = positions.rightJustified(kPositions, u' ');
    if (positions != text())
        setText(positions);
}

void QuantityEdit::useDecimals(bool decimals) {
    m_decimals = decimals;
}

void QuantityEdit::keyPressEvent(QKeyEvent* event) {
    guarded([&] {
        if (m_decimals) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        if (event == QKeySequence::Paste) {
            QString characters = QApplication::clipboard()->text();
            characters.removeIf([](QChar c) { return !isPositionCharacter(c); });
            if (!characters.isEmpty())
                overwriteSelection(characters);
            return;
        }
        if (event == QKeySequence::Cut) {
            copy();
            overwriteSelection({});
            return;
        }
        const bool plain = event->modifiers() == Qt::NoModifier;
        if (event->key() == Qt::Key_Backspace && plain) {
            if (!hasSelectedText() && cursorPosition() > 0)
                setSelection(cursorPosition() - 1, 1);
            overwriteSelection({});
            return;
        }
        if (event->key() == Qt::Key_Delete && plain) {
            if (!hasSelectedText() && cursorPosition() < kPositions)
                setSelection(cursorPosition(), 1);
            overwriteSelection({});
            return;
        }
        const QString typed = event->text();
        if (typed.size() == 1 && typed.front().unicode() >= 0x20 &&
            typed.front().unicode() != 0x7f) {
            if (isPositionCharacter(typed.front()))
                overwriteSelection(typed);
            return;
        }
        // Navigation, selection, copy, undo; anything else that edits is refused by the validator.
        QLineEdit::keyPressEvent(event);
    });
}

void QuantityEdit::focusInEvent(QFocusEvent* event) {
    guarded([&] {
        QLineEdit::focusInEvent(event);
        // Entering the field from the keyboard or with the window selects the four positions, so
        // typing starts at the first one instead of after the trailing blanks.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            selectAll();
    });
}

void QuantityEdit::onTextChanged(const QString& text) {
    if (text == m_lastText)
        return;
    m_lastText = text;
    emit changed();
}

// Writes the characters from the start of the selection (or the caret) over the positions and
// blanks the rest of the selection, as one edit, so one change is reported.
void QuantityEdit::overwriteSelection(const QString& characters) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selected = hasSelectedText() ? int(selectedText().size()) : 0;
    const int written = std::clamp<int>(characters.size(), 0, kPositions - start);
    const int span = std::max(selected, written);
    if (span <= 0)
        return;
    setSelection(start, span);
    // insert() keeps the edit on the undo stack and passes it through the validator.
    insert(characters.left(written).leftJustified(span, u' '));
    setCursorPosition(start + written);
}

} // namespace velimora
