/*
 * Routes Qt's show and language-change events to two hooks that derived dialogs fill in, and
 * reports a refused input. Each hook runs ahead of QDialog's own handling of the event. Showing a
 * problem first clears the former one, so the label, the field's description and the alert carry
 * one message.
 */
#include "ProgramDialog.h"

#include "EventGuard.h"
#include "WindowTypes.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>

namespace velimora {

ProgramDialog::ProgramDialog(QWidget* owner)
    : ProgramDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint) {}

ProgramDialog::ProgramDialog(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags) {}

void ProgramDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        guarded([this] {
            askForNoMinimizeBox(*this);
            aboutToShow();
        });
    // QDialog's handler places a dialog that has not been moved yet, so aboutToShow has to run
    // first for a size changed there to count.
    QDialog::showEvent(event);
}

void ProgramDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        guarded([this] { retranslate(); });
    QDialog::changeEvent(event);
}

void ProgramDialog::setTabChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* next : widgets) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

QLabel* ProgramDialog::makeProblemLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(palette);
    return label;
}

void ProgramDialog::showFieldProblem(QLabel* problemLabel, QLineEdit* field,
                                     const QString& message) {
    // Has to come before setText, since it empties this same label.
    clearFieldProblem(problemLabel);
    problemLabel->setText(message);
    field->setAccessibleDescription(message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QAccessibleEvent alert(problemLabel, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ProgramDialog::clearFieldProblem(QLabel* problemLabel) {
    problemLabel->clear();
    // The search is recursive, so fields in nested widgets are reached too; a description set on
    // one for another purpose is lost as well.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->setAccessibleDescription(QString());
}

} // namespace velimora
