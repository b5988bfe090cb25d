#include "RecipeOrder.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace velimora {

void sortRecipes(std::vector<Recipe>& recipes, const QLocale& language) {
    const QCollator collator(language);
    // A key per name, made once: a file edited by hand may hold thousands of recipes.
    struct Keyed {
        QCollatorSortKey key;
        QString name;
        std::size_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(recipes.size());
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const QString name = QString::fromStdString(recipes[i].name);
        keyed.push_back({collator.sortKey(name), name, i});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (const int order = a.key.compare(b.key))
            return order < 0;
        // Names of Windows-1252 characters are one UTF-16 unit each: the code points' order.
        return a.name < b.name;
    });
    std::vector<Recipe> sorted;
    sorted.reserve(recipes.size());
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(recipes[k.index]));
    recipes = std::move(sorted);
}

} // namespace velimora
