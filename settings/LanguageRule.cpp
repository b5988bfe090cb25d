/*
 * Finds the lowercased entry among the built languages, so `built` must hold lowercase names; by
 * default "EN" gives "en" and "de" gives "it".
 */
#include "LanguageRule.h"

#include <algorithm>
#include <cctype>

namespace velimora {

std::string LanguageRule::languageOf(const std::string& entry) const {
    std::string name = entry;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(built.begin(), built.end(), name) != built.end() ? name : withoutChoice;
}

} // namespace velimora
