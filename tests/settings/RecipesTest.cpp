// Recipes in the settings file: the names it keeps and the entries it holds them in.
#include "Recipes.h"
#include "IniText.h"
#include "RecipeNames.h"
#include "StoredSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace velimora;
using namespace std::string_literals;

namespace velimora {

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay in the namespace of Recipe; in the unnamed one below it would not be picked up. The
// numbers come in the order of the arguments of recipe(), which lets a failure be compared with
// the call that built the value.
void PrintTo(const Recipe& r, std::ostream* out) {
    *out << '"' << r.name << "\" " << r.quantity << ' ' << r.percents.alcoholOil << ' '
         << r.percents.castor << ' ' << r.percents.synthetic << ' ' << r.percents.nitromethane;
}

} // namespace velimora

namespace {

// Nothing is checked here, so tests can also build recipes that the file must refuse. The four
// percentages are plain ints in a row, and a swapped pair compiles without a warning.
Recipe recipe(std::string name, std::int32_t quantity, int oil, int castor, int synthetic,
              int nitro) {
    // The braces fill the members by position: reordering the members of Recipe or of its
    // percentages would change what each argument means in every test.
    return {std::move(name), quantity, {oil, castor, synthetic, nitro}};
}

const Recipe kBreakIn = recipe("Rodaggio", 1000, 0, 20, 0, 5);
const Recipe kHelicopter = recipe("Elicottero 30/18", 2000, 0, 4, 14, 30);

// The file a close writes with no recipe saved: the recipes must leave it as it is.
std::string closedFile() {
    // The bytes come from writeStoredSettings and not from a literal, so the comparisons with them
    // go on holding when the entries of that writer change.
    IniText ini("", ',');
    StoredSettings stored;
    stored.height = 640;
    stored.width = 853;
    writeStoredSettings(ini, stored);
    return ini.bytes();
}

// Keeps the order of the list, so a comparison of names also checks the order in which the recipes
// were read.
std::vector<std::string> namesOf(const std::vector<Recipe>& recipes) {
    std::vector<std::string> names;
    for (const Recipe& r : recipes)
        names.push_back(r.name);
    return names;
}

// Takes a string because "è" and "Ł" are two bytes each in UTF-8, which the repeating constructor
// of std::string, made for a single char, cannot repeat.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

} // namespace

