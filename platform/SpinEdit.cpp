#include "SpinEdit.h"

#include "EventGuard.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace velimora {

namespace {

// Digits, signs, shortcuts and keys that type no printable character (editing) pass.
bool isAcceptedKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool shortcut = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) &&
                          !(modifiers & Qt::AltModifier); // Ctrl+Alt is AltGr on Windows
    const QString text = key.text();
    if (shortcut || text.isEmpty())
        return true;
    for (const QChar c : text) {
        const bool printable = c.unicode() >= 0x20 && c.unicode() != 0x7f;
        if (printable && !c.isDigit() && c != u'+' && c != u'-')
            return false;
    }
    return true;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent), m_lastText(QStringLiteral("0")) {
    lineEdit()->setText(m_lastText);
    lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    // Keys sent to the editor itself take the same rules as those that reach it through the box.
    lineEdit()->installEventFilter(this);
    // The wheel steps the field under the mouse but does not give it the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textChanged, this, guard(this, &SpinEdit::onTextChanged));
}

int SpinEdit::commitValue() {
    const std::string text = lineEdit()->text().toStdString();
    const int value = m_rule.value(text);
    if (m_rule.rewritesOnCommit(text))
        setValue(value);
    return value;
}

int SpinEdit::value() const {
    return m_rule.value(lineEdit()->text().toStdString());
}

int SpinEdit::minimum() const {
    return m_rule.minimum();
}

int SpinEdit::maximum() const {
    return m_rule.maximum();
}

void SpinEdit::setValue(int value) {
    setEditText(QString::fromStdString(m_rule.textOf(value)));
}

QString SpinEdit::editText() const {
    return lineEdit()->text();
}

void SpinEdit::setEditText(const QString& text) {
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
}

// Whatever stands in the field stays there until it is read, left or stepped.
QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const {}

void SpinEdit::stepBy(int steps) {
    guarded([&] {
        const std::int64_t target = std::int64_t{commitValue()} + std::int64_t{steps} * m_increment;
        const std::int64_t fitted = std::clamp<std::int64_t>(
            target, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        setValue(static_cast<int>(fitted));
    });
}

// Both arrows always work: a step past a bound writes the bound.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::handleKey(QKeyEvent* event) {
    // One step per press whatever the modifiers, where QAbstractSpinBox steps ten with Ctrl.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return true;
    }
    if (!isAcceptedKey(*event)) {
        event->accept();
        return true;
    }
    return false;
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    bool handled = false;
    guarded([&] {
        handled = handleKey(event);
        // Page keys are no steps here: they go on to the window, as from any edit field.
        if (!handled && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
            event->ignore();
            handled = true;
        }
    });
    if (handled)
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter leaves the caret and the selection where they were (the box would select all).
        QLineEdit* edit = lineEdit();
        const int cursor = edit->cursorPosition();
        const int start = edit->selectionStart();
        const int length = int(edit->selectedText().size());
        QAbstractSpinBox::keyPressEvent(event);
        if (start >= 0)
            edit->setSelection(cursor == start ? start + length : start,
                               cursor == start ? -length : length);
        else
            edit->setCursorPosition(cursor);
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress &&
        guarded([&] { return handleKey(static_cast<QKeyEvent*>(event)); }, false))
        return true;
    return QAbstractSpinBox::eventFilter(watched, event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    guarded([&] {
        // Switching windows or opening a menu, with the mouse or from the keyboard, does not
        // leave the field: a menu command reads the value as typed, as a tool button does.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            clampOnExit();
        else
            awaitExit();
    });
}

void SpinEdit::wheelEvent(QWheelEvent* event) {
    // A step for any turn of the wheel, however small.
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    stepBy(delta > 0 ? 1 : -1);
    event->accept();
}

void SpinEdit::releaseArrow() {
    // Called directly rather than sent: no press ended, so nobody else is to hear of a release.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QAbstractSpinBox::mouseReleaseEvent(&release);
}

void SpinEdit::onTextChanged(const QString& text) {
    // QLineEdit may report a change that left the text as it was.
    if (text == m_lastText)
        return;
    m_lastText = text;
    QAccessibleValueChangeEvent valueChange(this, value());
    QAccessible::updateAccessibility(&valueChange);
    emit changed(this);
}

void SpinEdit::awaitExit() {
    if (!m_exitWatch)
        m_exitWatch =
            connect(qApp, &QApplication::focusChanged, this, guard(this, &SpinEdit::focusMoved));
}

// Away in a menu, a popup or another window the field is not left yet; the focus coming back
// ends the wait, the focus going on to another control of the window leaves the field.
void SpinEdit::focusMoved(QWidget*, QWidget* now) {
    if (!now || now->window() != window() || qobject_cast<QMenuBar*>(now))
        return;
    disconnect(m_exitWatch);
    m_exitWatch = {};
    if (now != this && now != lineEdit())
        clampOnExit();
}

void SpinEdit::clampOnExit() {
    // Reading also puts the lower bound over a text that is no number.
    const int current = commitValue();
    if (m_rule.outOfBounds(current))
        setValue(current);
}

} // namespace velimora
