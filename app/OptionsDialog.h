#pragma once

#include "MixTypes.h"
#include "NitroLimit.h"

#include "ProgramDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velimora {

class LanguageSwitcher;
class SpinEdit;

// Edits the options and the weight options in place: OK and Apply write the controls straight into
// them (and put the interface in the language chosen), Cancel, Esc and the close box write nothing
// (what an earlier Apply wrote stays). The controls are filled each time the dialog is shown,
// which leaves Apply disabled until one of them changes; each shows its figure whole, and one the
// user did not change writes back the figure it was given, exactly. A density or a price typed
// that is no valid number, or one beyond the model's ranges, stops OK and Apply: the page "Pesi"
// says why, with the field focused, and nothing is written.
class OptionsDialog : public ProgramDialog {
    Q_OBJECT

public:
    OptionsDialog(QWidget* owner, MixOptions& options, WeightOptions& weights,
                  LanguageSwitcher& languages);

private:
    void createPages();
    void createGeneralPage();
    void createValuesPage();
    void createWeightsPage();
    void createButtonPanel();
    void createConnections();
    void retranslate() override;
    void aboutToShow() override;
    // The texts of the page "Pesi", in the language installed.
    void retranslateWeightsPage();
    void reshowFigures();
    void placeButtons();

    void fillControls();
    // False, with nothing written, when a field of the page "Pesi" holds no valid value.
    bool writeOptions();
    bool readWeightControls(WeightOptions& weights);
    void refuseWeightField(QLineEdit* field, const QString& message);
    void confirm();
    void apply();
    void enableApply();
    // The figure field follows the jurisdiction: a law's figure, shown and fixed, or the user's.
    void jurisdictionChosen();
    NitroJurisdiction jurisdiction() const;

    MixOptions& m_options;
    WeightOptions& m_weights;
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
    QLabel* m_unitsLabel = nullptr;
    QComboBox* m_unitsCombo = nullptr;
    QWidget* m_valuesPage = nullptr;
    SpinEdit* m_maxOilEdit = nullptr;
    QLabel* m_maxOilLabel = nullptr;
    SpinEdit* m_maxNitroEdit = nullptr;
    QLabel* m_maxNitroLabel = nullptr;
    QWidget* m_weightsPage = nullptr;
    QLabel* m_weightsCaption = nullptr;
    // Alcohol, castor, synthetic and nitromethane, in that order.
    std::array<QLineEdit*, 4> m_densityEdits{};
    std::array<QLabel*, 4> m_componentLabels{};
    std::array<QLineEdit*, 4> m_priceEdits{};
    std::array<QLabel*, 4> m_priceLabels{};
    QCheckBox* m_weightsInReportCheck = nullptr;
    QLabel* m_jurisdictionLabel = nullptr;
    QComboBox* m_jurisdictionCombo = nullptr; // whose limit: the figure field is for "Altro"
    SpinEdit* m_maxNitroByWeightEdit = nullptr;
    QLabel* m_maxNitroByWeightLabel = nullptr;
    QLabel* m_weightsMessage = nullptr;
    QWidget* m_buttonPanel = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_applyButton = nullptr;
};

// Opens an options dialog owned by `owner` on `options` and `weights`, shows it modally and
// destroys it once it is closed. Whatever it wrote into them acts where each option is next used;
// the language it chose is in use at once.
void showOptionsDialog(QWidget* owner, MixOptions& options, WeightOptions& weights,
                       LanguageSwitcher& languages);

} // namespace velimora
