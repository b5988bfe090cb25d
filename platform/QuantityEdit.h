#pragma once

#include <QLineEdit>

namespace velimora {

// The quantity field: four positions, each a digit or a blank, always all four in text().
// Typing overwrites the position at the caret; blanks may stand between digits.
// Load with setMaskedText, not QLineEdit::setText.
// With decimals (litres, gallons) it is a plain line of digits, points and commas, typed as in any
// line edit, of any length: what it holds is checked by the form, which says what it takes, so a
// number too long is refused with a message, never cut.
// Not QLineEdit::setInputMask: with a mask, text() leaves out the blanks, so "1 2" would read as
// 12 where the quantity must be refused as no whole number, and four blanks as an empty text.
class QuantityEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kPositions = 4;

    explicit QuantityEdit(QWidget* parent = nullptr);

    // Keeps the first four characters, blanks anything but a digit and pads with leading
    // blanks, as the field's mask places optional digits: "0" becomes "   0".
    void setMaskedText(const QString& value);

    // Four positions, or a number with decimals; the text is the caller's to write next.
    void useDecimals(bool decimals);
    bool usesDecimals() const { return m_decimals; }

signals:
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private slots:
    void onTextChanged(const QString& text);

private:
    void overwriteSelection(const QString& characters);

    QString m_lastText;
    bool m_decimals = false;
};

} // namespace velimora
