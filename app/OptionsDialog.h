#pragma once

#include "MixTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace velimora {

class LanguageSwitcher;
class SpinEdit;

// Edits the options in place: OK and Apply write the controls straight into them (and switch the
// interface's language), Cancel, Esc and the close box write nothing (what an earlier Apply wrote
// stays). The controls are filled each
// time the dialog is shown, which leaves Apply disabled until one of them changes.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(QWidget* owner, MixOptions& options, LanguageSwitcher& languages);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createPages();
    void createGeneralPage();
    void createValuesPage();
    void createButtonPanel();
    void createConnections();
    void retranslate();

    void fillControls();
    void writeOptions();
    void confirm();
    void apply();
    void enableApply();

    MixOptions& m_options;
    LanguageSwitcher& m_languages;

    QWidget* m_pagePanel = nullptr;
    QTabWidget* m_pages = nullptr;
    QWidget* m_generalPage = nullptr;
    QWidget* m_generalPanel = nullptr;
    QGroupBox* m_generalGroup = nullptr;
    QCheckBox* m_saveOnExitCheck = nullptr;
    QCheckBox* m_appendCheck = nullptr;
    QLabel* m_languageLabel = nullptr;
    QComboBox* m_languageCombo = nullptr;
    QWidget* m_valuesPage = nullptr;
    SpinEdit* m_maxOilEdit = nullptr;
    QLabel* m_maxOilLabel = nullptr;
    SpinEdit* m_maxNitroEdit = nullptr;
    QLabel* m_maxNitroLabel = nullptr;
    QWidget* m_buttonPanel = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_applyButton = nullptr;
};

// Opens an options dialog owned by `owner` on `options`, shows it modally and destroys it once it
// is closed. Whatever it wrote into `options` acts where each option is next used; the language
// it chose is in use at once.
void showOptionsDialog(QWidget* owner, MixOptions& options, LanguageSwitcher& languages);

} // namespace velimora
