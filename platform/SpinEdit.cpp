#include "SpinEdit.h"

#include "Conversions.h"
#include "EventGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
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

QToolButton* makeStepButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

SpinEdit::SpinEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(makeStepButton(Qt::UpArrow, m_edit)),
      m_down(makeStepButton(Qt::DownArrow, m_edit)), m_lastText(QStringLiteral("0")) {
    m_edit->setText(m_lastText);
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());

    connect(m_edit, &QLineEdit::textChanged, this, guard(this, &SpinEdit::onTextChanged));
    connect(m_up, &QToolButton::clicked, this, guard(this, &SpinEdit::stepUp));
    connect(m_down, &QToolButton::clicked, this, guard(this, &SpinEdit::stepDown));
    connect(m_up, &QToolButton::pressed, this, guard(this, &SpinEdit::focusEditor));
    connect(m_down, &QToolButton::pressed, this, guard(this, &SpinEdit::focusEditor));
}

int SpinEdit::value() {
    if (const auto value = parseWholeNumber(m_edit->text().toStdString()))
        return *value;
    setText(QString::number(m_minValue));
    return m_minValue;
}

void SpinEdit::setValue(int value) {
    if (hasBounds())
        value = std::clamp(value, m_minValue, m_maxValue);
    setText(QString::number(value));
}

void SpinEdit::selectAll() {
    m_edit->selectAll();
}

QString SpinEdit::text() const {
    return m_edit->text();
}

void SpinEdit::setText(const QString& text) {
    if (text != m_edit->text())
        m_edit->setText(text);
}

QSize SpinEdit::sizeHint() const {
    return {64, m_edit->sizeHint().height()};
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && guarded([&] { return filterEditorEvent(event); }, false))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool SpinEdit::filterEditorEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up) {
            stepUp();
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            stepDown();
            return true;
        }
        return !isAcceptedKey(*key);
    }
    case QEvent::FocusOut: {
        // Switching windows or opening a menu, with the mouse or from the keyboard, does not leave
        // the field: a menu command reads the value as typed, as a tool button does.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            clampOnExit();
        else
            awaitExit();
        return false;
    }
    case QEvent::Wheel: {
        // Wheel events over the buttons reach here too, as the buttons are the edit's children.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0)
            return false;
        stepBy(delta > 0 ? 1 : -1);
        return true;
    }
    case QEvent::Resize:
        placeButtons();
        return false;
    default:
        return false;
    }
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    guarded([&] {
        QWidget::resizeEvent(event);
        m_edit->setGeometry(rect());
    });
}

void SpinEdit::stepUp() {
    stepBy(1);
}

void SpinEdit::stepDown() {
    stepBy(-1);
}

void SpinEdit::focusEditor() {
    m_edit->setFocus(Qt::MouseFocusReason);
}

void SpinEdit::onTextChanged(const QString& text) {
    // QLineEdit may report a change that left the text as it was.
    if (text == m_lastText)
        return;
    m_lastText = text;
    emit changed(this);
}

void SpinEdit::stepBy(int steps) {
    const std::int64_t target = std::int64_t{value()} + std::int64_t{steps} * m_increment;
    const std::int64_t fitted = std::clamp<std::int64_t>(target, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max());
    setValue(static_cast<int>(fitted));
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
    if (now != m_edit)
        clampOnExit();
}

void SpinEdit::clampOnExit() {
    // Reading also puts kMinValue over a text that is no number.
    const int current = value();
    if (hasBounds() && (current < m_minValue || current > m_maxValue))
        setValue(current);
}

void SpinEdit::placeButtons() {
    const int frame = m_edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_edit);
    const int innerHeight = std::max(0, m_edit->height() - 2 * frame);
    const int upHeight = innerHeight / 2;
    const int left = std::max(frame, m_edit->width() - frame - kButtonWidth);
    m_up->setGeometry(left, frame, kButtonWidth, upHeight);
    m_down->setGeometry(left, frame + upHeight, kButtonWidth, innerHeight - upHeight);
    m_edit->setTextMargins(0, 0, kButtonWidth, 0);
}

} // namespace velimora
