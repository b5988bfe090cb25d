#pragma once

// Recipes: mixes the user saved under a name, kept in the settings file one section each.
//
//   [Ricetta1]
//   Nome="Elicottero 30/18"
//   Qta=2000
//   Olio=0
//   Ricino=4
//   Sintetico=14
//   Nitrometano=30
//
// The section's number only tells recipes apart; a new recipe takes the lowest number no section
// of the file uses. The name is a value, always between quotes, so that it reads back exactly
// whatever it holds: blanks at either end, "]", "=", ";" and quotes of its own. The five inputs
// are whole numbers by the file's integer rule, the same in every locale. A section that does not
// hold a recipe the program could have written (a name the file cannot keep, a missing or
// unreadable value, a value its field could not show) is no recipe: it is left alone, and shown
// nowhere. A file without recipes holds none of these sections, so it is what the program wrote
// before it had recipes.
//
// Everything here works on the file's text in memory: each change reads the recipes from the file
// as it is at that moment, so that what another instance of the program saved in the meantime
// stays.

#include "MixTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velimora {

class IniText;

// The most recipes the program saves; a recipe saved under a name already there still replaces
// it.
inline constexpr std::size_t kMaxRecipes = 100;

struct Recipe {
    std::string name; // UTF-8, as the user typed it
    std::int32_t quantity = 0;
    PercentValues percents;
    bool operator==(const Recipe&) const = default;
};

// Whether the name is one the file keeps and the values are ones the fields show: a quantity of
// 0 to 454564 ml (99.99 Imp gal: the millilitres' field shows up to 9999, and loads a larger one
// as 0), oil in the alcohol 0 to 15, the others 0 to 99.
bool isValidRecipe(const Recipe& recipe);

// The file's recipes in the order of their sections, in time proportional to the file. Of
// sections with the same number, and of recipes with the same name (sections edited by hand),
// the first counts.
std::vector<Recipe> readRecipes(const IniText& ini);

enum class RecipeWrite {
    Added,     // a new section
    Replaced,  // the values of the recipe of that name
    NameTaken, // a recipe of that name exists and replacing it was not asked for
    Full,      // kMaxRecipes recipes exist already: nothing written
    Invalid,   // not a valid recipe: nothing written
};

// Saves the recipe in the text. Replacing keeps the recipe's section and writes the new name's
// spelling and values into it; a section the program skipped stays as it is.
RecipeWrite writeRecipe(IniText& ini, const Recipe& recipe, bool replace);

// Takes the recipe of that name out of the text, with its whole section: the one section the
// recipe was read from, and no section the program skipped (another of the same number or of
// the same name, which may then show in its place). False when there is none.
bool removeRecipe(IniText& ini, std::string_view name);

} // namespace velimora
