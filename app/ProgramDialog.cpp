/*
 * Runs a dialog's own preparation and retranslation inside the error guard, each before QDialog
 * handles the event, so a dialog is prepared before the base class's show handling.
 */
#include "ProgramDialog.h"

#include "EventGuard.h"
#include "WindowTypes.h"

#include <QEvent>
#include <QShowEvent>

namespace velimora {

void ProgramDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        guarded([this] {
            askForNoMinimizeBox(*this);
            aboutToShow();
        });
    QDialog::showEvent(event);
}

void ProgramDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        guarded([this] { retranslate(); });
    QDialog::changeEvent(event);
}

} // namespace velimora
