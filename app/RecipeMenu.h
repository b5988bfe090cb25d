#pragma once

#include "MixTypes.h"
#include "Recipes.h"

#include <QMenu>

#include <functional>
#include <vector>

class QAction;
class QEvent;

namespace velimora {

// The "&Ricette" menu: "Salva come ricetta...", then the saved recipes in alphabetical order, the
// first nine on the keys 1 to 9 ("(nessuna ricetta)", disabled, when there is none), then
// "Elimina ricetta...", and last the submenu "Miscele tipiche" of the typical blends, read-only,
// each chosen as a recipe is. Each time it opens it asks its source for the recipes, so it also
// shows what another instance of the program saved meanwhile; its items are built again when they
// changed. Every item has a hint for the status line.
class RecipeMenu : public QMenu {
    Q_OBJECT

public:
    using RecipeSource = std::function<std::vector<Recipe>()>;
    using UnitsSource = std::function<UnitSystem()>;

    // `recipes` gives the recipes in the order to show them; `units` the units the hints give
    // their quantities in (millilitres when not given).
    explicit RecipeMenu(RecipeSource recipes, QWidget* parent = nullptr, UnitsSource units = {});

    // The recipes as the menu last showed them.
    const std::vector<Recipe>& shownRecipes() const { return m_shown; }

signals:
    void saveRequested();
    void deleteRequested();
    void recipeChosen(const velimora::Recipe& recipe);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // Asks the sources again and shows the recipes between the two commands if they changed, and
    // every hint again if the units changed.
    void refresh();
    // Sets the items to the recipes shown: the texts of those that differ from `before`, which
    // kept their items, and of every later one.
    void showRecipes(const std::vector<Recipe>& before);
    void choose(QAction* item);
    void createBlendMenu();
    void retranslateBlends();

    RecipeSource m_recipes;
    UnitsSource m_units;
    std::vector<Recipe> m_shown;
    UnitSystem m_shownUnits = UnitSystem::Millilitres; // of the hints' quantities
    QAction* m_saveItem = nullptr;
    QAction* m_recipesStart = nullptr; // the separator above the recipes
    QAction* m_noRecipeItem = nullptr; // in the menu when there is no recipe
    bool m_noRecipeItemShown = true;
    QAction* m_recipesEnd = nullptr; // the separator below them
    QAction* m_deleteItem = nullptr;
    QList<QAction*> m_recipeItems; // one for each recipe shown, in its order
    QMenu* m_blendMenu = nullptr;
    QList<QAction*> m_blendItems; // one for each typical blend, in its order
};

} // namespace velimora
