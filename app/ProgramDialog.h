#pragma once

#include <QDialog>

class QEvent;
class QShowEvent;

namespace velimora {

// What every dialog of the program does: each time the program shows it, it asks the window
// manager for no minimise box and lets the dialog prepare (`aboutToShow`); when the language
// changes it sets its texts again (`retranslate`). Both run inside the error guard.
class ProgramDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    virtual void retranslate() = 0;
    // Only when the program shows the dialog: the window system's show, on restoring it from
    // minimised, must not overwrite what the user has typed.
    virtual void aboutToShow() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace velimora
