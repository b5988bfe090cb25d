#pragma once

#include "CorrectionForm.h"
#include "PercentLimits.h"
#include "ProgramDialog.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velimora {

class MixForm;
class ReportPage;

// "Correggi una miscela...": the fuel on hand (its millilitres and percentages, by volume or by
// weight), the mix wanted (the main window's percentages to start with) and the millilitres to
// make. OK hands the fields to the form, which puts the correction on the results page; when it
// cannot, the dialog stays open with the fields as typed, says why and puts the focus in the
// field to put right. Annulla and Esc close it with nothing on the page.
class FuelCorrectionDialog : public ProgramDialog {
    Q_OBJECT

public:
    FuelCorrectionDialog(QWidget* owner, MixForm& form, ReportPage& page);

private:
    void createFields();
    void createButtons();
    void createLayout();
    void createConnections();
    // Every text of the dialog, in the language installed.
    void retranslate() override;
    void aboutToShow() override;

    void fillFields();
    CorrectionTexts typedTexts() const;
    void confirm();
    void showWanted(const LimitedPercents& wanted);
    QLineEdit* field(CorrectionField which) const;

    MixForm& m_form;
    ReportPage& m_page;
    // The wanted field edited last, which the oil limit cuts.
    std::optional<LimitedField> m_lastEdited;

    QGroupBox* m_fuelGroup = nullptr;
    QLabel* m_fuelMlLabel = nullptr;
    QLineEdit* m_fuelMlEdit = nullptr;
    QLabel* m_fuelCastorLabel = nullptr;
    QLineEdit* m_fuelCastorEdit = nullptr;
    QLabel* m_fuelSyntheticLabel = nullptr;
    QLineEdit* m_fuelSyntheticEdit = nullptr;
    QLabel* m_fuelNitroLabel = nullptr;
    QLineEdit* m_fuelNitroEdit = nullptr;
    QLabel* m_measureLabel = nullptr;
    QComboBox* m_measureCombo = nullptr;
    QGroupBox* m_wantedGroup = nullptr;
    QLabel* m_wantedCastorLabel = nullptr;
    QLineEdit* m_wantedCastorEdit = nullptr;
    QLabel* m_wantedSyntheticLabel = nullptr;
    QLineEdit* m_wantedSyntheticEdit = nullptr;
    QLabel* m_wantedNitroLabel = nullptr;
    QLineEdit* m_wantedNitroEdit = nullptr;
    QLabel* m_quantityLabel = nullptr;
    QLineEdit* m_quantityEdit = nullptr;
    QLabel* m_quantityNote = nullptr;
    QLabel* m_message = nullptr; // why OK did not go through
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// Opens the dialog owned by `owner` over the form and its page, shows it modally and destroys it
// once it is closed.
void showFuelCorrectionDialog(QWidget* owner, MixForm& form, ReportPage& page);

} // namespace velimora
