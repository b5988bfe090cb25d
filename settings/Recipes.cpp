#include "Recipes.h"

#include "IniText.h"
#include "IniValues.h"
#include "PercentLimits.h"
#include "ProfileText.h"
#include "RecipeNames.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace velimora {

namespace {

constexpr std::string_view kSectionPrefix = "Ricetta";

// "Ricetta" and a number of up to nine digits, in any case, as the file matches section names.
bool isRecipeSection(std::string_view section) {
    if (section.size() <= kSectionPrefix.size() || section.size() > kSectionPrefix.size() + 9 ||
        !sameProfileName(section.substr(0, kSectionPrefix.size()), kSectionPrefix))
        return false;
    return std::all_of(section.begin() + kSectionPrefix.size(), section.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// An entry that holds a whole number by the integer rule and lies within [lowest, highest]: a
// missing entry, an empty one or any other text is none.
std::optional<std::int32_t> wholeEntry(const IniText& ini, std::string_view section,
                                       std::string_view key, std::int32_t lowest,
                                       std::int32_t highest) {
    const std::string text = ini.readString(section, key);
    // The rule gives its default for a text it does not take: two defaults tell that apart.
    const std::int32_t value = parseIniInteger(text, std::numeric_limits<std::int32_t>::min());
    if (value != parseIniInteger(text, std::numeric_limits<std::int32_t>::max()) ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<Recipe> recipeIn(const IniText& ini, std::string_view section) {
    Recipe recipe;
    recipe.name = fromWindows1252(ini.readString(section, "Nome"));
    if (checkRecipeName(recipe.name).problem != NameProblem::None)
        return std::nullopt;
    const auto quantity = wholeEntry(ini, section, "Qta", 0, kLargestQuantity);
    const auto alcoholOil = wholeEntry(ini, section, "Olio", 0, kHighestAlcoholOil);
    const auto castor = wholeEntry(ini, section, "Ricino", 0, kHighestPercent);
    const auto synthetic = wholeEntry(ini, section, "Sintetico", 0, kHighestPercent);
    const auto nitromethane = wholeEntry(ini, section, "Nitrometano", 0, kHighestPercent);
    if (!quantity || !alcoholOil || !castor || !synthetic || !nitromethane)
        return std::nullopt;
    recipe.quantity = *quantity;
    recipe.percents = {*alcoholOil, *castor, *synthetic, *nitromethane};
    return recipe;
}

struct StoredRecipe {
    Recipe recipe;
    std::string section;
    bool shown = true; // false for a later section with the name of an earlier one
};

std::vector<StoredRecipe> storedRecipes(const IniText& ini) {
    std::vector<StoredRecipe> stored;
    for (const std::string& section : ini.sectionNames()) {
        if (!isRecipeSection(section))
            continue;
        std::optional<Recipe> recipe = recipeIn(ini, section);
        if (!recipe)
            continue;
        const bool repeated = std::any_of(stored.begin(), stored.end(), [&](const auto& earlier) {
            return sameRecipeName(earlier.recipe.name, recipe->name);
        });
        stored.push_back({std::move(*recipe), section, !repeated});
    }
    return stored;
}

void writeEntries(IniText& ini, std::string_view section, const Recipe& recipe,
                  const std::string& fileName) {
    ini.writeString(section, "Nome", '"' + fileName + '"');
    ini.writeInteger(section, "Qta", recipe.quantity);
    ini.writeInteger(section, "Olio", recipe.percents.alcoholOil);
    ini.writeInteger(section, "Ricino", recipe.percents.castor);
    ini.writeInteger(section, "Sintetico", recipe.percents.synthetic);
    ini.writeInteger(section, "Nitrometano", recipe.percents.nitromethane);
}

// The lowest numbered recipe section that no section of the file is named.
std::string freeSection(const IniText& ini) {
    const std::vector<std::string> sections = ini.sectionNames();
    for (std::size_t number = 1;; ++number) {
        const std::string section = std::string(kSectionPrefix) + std::to_string(number);
        if (std::none_of(sections.begin(), sections.end(),
                         [&](const std::string& s) { return sameProfileName(s, section); }))
            return section;
    }
}

} // namespace

bool isValidRecipe(const Recipe& r) {
    auto within = [](std::int32_t value, std::int32_t highest) {
        return value >= 0 && value <= highest;
    };
    return checkRecipeName(r.name).problem == NameProblem::None &&
           within(r.quantity, kLargestQuantity) &&
           within(r.percents.alcoholOil, kHighestAlcoholOil) &&
           within(r.percents.castor, kHighestPercent) &&
           within(r.percents.synthetic, kHighestPercent) &&
           within(r.percents.nitromethane, kHighestPercent);
}

std::vector<Recipe> readRecipes(const IniText& ini) {
    std::vector<Recipe> recipes;
    for (StoredRecipe& stored : storedRecipes(ini))
        if (stored.shown)
            recipes.push_back(std::move(stored.recipe));
    return recipes;
}

void sortRecipes(std::vector<Recipe>& recipes) {
    std::sort(recipes.begin(), recipes.end(), [](const Recipe& a, const Recipe& b) {
        return collateRecipeNames(a.name, b.name) < 0;
    });
}

RecipeWrite writeRecipe(IniText& ini, const Recipe& recipe, bool replace) {
    const std::optional<std::string> fileName = toWindows1252(recipe.name);
    if (!fileName || !isValidRecipe(recipe))
        return RecipeWrite::Invalid;
    const std::vector<StoredRecipe> stored = storedRecipes(ini);
    const auto same = [&](const StoredRecipe& s) {
        return sameRecipeName(s.recipe.name, recipe.name);
    };
    const auto existing = std::find_if(stored.begin(), stored.end(), same);
    if (existing == stored.end()) {
        if (std::count_if(stored.begin(), stored.end(), [](const auto& s) { return s.shown; }) >=
            static_cast<std::ptrdiff_t>(kMaxRecipes))
            return RecipeWrite::Full;
        writeEntries(ini, freeSection(ini), recipe, *fileName);
        return RecipeWrite::Added;
    }
    if (!replace)
        return RecipeWrite::NameTaken;
    writeEntries(ini, existing->section, recipe, *fileName);
    // Sections of the same name that were never shown would show once this one goes.
    for (auto later = existing + 1; later != stored.end(); ++later)
        if (same(*later))
            ini.removeSection(later->section);
    return RecipeWrite::Replaced;
}

bool removeRecipe(IniText& ini, std::string_view name) {
    bool removed = false;
    for (const StoredRecipe& stored : storedRecipes(ini)) {
        if (sameRecipeName(stored.recipe.name, name)) {
            ini.removeSection(stored.section);
            removed = true;
        }
    }
    return removed;
}

} // namespace velimora
