#pragma once

#include <QDialog>

#include <initializer_list>

class QEvent;
class QLabel;
class QLineEdit;
class QShowEvent;

namespace velimora {

// What every dialog and tool window of the program does: a title, by default a system menu and a
// close box, never a minimise or maximise box; each time the program shows it, it asks the window
// manager for no minimise box and lets the dialog prepare (`aboutToShow`); when the language
// changes it sets its texts again (`retranslate`). Both run inside the error guard. A dialog whose
// OK can be refused says why in a problem label, beside the field to put right.
class ProgramDialog : public QDialog {
public:
    explicit ProgramDialog(QWidget* owner);

protected:
    // A window of other flags (the help window is a tool window without a close box), with the
    // same show and language hooks.
    ProgramDialog(QWidget* owner, Qt::WindowFlags flags);

    virtual void retranslate() = 0;
    // Only when the program shows the dialog: the window system's show, on restoring it from
    // minimised, must not overwrite what the user has typed.
    virtual void aboutToShow() {}

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Tab goes from each widget to the next, in this order.
    static void setTabChain(std::initializer_list<QWidget*> widgets);
    // A label for why OK did not go through: red, wrapped, empty until then.
    static QLabel* makeProblemLabel(QWidget* parent, const char* name);
    // Shows `message` in the problem label and puts the focus in `field`, its text selected; a
    // screen reader reads the message with the field and hears it as an alert.
    void showFieldProblem(QLabel* problemLabel, QLineEdit* field, const QString& message);
    // Empties the problem label, and takes the message off every field of the dialog.
    void clearFieldProblem(QLabel* problemLabel);
};

} // namespace velimora
