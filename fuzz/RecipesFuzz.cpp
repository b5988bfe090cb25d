// Recipes in any settings file, under any names:
//   name NUL other-name NUL file bytes
// No crash, no hang. What reads as a recipe is one the program could have written, and no two
// have the same name. A recipe saved reads back exactly, the others as they were; saved again
// under its name it is refused unless replacing is asked for; deleted, its section goes and every
// other name is still there (a section skipped before, of the same number or name, may show now);
// deleting again ends. A refused write changes nothing.

#include "FuzzSupport.h"
#include "IniText.h"
#include "RecipeNames.h"
#include "Recipes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace velimora;

namespace {

// The recipes without the one of that name.
std::vector<Recipe> without(std::vector<Recipe> recipes, const std::string& name) {
    recipes.erase(std::remove_if(recipes.begin(), recipes.end(),
                                 [&](const Recipe& r) { return sameRecipeName(r.name, name); }),
                  recipes.end());
    return recipes;
}

bool sameRecipes(std::vector<Recipe> a, std::vector<Recipe> b) {
    auto byName = [](const Recipe& x, const Recipe& y) { return x.name < y.name; };
    std::sort(a.begin(), a.end(), byName);
    std::sort(b.begin(), b.end(), byName);
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzz::splitFields(data, size, 3);
    const std::string name(fields[0]);
    const std::string other(fields[1]);
    const std::string file(fields[2]);

    const NameCheck check = checkRecipeName(name);
    FUZZ_CHECK(nameProblemText(check).empty() == (check.problem == NameProblem::None));
    FUZZ_CHECK(sameRecipeName(name, other) == sameRecipeName(other, name));

    IniText ini(file);
    const std::vector<Recipe> before = readRecipes(ini);
    for (std::size_t i = 0; i < before.size(); ++i) {
        FUZZ_CHECK(isValidRecipe(before[i]));
        for (std::size_t j = i + 1; j < before.size(); ++j)
            FUZZ_CHECK(!sameRecipeName(before[i].name, before[j].name));
    }

    const Recipe recipe{name,
                        static_cast<std::int32_t>(other.size() % 10000),
                        {static_cast<int>(file.size() % 16), 20, 0, 5}};
    const RecipeWrite added = writeRecipe(ini, recipe, false);
    const bool existed = std::any_of(before.begin(), before.end(),
                                     [&](const Recipe& r) { return sameRecipeName(r.name, name); });
    if (!isValidRecipe(recipe)) {
        FUZZ_CHECK(added == RecipeWrite::Invalid);
        FUZZ_CHECK(ini.bytes() == file);
        return 0;
    }
    if (added != RecipeWrite::Added) {
        FUZZ_CHECK(added == (existed ? RecipeWrite::NameTaken : RecipeWrite::Full));
        FUZZ_CHECK(ini.bytes() == file);
        if (added == RecipeWrite::Full)
            FUZZ_CHECK(before.size() >= kMaxRecipes);
    }
    if (writeRecipe(ini, recipe, true) == RecipeWrite::Full)
        return 0;
    // An odd-length UTF-16 file takes no write; the application then leaves the file alone.
    if (ini.refused())
        return 0;
    std::vector<Recipe> expected = without(before, name);
    expected.push_back(recipe);
    FUZZ_CHECK(sameRecipes(readRecipes(ini), expected));

    FUZZ_CHECK(removeRecipe(ini, name));
    FUZZ_CHECK(!ini.refused());
    const std::vector<Recipe> after = readRecipes(ini);
    for (const Recipe& kept : without(before, name))
        FUZZ_CHECK(std::any_of(after.begin(), after.end(),
                               [&](const Recipe& r) { return sameRecipeName(r.name, kept.name); }));
    for (std::size_t size = ini.bytes().size(); removeRecipe(ini, name); size = ini.bytes().size())
        FUZZ_CHECK(ini.bytes().size() < size);
    return 0;
}
