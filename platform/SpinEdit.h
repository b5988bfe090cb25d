#pragma once

#include "SpinRule.h"

#include <QAbstractSpinBox>
#include <QMetaObject>

class QLineEdit;

namespace velimora {

// An integer field with up and down arrows. On QAbstractSpinBox, so it is a spin box to the
// keyboard, the style and assistive technology; not a QSpinBox, whose validation and fixup would
// rewrite what the user types. Reading parses the text without clamping and puts the lower bound
// back over a text that is no whole number; writing clamps unless both bounds are equal.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What assistive technology reads and sets.
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minimum READ minimum)
    Q_PROPERTY(int maximum READ maximum)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The value the field commits to: a text that is no whole number is replaced by the lower
    // bound (a change of the field), which is then the value.
    int commitValue();
    void setValue(int value);

    void setMinValue(int value) { m_rule.setLowest(value); }
    void setMaxValue(int value) { m_rule.setHighest(value); }
    void setIncrement(int value) { m_increment = value; }

    // The value the text shows, read without touching it: the lower bound for a text that is no
    // whole number.
    int value() const;
    // The range a value is clamped into; the whole 32 bits when both bounds are equal.
    int minimum() const;
    int maximum() const;

    // The text as typed, control characters included (QAbstractSpinBox::text() shows those as
    // blanks).
    QString editText() const;
    // As if typed: no clamping; `changed` fires when the text differs.
    void setEditText(const QString& text);

    using QAbstractSpinBox::lineEdit;

    // Lets go of an arrow held down with the mouse, so it stops stepping; nothing otherwise.
    void releaseArrow();

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;

signals:
    // Every change of the text, typed or written by the program, at once.
    void changed(velimora::SpinEdit* sender);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key ends here: an arrow key steps, a character that is no digit or sign is
    // refused.
    bool handleKey(QKeyEvent* event);
    void onTextChanged(const QString& text);
    void focusMoved(QWidget* old, QWidget* now);
    // Leaving the field clamps it; the focus gone to a menu, a popup or another window has not
    // left it yet, so where it goes from there decides.
    void clampOnExit();
    void awaitExit();

    QString m_lastText;
    QMetaObject::Connection m_exitWatch;
    SpinRule m_rule{0, 0};
    int m_increment = 1;
};

} // namespace velimora
