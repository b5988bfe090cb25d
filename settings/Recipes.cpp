#include "Recipes.h"

#include "IniText.h"
#include "IniValues.h"
#include "PercentLimits.h"
#include "ProfileText.h"
#include "RecipeNames.h"
#include "Units.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>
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
std::optional<std::int32_t> wholeEntry(const ProfileSection& section, std::string_view key,
                                       std::int32_t lowest, std::int32_t highest) {
    const std::string text = section.value(key).value_or(std::string());
    // The rule gives its default for a text it does not take: two defaults tell that apart.
    const std::int32_t value = parseIniInteger(text, std::numeric_limits<std::int32_t>::min());
    if (value != parseIniInteger(text, std::numeric_limits<std::int32_t>::max()) ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<Recipe> recipeIn(const ProfileSection& section) {
    Recipe recipe;
    recipe.name = fromWindows1252(section.value("Nome").value_or(std::string()));
    if (checkRecipeName(recipe.name).problem != NameProblem::None)
        return std::nullopt;
    const auto quantity = wholeEntry(section, "Qta", 0, kLargestStoredMl);
    const auto alcoholOil = wholeEntry(section, "Olio", 0, kHighestAlcoholOil);
    const auto castor = wholeEntry(section, "Ricino", 0, kHighestPercent);
    const auto synthetic = wholeEntry(section, "Sintetico", 0, kHighestPercent);
    const auto nitromethane = wholeEntry(section, "Nitrometano", 0, kHighestPercent);
    if (!quantity || !alcoholOil || !castor || !synthetic || !nitromethane)
        return std::nullopt;
    recipe.quantity = *quantity;
    recipe.percents = {*alcoholOil, *castor, *synthetic, *nitromethane};
    return recipe;
}

struct StoredRecipe {
    Recipe recipe;
    std::string section; // the first section of that name, the one reads find
    bool shown = true;   // false for a later section with the name of an earlier one
};

// One pass over the text: a file of thousands of sections edited by hand reads at once.
std::vector<StoredRecipe> storedRecipes(const IniText& ini) {
    std::vector<StoredRecipe> stored;
    std::unordered_set<std::u32string> names; // of the recipes shown, as recipeNameKey has them
    for (const ProfileSection& section : ini.sections()) {
        if (!isRecipeSection(section.name))
            continue;
        std::optional<Recipe> recipe = recipeIn(section);
        if (!recipe)
            continue;
        const bool shown = names.insert(recipeNameKey(recipe->name)).second;
        stored.push_back({std::move(*recipe), section.name, shown});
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

std::string inSmallLetters(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return name;
}

// The lowest numbered recipe section that no section of the file is named.
std::string freeSection(const IniText& ini) {
    std::unordered_set<std::string> taken; // as the file matches names: without regard to case
    for (const std::string& section : ini.sectionNames())
        taken.insert(inSmallLetters(section));
    for (std::size_t number = 1;; ++number) {
        const std::string section = std::string(kSectionPrefix) + std::to_string(number);
        if (taken.count(inSmallLetters(section)) == 0)
            return section;
    }
}

} // namespace

bool isValidRecipe(const Recipe& r) {
    auto within = [](std::int32_t value, std::int32_t highest) {
        return value >= 0 && value <= highest;
    };
    return checkRecipeName(r.name).problem == NameProblem::None &&
           within(r.quantity, kLargestStoredMl) &&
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
    // Only the section shown changes: a later one of the same name stays as it is, behind it.
    writeEntries(ini, existing->section, recipe, *fileName);
    return RecipeWrite::Replaced;
}

bool removeRecipe(IniText& ini, std::string_view name) {
    const std::u32string key = recipeNameKey(name);
    for (const StoredRecipe& stored : storedRecipes(ini)) {
        if (stored.shown && recipeNameKey(stored.recipe.name) == key) {
            // The section shown and nothing else: what the program skipped stays as it is.
            ini.removeFirstSection(stored.section);
            return true;
        }
    }
    return false;
}

} // namespace velimora
