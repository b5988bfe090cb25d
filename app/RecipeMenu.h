#pragma once

#include "Recipes.h"

#include <QMenu>

#include <functional>
#include <vector>

class QAction;
class QEvent;

namespace velimora {

// The "&Ricette" menu: "Salva come ricetta...", then the saved recipes in alphabetical order, the
// first nine on the keys 1 to 9 ("(nessuna ricetta)", disabled, when there is none), then
// "Elimina ricetta...". Its items are built each time it opens, from the recipes its source
// gives then, so it also shows what another instance of the program saved meanwhile. Every item
// has a hint for the status line.
class RecipeMenu : public QMenu {
    Q_OBJECT

public:
    using RecipeSource = std::function<std::vector<Recipe>()>;

    // `recipes` gives the recipes in the order to show them.
    explicit RecipeMenu(RecipeSource recipes, QWidget* parent = nullptr);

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
    // Asks the source again and builds the items between the two commands.
    void refresh();
    void buildRecipeItems();

    RecipeSource m_recipes;
    std::vector<Recipe> m_shown;
    QAction* m_saveItem = nullptr;
    QAction* m_recipesStart = nullptr; // the separator above the recipes
    QAction* m_recipesEnd = nullptr;   // the separator below them
    QAction* m_deleteItem = nullptr;
    QList<QAction*> m_recipeItems;
};

} // namespace velimora
