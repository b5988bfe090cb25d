#pragma once

#include <string>
#include <vector>

namespace velimora {

// How the settings file's language entry reads on this run. An entry naming, by its locale name
// in any case, a language the build has is that language; no entry, or one naming a language the
// build lacks, is `withoutChoice`: the one that suits the system, as long as the user has chosen
// none. The defaults are a build with Italian and English on an Italian or C system.
struct LanguageRule {
    std::vector<std::string> built{"it", "en"};
    std::string withoutChoice{"it"};

    std::string languageOf(const std::string& entry) const;
};

} // namespace velimora