TEST(RecipeNames, TheFileKeepsEveryNameOfUpTo40CharactersItsCodePageHolds) {
    struct Case {
        std::string name;
        NameProblem problem;
        // Rows without a character expect an empty one: of the problems listed, just NotInFile
        // names its culprit. It is the first such character, in UTF-8; a byte that is no UTF-8 is
        // reported as U+FFFD.
        const char* character = "";
    };
    // clang-format off
    const Case cases[] = {
        {"Rodaggio", NameProblem::None},
        {"Elicottero 30/18", NameProblem::None},
        // Names that would break a section header, a key or a value, were they not a quoted value.
        {"[Form]", NameProblem::None},
        {"a]b", NameProblem::None},
        {"80=20", NameProblem::None},
        {";commento", NameProblem::None},
        {"\"Nitro\"", NameProblem::None},
        {"'x'", NameProblem::None},
        {"  blanks at either end  ", NameProblem::None},
        {"Città più € ½ «Œuvre» ÿ", NameProblem::None},
        {"\u00A0NBSP", NameProblem::None},
        {repeated("è", 40), NameProblem::None},  // characters count, not bytes
        {repeated("x", 41), NameProblem::TooLong},
        {"", NameProblem::Empty},
        {"   ", NameProblem::Empty},
        {" \u00A0 ", NameProblem::Empty},
        {"a\tb", NameProblem::ControlCharacter},
        {"a\nb", NameProblem::ControlCharacter},
        {"a\rb", NameProblem::ControlCharacter},
        {"\x7F", NameProblem::ControlCharacter},
        {"a\u0081b", NameProblem::ControlCharacter},  // the byte 81 the code page leaves undefined
        {"Łódź", NameProblem::NotInFile, "Ł"},
        {"Rodaggio \U0001F680", NameProblem::NotInFile, "\U0001F680"},
        {"e\u0300", NameProblem::NotInFile, "\u0300"},  // a combining accent: the dialog composes it first
        {"\xC3", NameProblem::NotInFile, "\uFFFD"},   // no UTF-8
        // The first problem counts: too long and not in the file says what to change.
        {repeated("Ł", 41), NameProblem::NotInFile, "Ł"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const NameCheck check = checkRecipeName(c.name);
        EXPECT_EQ(check.problem, c.problem) << c.name;
        EXPECT_EQ(check.character, c.character) << c.name;
        // Ties the text to the problem in both directions: a good name must give no message, and
        // each problem in the table must give one.
        EXPECT_EQ(nameProblemText(check).empty(), c.problem == NameProblem::None) << c.name;
    }
    // The message has to carry the counted length. With 41 characters the number could also come
    // from the limit plus one.
    EXPECT_EQ(nameProblemText(checkRecipeName(repeated("x", 45))),
              "Il nome è lungo 45 caratteri: al massimo 40.");
    EXPECT_EQ(nameProblemText(checkRecipeName("Łódź")),
              "Il file delle impostazioni non può conservare il carattere «Ł»: sostituirlo con "
              "un altro.");
}

// Saving and deleting go by the same notion of a name in the tests below: " RODAGGIO" is taken
// once "Rodaggio" is saved, and "rodaggio" deletes it. Case is matched beyond ASCII, as in "ŸŽ"
// and "ÿž", but one letter does not match two, so "ss" and "ß" differ.
TEST(RecipeNames, TheSameRecipeWhateverTheCaseAndTheBlanksAtEitherEnd) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // clang-format off
    const Case cases[] = {
        {"Rodaggio", "RODAGGIO", true},
        {"rodaggio", " Rodaggio  ", true},
        {"ÉLITE À ÇÃ", "élite à çã", true},
        {"ŒUVRE ŠŽŸ", "œuvre šžÿ", true},
        {"Rodaggio", "Rodaggio 2", false},
        {"Rodaggio", "Ro daggio", false},
        {"e", "é", false},        // an accent makes another name
        {"ss", "ß", false},
        {"a]b", "A]B", true},
        {"\u00A0x", "x", false},  // the file trims blanks, not the no-break space
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(sameRecipeName(c.a, c.b), c.same) << c.a << " | " << c.b;
}

// The quotes around the stored name make this work. Reading an entry drops blanks around the value
// and then one pair of matching quotes, so a bare name would lose its outer blanks or its own
// quotes. The name "quoted", quotes included, is stored with a second pair around it; reading
// takes off the outer pair and leaves the name's own.
TEST(Recipes, EveryNameTheFileKeepsReadsBackExactly) {
    const std::string names[] = {
        "Rodaggio",
        "Elicottero 30/18",
        "[Ricetta1]",
        "a]b=c;d",
        "\"quoted\"",
        "'single'",
        "\"",
        "\"\"",
        "a\"b",
        "  blanks at either end  ",
        "=",
        ";",
        "Città più € ½ «Œuvre» ÿ",
        "Olio & nitro",
        repeated("è", 40),
    };
    // FF FE is the mark of a UTF-16 file, and a file begun with it is written in that encoding.
    // The same list has to come back from either kind.
    for (const bool utf16 : {false, true}) {
        IniText ini(utf16 ? "\xFF\xFE"s : ""s);
        std::vector<Recipe> saved;
        int quantity = 0;
        for (const std::string& name : names) {
            quantity += 100;
            // The quantity grows by 100 for each name, and its remainder by 97 runs 3, 6, 9 up to
            // 45, so no two recipes have the same numbers and values read from the wrong section
            // would show. 15 and 99 are the highest percentages accepted for their fields.
            saved.push_back(recipe(name, quantity, 15, 99, 0, quantity % 97));
            ASSERT_EQ(writeRecipe(ini, saved.back(), false), RecipeWrite::Added) << name;
        }
        EXPECT_EQ(readRecipes(ini), saved) << "UTF-16: " << utf16;
    }
}

// New sections go behind the existing bytes, numbered from 1 in the order of writing. Zeros are
// written too, since a section that lacks one of the values is not read as a recipe.
TEST(Recipes, EntriesAsTheFileHoldsThem) {
    IniText ini(closedFile(), ',');
    ASSERT_EQ(writeRecipe(ini, kBreakIn, false), RecipeWrite::Added);
    ASSERT_EQ(writeRecipe(ini, kHelicopter, false), RecipeWrite::Added);
    ASSERT_EQ(writeRecipe(ini, recipe("a]b=c", 0, 0, 0, 0, 0), false), RecipeWrite::Added);
    EXPECT_EQ(ini.bytes(), closedFile() +
                               "[Ricetta1]\r\nNome=\"Rodaggio\"\r\nQta=1000\r\nOlio=0\r\n"
                               "Ricino=20\r\nSintetico=0\r\nNitrometano=5\r\n"
                               "[Ricetta2]\r\nNome=\"Elicottero 30/18\"\r\nQta=2000\r\nOlio=0\r\n"
                               "Ricino=4\r\nSintetico=14\r\nNitrometano=30\r\n"
                               "[Ricetta3]\r\nNome=\"a]b=c\"\r\nQta=0\r\nOlio=0\r\n"
                               "Ricino=0\r\nSintetico=0\r\nNitrometano=0\r\n");
    // The name is Windows-1252 in the file.
    IniText accented;
    ASSERT_EQ(writeRecipe(accented, recipe("Città €", 1, 0, 0, 0, 0), false), RecipeWrite::Added);
    // In the recipe "à" takes two bytes and "€" three; in the file each is one byte, E0 and 80.
    EXPECT_NE(accented.bytes().find("Nome=\"Citt\xE0 \x80\"\r\n"), std::string::npos);
}

// A section edited by hand into something the program would not write is no recipe: skipped,
// and the recipes around it still read.
TEST(Recipes, ABrokenEntryIsSkippedAndTheOthersRead) {
    const std::string good = "Qta=500\r\nOlio=2\r\nRicino=10\r\nSintetico=5\r\nNitrometano=0\r\n";
    // The section under test stands between two good ones, so a reader that stops at a broken
    // section loses "Dopo". The numbers 1 and 9 leave 5 to the cases, and one name is bare and the
    // other quoted, as both forms are read.
    const std::string before = "[Ricetta1]\r\nNome=Prima\r\n" + good;
    const std::string after = "[Ricetta9]\r\nNome=\"Dopo\"\r\n" + good;
    // The row beyond 32 bits holds 4294968296, which is 2^32 + 1000. Cut to 32 bits it would
    // become 1000, a valid quantity, so the overflow has to be noticed and not wrapped.
    struct Case {
        const char* what;
        std::string section;
        std::vector<std::string> names; // besides Prima and Dopo
    };
    const std::string values = "Qta=1\r\nOlio=0\r\nRicino=0\r\nSintetico=0\r\nNitrometano=0\r\n";
    // Swaps one whole entry, from its key up to the line break, so that nothing else in the
    // section can be the cause of the skip. The key must be one of those in values: for another
    // one, find gives npos and replace throws std::out_of_range.
    auto withValue = [&](const std::string& key, const std::string& value) {
        std::string section = "[Ricetta5]\r\nNome=X\r\n" + values;
        const std::size_t at = section.find(key + "=");
        const std::size_t end = section.find("\r\n", at);
        return section.replace(at, end - at, key + "=" + value);
    };
    // clang-format off
    const Case cases[] = {
        {"a sound one", "[Ricetta5]\r\nNome=X\r\n" + values, {"X"}},
        {"values by the integer rule", "[ricetta5]\r\nnome = X \r\nQta=0x3E8\r\nOlio=\"2\"\r\nRicino=+3\r\nSintetico= 4\r\nNitrometano=$5\r\n", {"X"}},
        {"no name", "[Ricetta5]\r\n" + values, {}},
        {"an empty name", "[Ricetta5]\r\nNome=\r\n" + values, {}},
        {"a blank name", "[Ricetta5]\r\nNome=\"  \"\r\n" + values, {}},
        {"a control character", "[Ricetta5]\r\nNome=a\x01z\r\n" + values, {}},
        {"a byte the code page leaves undefined", "[Ricetta5]\r\nNome=a\x81z\r\n" + values, {}},
        {"a name too long", "[Ricetta5]\r\nNome=" + repeated("x", 41) + "\r\n" + values, {}},
        {"a value missing", "[Ricetta5]\r\nNome=X\r\nQta=1\r\nOlio=0\r\nRicino=0\r\nSintetico=0\r\n", {}},
        {"an empty value", withValue("Qta", ""), {}},
        {"a word", withValue("Ricino", "dieci"), {}},
        {"a decimal", withValue("Nitrometano", "2,5"), {}},
        {"a comment after it", withValue("Sintetico", "5 ;max"), {}},
        {"a quantity beyond 99.99 Imp gal", withValue("Qta", "454565"), {}},
        {"a negative quantity", withValue("Qta", "-1"), {}},
        {"oil in the alcohol over 15", withValue("Olio", "16"), {}},
        {"castor over 99", withValue("Ricino", "100"), {}},
        {"nitromethane below 0", withValue("Nitrometano", "-5"), {}},
        {"beyond 32 bits", withValue("Qta", "4294968296"), {}},
        {"a section without a number", "[Ricetta]\r\nNome=X\r\n" + values, {}},
        {"a section with more after the number", "[Ricetta5b]\r\nNome=X\r\n" + values, {}},
        {"a number of ten digits", "[Ricetta1234567890]\r\nNome=X\r\n" + values, {}},
        {"another section's entries", "[Form]\r\nNome=X\r\n" + values, {}},
        {"the name of the recipe before, in capitals", "[Ricetta5]\r\nNome=PRIMA\r\n" + values, {}},
        {"a header without its bracket", "[Ricetta5\r\nNome=X\r\n" + values, {"X"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Recipes are listed in the order of the file, so whatever the case adds belongs between
        // these two. In the row with "PRIMA" the earlier section wins and the later one is
        // skipped.
        std::vector<std::string> expected = {"Prima"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        expected.push_back("Dopo");
        const std::vector<Recipe> read = readRecipes(IniText(before + c.section + after));
        EXPECT_EQ(namesOf(read), expected) << c.what;
        EXPECT_EQ(read.front(), recipe("Prima", 500, 2, 10, 5, 0)) << c.what;
    }
    // The table above checks that such a section is read at all; this checks its numbers. 0x3E8 is
    // 1000, the quotes around 2 go, and the plus sign, the leading blank and the "$" are accepted
    // as in any integer entry.
    EXPECT_EQ(readRecipes(IniText("[Ricetta5]\r\nNome=X\r\nQta=0x3E8\r\nOlio=\"2\"\r\nRicino=+3\r\n"
                                  "Sintetico= 4\r\nNitrometano=$5\r\n")),
              std::vector<Recipe>{recipe("X", 1000, 2, 3, 4, 5)});
}

TEST(Recipes, SavingANameThatExistsAsksBeforeReplacingIt) {
    IniText ini(closedFile());
    ASSERT_EQ(writeRecipe(ini, kBreakIn, false), RecipeWrite::Added);
    const std::string saved = ini.bytes();

    // Compared as the file compares names: without regard to case.
    const Recipe sameName = recipe(" RODAGGIO", 750, 1, 15, 3, 0);
    // With false a taken name changes nothing, and NameTaken tells the caller so. The same recipe
    // passed again with true then replaces the old one, which lets a question to the user stand
    // between the two calls.
    EXPECT_EQ(writeRecipe(ini, sameName, false), RecipeWrite::NameTaken);
    EXPECT_EQ(ini.bytes(), saved);
    EXPECT_EQ(writeRecipe(ini, sameName, true), RecipeWrite::Replaced);
    EXPECT_EQ(readRecipes(ini), std::vector<Recipe>{sameName});
    // In place: the section and its entries where they were, the new spelling of the name.
    EXPECT_EQ(ini.bytes(), closedFile() +
                               "[Ricetta1]\r\nNome=\" RODAGGIO\"\r\nQta=750\r\n"
                               "Olio=1\r\nRicino=15\r\nSintetico=3\r\nNitrometano=0\r\n");
}

TEST(Recipes, ANewRecipeTakesTheLowestNumberNoSectionUses) {
    // Ricetta1 is broken (kept as it is), Ricetta2 a recipe, Ricetta3 free.
    IniText ini("[Ricetta1]\r\nNome=rotto\r\n[RICETTA2]\r\nNome=Due\r\nQta=1\r\nOlio=0\r\n"
                "Ricino=0\r\nSintetico=0\r\nNitrometano=0\r\n[Ricetta4]\r\n");
    // The free number 3 gives the section its name, not its place: it is added after [Ricetta4].
    // [RICETTA2] counts as used despite its capitals, and so does the broken first section,
    // because a second section of the same name would be hidden behind it when read.
    ASSERT_EQ(writeRecipe(ini, kBreakIn, false), RecipeWrite::Added);
    EXPECT_NE(ini.bytes().find("[Ricetta4]\r\n[Ricetta3]\r\nNome=\"Rodaggio\""), std::string::npos);
    EXPECT_NE(ini.bytes().find("[Ricetta1]\r\nNome=rotto\r\n[RICETTA2]"), std::string::npos);
    // Ricetta1 lacks its values and Ricetta4 has no entries, so neither is listed though both hold
    // their numbers.
    EXPECT_EQ(namesOf(readRecipes(ini)), (std::vector<std::string>{"Due", "Rodaggio"}));
}

TEST(Recipes, AtTheLimitOnlyReplacingSaves) {
    IniText ini;
    // The index makes each name different, so each write adds a recipe and none meets a taken
    // name.
    for (std::size_t i = 0; i < kMaxRecipes; ++i)
        ASSERT_EQ(writeRecipe(ini, recipe("Miscela " + std::to_string(i), 1, 0, 0, 0, 0), false),
                  RecipeWrite::Added);
    const std::string full = ini.bytes();
    // Leave to replace does not help here: no saved recipe is called "Rodaggio", so this would be
    // an addition, and the file must stay as it was.
    EXPECT_EQ(writeRecipe(ini, kBreakIn, true), RecipeWrite::Full);
    EXPECT_EQ(ini.bytes(), full);
    // Differs from a saved name in case alone, so it replaces that recipe and the count stays at
    // the limit.
    EXPECT_EQ(writeRecipe(ini, recipe("MISCELA 7", 2, 0, 0, 0, 0), true), RecipeWrite::Replaced);
    EXPECT_EQ(readRecipes(ini).size(), kMaxRecipes);
    // An ASSERT, as the write that follows can succeed only once a place is free.
    ASSERT_TRUE(removeRecipe(ini, "Miscela 0"));
    EXPECT_EQ(writeRecipe(ini, kBreakIn, false), RecipeWrite::Added);
    // Besides the promise to the user, this covers the replacement of "MISCELA 7" above, which
    // needs a limit of at least 8.
    EXPECT_GE(kMaxRecipes, 50u);
}

TEST(Recipes, InvalidRecipesAreNotWritten) {
    // Each recipe breaks one rule, so no refusal can hide behind another. The numbers lie just
    // outside their ranges where an edge is known from the other tests: 16 for oil, where 15 is
    // accepted, and 100 for castor, where 99 is.
    const Recipe cases[] = {
        recipe("", 1, 0, 0, 0, 0),       recipe("a\tb", 1, 0, 0, 0, 0),
        recipe("Łódź", 1, 0, 0, 0, 0),   recipe(repeated("x", 41), 1, 0, 0, 0, 0),
        recipe("X", 454565, 0, 0, 0, 0), recipe("X", -1, 0, 0, 0, 0),
        recipe("X", 1, 16, 0, 0, 0),     recipe("X", 1, 0, 100, 0, 0),
        recipe("X", 1, 0, 0, -1, 0),     recipe("X", 1, 0, 0, 0, 100),
    };
    for (const Recipe& r : cases) {
        IniText ini(closedFile());
        // Passing true shows that leave to replace does not get round the check. The bytes
        // compared next would reveal a write broken off halfway, such as a header without its
        // entries.
        EXPECT_EQ(writeRecipe(ini, r, true), RecipeWrite::Invalid) << r.name;
        EXPECT_EQ(ini.bytes(), closedFile());
    }
}

// Deleting takes the whole section, so a file whose recipes are all deleted is byte for byte the
// file without them.
TEST(Recipes, DeletingLeavesTheFileAsItWasWithoutTheRecipe) {
    IniText ini(closedFile(), ',');
    ASSERT_EQ(writeRecipe(ini, kBreakIn, false), RecipeWrite::Added);
    ASSERT_EQ(writeRecipe(ini, kHelicopter, false), RecipeWrite::Added);
    const std::string withBoth = ini.bytes();
    // A name that is not saved gives false and leaves the bytes alone, so the caller can tell it
    // from a deletion.
    EXPECT_FALSE(removeRecipe(ini, "Volo libero"));
    EXPECT_EQ(ini.bytes(), withBoth);
    EXPECT_TRUE(removeRecipe(ini, "rodaggio"));
    EXPECT_EQ(readRecipes(ini), std::vector<Recipe>{kHelicopter});
    EXPECT_TRUE(removeRecipe(ini, "Elicottero 30/18"));
    // Holds because adding puts nothing outside the new section: no blank line ahead of it and no
    // change to the earlier entries. Anything of that kind would be left behind here.
    EXPECT_EQ(ini.bytes(), closedFile());
}

// Sections edited by hand behind the recipe shown, of its number or of its name, are skipped
// when read; deleting or replacing the recipe changes its own section and keeps them as they
// stand, so a section the user never saw is never lost.
TEST(Recipes, OnlyTheSectionShownIsDeletedOrReplaced) {
    const std::string values = "Qta=1\r\nOlio=0\r\nRicino=0\r\nSintetico=0\r\nNitrometano=0\r\n";
    const std::string shown = "[Ricetta1]\r\nNome=\"A\"\r\n" + values;
    const std::string note = "[Note]\r\nTesto=x\r\n";
    // Has the section name of the recipe shown, in another case. A read by section finds the first
    // of that name, so "B" stays hidden until that one is gone.
    const std::string sameNumber = "[ricetta1]\r\nNome=\"B\"\r\n" + values;
    // Has a number of its own but the name "A" in lower case, so it is skipped as a repeat while
    // the first recipe stands.
    const std::string sameName = "[Ricetta2]\r\nNome=a\r\n" + values;

    IniText numbers(shown + note + sameNumber);
    EXPECT_EQ(namesOf(readRecipes(numbers)), std::vector<std::string>{"A"});
    EXPECT_TRUE(removeRecipe(numbers, "A"));
    // The bytes are compared as well as the names, since a deletion by section name would also
    // take the second section 1 and lose "B" for good.
    EXPECT_EQ(numbers.bytes(), note + sameNumber);
    EXPECT_EQ(namesOf(readRecipes(numbers)), std::vector<std::string>{"B"});

    IniText names(shown + sameName + sameNumber);
    EXPECT_EQ(namesOf(readRecipes(names)), std::vector<std::string>{"A"});
    EXPECT_TRUE(removeRecipe(names, "a"));
    EXPECT_EQ(names.bytes(), sameName + sameNumber);
    // One deletion brings up both: "a" no longer repeats an earlier name, and [ricetta1] is now
    // the first section of its number.
    EXPECT_EQ(namesOf(readRecipes(names)), (std::vector<std::string>{"a", "B"}));

    IniText replaced(shown + sameName + sameNumber);
    // The name "a" fits both "A" and the hand-made "a"; the earlier section, the one shown, takes
    // the new values. The later one still repeats its name, so a read gives a single recipe, with
    // quantity 7 and not 1.
    EXPECT_EQ(writeRecipe(replaced, recipe("a", 7, 0, 0, 0, 0), true), RecipeWrite::Replaced);
    EXPECT_EQ(replaced.bytes(), "[Ricetta1]\r\nNome=\"a\"\r\nQta=7\r\nOlio=0\r\nRicino=0\r\n"
                                "Sintetico=0\r\nNitrometano=0\r\n" +
                                    sameName + sameNumber);
    EXPECT_EQ(readRecipes(replaced), std::vector<Recipe>{recipe("a", 7, 0, 0, 0, 0)});
}
