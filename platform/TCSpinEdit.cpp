/*
 * Builds an integer field from a line edit with two step buttons laid over its right end. The
 * editor's text is the only store of the value: reading parses it, writing replaces it, and either
 * can emit changed. An event filter on the editor handles keys, wheel, focus loss and resizing
 * before the editor sees them. Arrow keys, wheel and buttons all end in StepBy, which reads, adds
 * and writes back.
 */
#include "TCSpinEdit.h"

#include "Conversions.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velimora {

namespace {

constexpr int kButtonWidth = 15;

// Digits, signs, shortcuts and keys that type no printable character (editing) pass.
bool IsAcceptedKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool shortcut = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
                          !(modifiers & Qt::AltModifier); // Ctrl+Alt is AltGr on Windows
    const QString text = key.text();
    if (shortcut || text.isEmpty())
        return true;
    for (const QChar c : text) {
        // Editing keys such as Backspace can carry a control character as their text; it does not
        // count as printable, so they pass.
        const bool printable = c.unicode() >= 0x20 && c.unicode() != 0x7f;
        if (printable && !c.isDigit() && c != u'+' && c != u'-')
            return false;
    }
    return true;
}

QToolButton* MakeStepButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // A button that took the focus would make the editor lose it and clamp in the middle of an
    // edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

TCSpinEdit::TCSpinEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(MakeStepButton(Qt::UpArrow, m_edit)),
      m_down(MakeStepButton(Qt::DownArrow, m_edit)), m_lastText(QStringLiteral("0")) {
    // Set before textChanged is connected, so the initial text emits nothing.
    m_edit->setText(m_lastText);
    // An input method can insert text without key presses, which the key filter would not see.
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());

    connect(m_edit, &QLineEdit::textChanged, this, &TCSpinEdit::OnTextChanged);
    connect(m_up, &QToolButton::clicked, this, &TCSpinEdit::StepUp);
    connect(m_down, &QToolButton::clicked, this, &TCSpinEdit::StepDown);
    connect(m_up, &QToolButton::pressed, this, &TCSpinEdit::FocusEditor);
    connect(m_down, &QToolButton::pressed, this, &TCSpinEdit::FocusEditor);
}

// Reading can write: text that does not parse is replaced by m_minValue, which emits changed. A
// number outside the bounds is returned as it stands, so 150 in a 0..100 field reads as 150.
int TCSpinEdit::Value() {
    if (const auto value = ParseInteger(m_edit->text().toStdString()))
        return *value;
    SetText(QString::number(m_minValue));
    return m_minValue;
}

void TCSpinEdit::SetValue(int value) {
    if (HasBounds())
        value = std::clamp(value, m_minValue, m_maxValue);
    SetText(QString::number(value));
}

void TCSpinEdit::SelectAll() {
    m_edit->selectAll();
}

std::string TCSpinEdit::Name() const {
    return objectName().toStdString();
}

QString TCSpinEdit::Text() const {
    return m_edit->text();
}

void TCSpinEdit::SetText(const QString& text) {
    // QLineEdit::setText moves the caret and drops the selection and undo history, so equal text
    // is left alone.
    if (text != m_edit->text())
        m_edit->setText(text);
}

QSize TCSpinEdit::sizeHint() const {
    return {64, m_edit->sizeHint().height()};
}

bool TCSpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up) {
            StepUp();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            StepDown();
            return true;
        }
        // Returning true swallows a refused character before the editor can insert it.
        return !IsAcceptedKey(*key);
    }
    case QEvent::FocusOut: {
        // Switching windows or opening a menu does not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            ClampOnExit();
        break;
    }
    case QEvent::Wheel: {
        // Wheel events over the buttons reach here too, as the buttons are the edit's children.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0)
            break;
        StepBy(delta > 0 ? 1 : -1);
        return true;
    }
    case QEvent::Resize:
        PlaceButtons();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TCSpinEdit::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resizing the editor sends it a Resize event, and the filter then places the buttons.
    m_edit->setGeometry(rect());
}

void TCSpinEdit::StepUp() {
    StepBy(1);
}

void TCSpinEdit::StepDown() {
    StepBy(-1);
}

void TCSpinEdit::FocusEditor() {
    m_edit->setFocus(Qt::MouseFocusReason);
}

void TCSpinEdit::OnTextChanged(const QString& text) {
    // QLineEdit may report a change that left the text as it was.
    if (text == m_lastText)
        return;
    // Stored before the signal, so a slot that sets the text again is compared with the current
    // one.
    m_lastText = text;
    emit changed(this);
}

void TCSpinEdit::StepBy(int steps) {
    // The sum is taken in 64 bits because a step from the largest int would overflow. It is cut to
    // int range first, then SetValue applies the bounds: 98 plus an increment of 5 in 0..100 gives
    // 103, written as 100.
    const std::int64_t target = std::int64_t{Value()} + std::int64_t{steps} * m_increment;
    const std::int64_t fitted = std::clamp<std::int64_t>(target, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max());
    SetValue(static_cast<int>(fitted));
}

void TCSpinEdit::ClampOnExit() {
    // Reading also puts MinValue over a text that is no number.
    const int value = Value();
    // A number within the bounds keeps the form in which it was typed.
    if (HasBounds() && (value < m_minValue || value > m_maxValue))
        SetValue(value);
}

// With a frame of 1, an editor 64 wide and 23 high has 21 pixels inside: the up button gets 10,
// the down button the remaining 11, both starting at x = 48. The text margin keeps typed digits
// from running under them.
void TCSpinEdit::PlaceButtons() {
    const int frame = m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_edit);
    const int innerHeight = std::max(0, m_edit->height() - 2 * frame);
    const int upHeight = innerHeight / 2;
    const int left = std::max(frame, m_edit->width() - frame - kButtonWidth);
    m_up->setGeometry(left, frame, kButtonWidth, upHeight);
    m_down->setGeometry(left, frame + upHeight, kButtonWidth, innerHeight - upHeight);
    m_edit->setTextMargins(0, 0, kButtonWidth, 0);
}

} // namespace velimora
