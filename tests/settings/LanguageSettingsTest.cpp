// The language entry of the settings file: how it reads on a system, and when a close writes it.
#include "IniText.h"
#include "LanguageRule.h"
#include "StoredSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace velimora;

namespace {

LanguageRule rule(std::string withoutChoice, std::vector<std::string> built = {"it", "en"}) {
    LanguageRule r;
    r.built = std::move(built);
    r.withoutChoice = std::move(withoutChoice);
    return r;
}

} // namespace

TEST(LanguageEntry, ReadsAsABuiltLanguageOrAsTheSystemsWithoutOne) {
    struct Case {
        const char* entry;
        LanguageRule rule;
        const char* language;
    };
    const Case cases[] = {
        {"", rule("it"), "it"},
        {"", rule("en"), "en"},
        {"en", rule("it"), "en"},
        {"EN", rule("it"), "en"},
        {"it", rule("en"), "it"},
        {"It", rule("en"), "it"},
        // A language this build lacks is no choice.
        {"fr", rule("it"), "it"},
        {"fr", rule("en"), "en"},
        {"de", rule("en", {"it", "de", "en"}), "de"},
        {" en", rule("it"), "it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("entry \"") + c.entry + "\", without one " + c.rule.withoutChoice);
        EXPECT_EQ(c.rule.languageOf(c.entry), c.language);
    }
}

// The entry is written only when the file would read back another language than the one in use:
// a language the system gave is not written until the user chooses another.
TEST(LanguageEntry, IsWrittenOnlyWhenTheFileWouldReadBackAnother) {
    struct Case {
        const char* entry; // nullptr: the file has none
        const char* inUse;
        const char* withoutChoice;
        const char* written; // nullptr: the file is left as it was
    };
    // clang-format off
    const Case cases[] = {
        {nullptr, "it", "it", nullptr},
        {nullptr, "en", "en", nullptr},
        {nullptr, "en", "it", "en"},
        {nullptr, "it", "en", "it"},
        {"en",    "it", "it", "it"},
        {"en",    "en", "it", nullptr},
        {"it",    "it", "en", nullptr},
        {"fr",    "it", "it", nullptr},
        {"fr",    "en", "it", "en"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("entry ") + (c.entry ? c.entry : "none") + ", in use " + c.inUse +
                     ", without a choice " + c.withoutChoice);
        StoredSettings stored;
        stored.language = c.inUse;
        // What a save of `stored` writes besides the language, so the save changes nothing else.
        IniText empty;
        writeStoredSettings(empty, stored, rule(c.inUse));
        const std::string base = empty.bytes();
        const auto withEntry = [&base](const char* entry) {
            return base + "[Interfaccia]\r\nLingua=" + entry + "\r\n";
        };
        const std::string file = c.entry ? withEntry(c.entry) : base;

        IniText text(file);
        writeStoredSettings(text, stored, rule(c.withoutChoice));
        EXPECT_EQ(text.bytes(), c.written ? withEntry(c.written) : file);
    }
}
