#pragma once

#include "Recipes.h"

#include <QLocale>

#include <vector>

namespace velimora {

// The recipes in the menu's order: alphabetical by Qt's collator for the interface's language;
// names it weighs the same (they differ only where Unicode gives no weight) by their characters'
// code points, so the order is total.
void sortRecipes(std::vector<Recipe>& recipes, const QLocale& language);

} // namespace velimora
