#pragma once

#include "MixForm.h"
#include "ProgramDialog.h"
#include "Recipes.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velimora {

// A mix's five values in a line: "1000 ml, olio nell'alcool 0 %, ...". The quantity, kept in
// millilitres, is shown in `units` with its millilitres after it: "0.53 gal US (2000 ml), ...".
QString recipeValuesText(std::int32_t quantity, const PercentValues& percents,
                         UnitSystem units = UnitSystem::Millilitres);

// Asks whether to replace the recipe saved as `name`; the default answer is no.
bool askToReplaceRecipe(QWidget* owner, const std::string& name);

// Tells that kMaxRecipes recipes are saved, and how to save one more.
void tellRecipesFull(QWidget* owner);

// "Salva come ricetta...": asks for the name to save the mix's values under. A name the file
// cannot keep is refused with the reason, and the dialog stays open with it; a name already
// saved is replaced only once the user confirms; a new name when the recipes are at their limit
// is refused. The recipes it compares with are those of the file when it opened.
class RecipeSaveDialog : public ProgramDialog {
    Q_OBJECT

public:
    // The values are shown with their quantity in `units`.
    RecipeSaveDialog(QWidget* owner, const FieldValues& values, std::vector<Recipe> recipes,
                     UnitSystem units = UnitSystem::Millilitres);

    // The name accepted, in UTF-8, with its accents composed.
    const std::string& name() const { return m_name; }
    // Whether the user agreed to replace the recipe of that name.
    bool replaceConfirmed() const { return m_replace; }

private:
    void retranslate() override;
    void confirm();
    void refuse(const QString& why);

    FieldValues m_values;
    std::vector<Recipe> m_recipes;
    UnitSystem m_units;
    std::string m_name;
    bool m_replace = false;

    QLabel* m_valuesLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

// "Elimina ricetta...": the user picks one of the recipes and confirms.
class RecipeDeleteDialog : public ProgramDialog {
    Q_OBJECT

public:
    // `recipes` in the order to list them; the first is picked. Their values, in each one's hint,
    // show the quantity in `units`.
    RecipeDeleteDialog(QWidget* owner, std::vector<Recipe> recipes,
                       UnitSystem units = UnitSystem::Millilitres);

    // The name of the recipe picked and confirmed.
    const std::string& name() const { return m_name; }

private:
    void retranslate() override;
    void confirm();

    std::vector<Recipe> m_recipes;
    UnitSystem m_units;
    std::string m_name;

    QLabel* m_listLabel = nullptr;
    QListWidget* m_list = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace velimora
