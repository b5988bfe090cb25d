#include "ProfileText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace velimora;

namespace {

std::string withLineBreak(std::string text, const std::string& lineBreak) {
    std::string result;
    for (std::size_t pos = 0;;) {
        const std::size_t found = text.find("\r\n", pos);
        result += text.substr(pos, found - pos);
        if (found == std::string::npos)
            return result;
        result += lineBreak;
        pos = found + 2;
    }
}

// A hand-edited file with most of what the reader must get right.
const std::string kHandEdited = "; settings\r\n"
                                "Orphan=1\r\n"
                                "[Form]\r\n"
                                "Top=10\r\n"
                                "  left =  20  \r\n"
                                "\tHEIGHT\t=\v640\r\n"
                                "\r\n"
                                "Width\r\n"
                                "Empty=\r\n"
                                "Quoted=\"25\"\r\n"
                                "Spaced=\" 25 \"\r\n"
                                "Mixed=\"25'\r\n"
                                "Single='7'\r\n"
                                "Pair=\"\"\r\n"
                                "Lone=\"\r\n"
                                "a=b=c\r\n"
                                "Inline=30 ; max\r\n"
                                ";Commented=99\r\n"
                                "#Hash=5\r\n"
                                "Top=11\r\n"
                                "Colore=\xE8\xFF\x01\r\n"
                                "  [ Options ]  junk\r\n"
                                "MaxOlio=30\r\n"
                                "[Form]\r\n"
                                "Maximized=1\r\n"
                                "[Open\r\n"
                                "k=v\r\n"
                                "Form]\r\n"
                                "[]\r\n"
                                "nameless=yes";

} // namespace

TEST(ReadProfileString, FollowsTheWindowsRulesWhateverTheLineBreaks) {
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    // clang-format off
    const Case cases[] = {
        {"Form", "Top", "10"},
        {"FORM", "top", "10"},            // names match without regard to case
        {" Form ", " Top ", "10"},        // blanks around the names asked for do not count
        {"Form", "Left", "20"},           // blanks around key and value do not count
        {"Form", "Height", "640"},        // nor do tabs and vertical tabs
        {"Form", "Width", std::nullopt},  // a line without "=" is no entry
        {"Form", "Empty", ""},            // an empty value is found, and empty
        {"Form", "Quoted", "25"},         // one pair of matching quotes goes
        {"Form", "Spaced", " 25 "},
        {"Form", "Mixed", "\"25'"},
        {"Form", "Single", "7"},
        {"Form", "Pair", ""},
        {"Form", "Lone", "\""},
        {"Form", "a", "b=c"},             // the first "=" splits
        {"Form", "Inline", "30 ; max"},   // no comments after a value
        {"Form", ";Commented", std::nullopt},
        {"Form", "Commented", std::nullopt},
        {"Form", "#Hash", "5"},           // "#" starts no comment
        {"Form", "Colore", "\xE8\xFF\x01"},  // bytes come back as they are
        {"Options", "MaxOlio", "30"},     // text after "]" is ignored
        {"Form", "Maximized", std::nullopt},  // only the first section of a name counts
        {"", "Orphan", std::nullopt},     // lines before the first section belong to none
        {"Open", "k", "v"},               // a header without "]" runs to the end of the line
        {"Open", "Form]", std::nullopt},
        {"", "nameless", "yes"},          // the last line needs no line break
        {"Missing", "Top", std::nullopt},
        {"Form", "Missing", std::nullopt},
    };
    // clang-format on
    for (const std::string lineBreak : {"\r\n", "\n", "\r"}) {
        const std::string file = withLineBreak(kHandEdited, lineBreak);
        for (const Case& c : cases)
            EXPECT_EQ(readProfileString(file, c.section, c.key), c.value)
                << c.section << '/' << c.key << " with line break " << int(lineBreak.back());
    }
}

TEST(ReadProfileString, MixedLineBreaksAndEmptyFiles) {
    const std::string mixed = "[A]\r\na=1\nb=2\rc=3\n\r[B]\r\n";
    EXPECT_EQ(readProfileString(mixed, "A", "a"), "1");
    EXPECT_EQ(readProfileString(mixed, "A", "b"), "2");
    EXPECT_EQ(readProfileString(mixed, "A", "c"), "3");
    for (const std::string empty : {"", "\r\n", "   \n\t\n"})
        EXPECT_EQ(readProfileString(empty, "", ""), std::nullopt);
}

TEST(ReadProfileString, CutsLongValuesTo2047Characters) {
    const std::string longValue(3000, 'x');
    const std::string expected(kMaxProfileValueLength, 'x');
    EXPECT_EQ(readProfileString("[S]\r\nk=" + longValue + "\r\n", "S", "k"), expected);
    // Matching quotes go first, then the cut.
    EXPECT_EQ(readProfileString("[S]\r\nk=\"" + longValue + "\"\r\n", "S", "k"), expected);
}

TEST(ReadProfileString, AUtf8MarkHidesTheFirstLine) {
    const std::string file = "\xEF\xBB\xBF[Form]\r\nTop=5\r\n[Options]\r\nMaxOlio=30\r\n";
    EXPECT_EQ(readProfileString(file, "Form", "Top"), std::nullopt);
    EXPECT_EQ(readProfileString(file, "Options", "MaxOlio"), "30");
    // Writing adds the section anew, as Windows does, and keeps the mark.
    const auto written = writeProfileString(file, "Form", "Top", "7");
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, file + "[Form]\r\nTop=7\r\n");
    EXPECT_EQ(readProfileString(*written, "Form", "Top"), "7");
}

namespace {

std::string utf16(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

} // namespace

TEST(ProfileStringUtf16, ReadsAndWritesAUtf16FileInItsOwnEncoding) {
    const std::string file =
        utf16(u"[Form]\r\nTop=5\r\nNome=Caf\u00E9 \u20AC\u4E2D\r\n[Altro]\r\nx=1\r\n");
    EXPECT_EQ(readProfileString(file, "form", "TOP"), "5");
    // Windows-1252 bytes; what the code page lacks reads as "?".
    EXPECT_EQ(readProfileString(file, "Form", "Nome"), "Caf\xE9 \x80?");

    const auto rewritten = writeProfileString(file, "Form", "Top", "12");
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(*rewritten,
              utf16(u"[Form]\r\nTop=12\r\nNome=Caf\u00E9 \u20AC\u4E2D\r\n[Altro]\r\nx=1\r\n"));
    const auto added = writeProfileString(*rewritten, "Form", "Euro", "\x80\xE8");
    ASSERT_TRUE(added);
    EXPECT_EQ(*added,
              utf16(u"[Form]\r\nTop=12\r\nNome=Caf\u00E9 \u20AC\u4E2D\r\nEuro=\u20AC\u00E8\r\n"
                    u"[Altro]\r\nx=1\r\n"));
    EXPECT_EQ(readProfileString(*added, "Form", "Euro"), "\x80\xE8");
    EXPECT_EQ(writeProfileString("\xFF\xFE", "S", "k", "v"), utf16(u"[S]\r\nk=v\r\n"));
}

TEST(ProfileStringUtf16, AnOddLengthFileIsReadButNeverRewritten) {
    const std::string file = utf16(u"[S]\r\nk=1\r\n") + "\x41";
    EXPECT_EQ(readProfileString(file, "S", "k"), "1");
    EXPECT_EQ(writeProfileString(file, "S", "k", "2"), std::nullopt);
}

TEST(WriteProfileString, ChangesOnlyTheEntryWritten) {
    struct Case {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    // clang-format off
    const Case cases[] = {
        // A new or empty file.
        {"", "Form", "Top", "10", "[Form]\r\nTop=10\r\n"},
        {"", " sec ", "\tkey ", " v ", "[sec]\r\nkey= v \r\n"},
        // A new key follows the last entry of its section, ahead of comments and blank lines.
        {"[A]\r\nk1=a\r\n", "A", "k2", "b", "[A]\r\nk1=a\r\nk2=b\r\n"},
        {"[A]\r\nx=1\r\n;c\r\n\r\n[B]\r\n", "a", "y", "2", "[A]\r\nx=1\r\ny=2\r\n;c\r\n\r\n[B]\r\n"},
        {"[S]\r\n;c\r\n", "S", "k", "1", "[S]\r\nk=1\r\n;c\r\n"},
        {"[S]\r\nflag\r\n", "S", "flag", "1", "[S]\r\nflag=1\r\nflag\r\n"},
        {"[S]", "S", "k", "1", "[S]\r\nk=1\r\n"},
        {"[S]\r\nx=1", "S", "k", "1", "[S]\r\nx=1\r\nk=1\r\n"},
        // A new section goes at the end, after a line break if the last line lacks one.
        {"[A]\r\nk1=a\r\n", "B", "k", "c", "[A]\r\nk1=a\r\n[B]\r\nk=c\r\n"},
        {"[A]\r\nk1=a", "B", "k", "c", "[A]\r\nk1=a\r\n[B]\r\nk=c\r\n"},
        {"[A]\r\n\r\n", "B", "k", "c", "[A]\r\n\r\n[B]\r\nk=c\r\n"},
        {"junk", "B", "k", "c", "junk\r\n[B]\r\nk=c\r\n"},
        // Added lines take the style of the file's first line break.
        {"[A]\nx=1\n", "A", "y", "2", "[A]\nx=1\ny=2\n"},
        {"[A]\rx=1", "B", "y", "2", "[A]\rx=1\r[B]\ry=2\r"},
        {"[A]\nx=1\r\n", "B", "y", "2", "[A]\nx=1\r\n[B]\ny=2\n"},
        // An existing key: only its value changes, the file's spelling stays.
        {"[Form]\r\nTop=5\r\n", "FORM", "top", "7", "[Form]\r\nTop=7\r\n"},
        {"[Form]\r\n  Top = 5 \r\n", "Form", "Top", "7", "[Form]\r\n  Top = 7 \r\n"},
        {"[S]\r\nq=\"25\"\r\nr=1\r\n", "S", "q", "30", "[S]\r\nq=30\r\nr=1\r\n"},
        {"[S]\r\nk=\r\n", "S", "k", "5", "[S]\r\nk=5\r\n"},
        {"[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3", "[S]\r\nk=3\r\nk=2\r\n"},
        {"[S]\r\nk=1", "S", "k", "22", "[S]\r\nk=22"},
        // Only the first section of a name is written to.
        {"[S]\r\n[S]\r\nk=1\r\n", "S", "k", "2", "[S]\r\nk=2\r\n[S]\r\nk=1\r\n"},
        // Other bytes stay as they are.
        {"x=0\r\n[S]\r\n\xE8=\xFF\r\n", "S", "k", "1", "x=0\r\n[S]\r\n\xE8=\xFF\r\nk=1\r\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto after = writeProfileString(c.before, c.section, c.key, c.value);
        EXPECT_EQ(after, c.after) << '"' << c.before << "\" " << c.section << '/' << c.key;
    }
}

TEST(WriteProfileString, RefusesWhatWouldNotReadBack) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // clang-format off
    const Case cases[] = {
        {"S", "k", "1\r\n[Form]"},
        {"S", "k", "1\r"},
        {"S\n", "k", "1"},
        {"S", "k\n", "1"},
        {"S]x", "k", "1"},
        {"S", "k=j", "1"},
        {"S", ";k", "1"},
        {"S", "[k", "1"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(writeProfileString("[S]\r\nk=0\r\n", c.section, c.key, c.value), std::nullopt)
            << c.section << '/' << c.key << '=' << c.value;
}

TEST(ProfileSections, NamesEachSectionOnceInTheOrderItFirstAppears) {
    EXPECT_EQ(profileSectionNames(kHandEdited),
              (std::vector<std::string>{"Form", "Options", "Open", ""}));
    EXPECT_EQ(profileSectionNames("[A]\n[ b ]\n[a]\n[B]x\n[C"),
              (std::vector<std::string>{"A", "b", "C"}));
    EXPECT_EQ(profileSectionNames(utf16(u"[Caf\u00E9]\r\n[\u4E2D]\r\n")),
              (std::vector<std::string>{"Caf\xE9", "?"}));
    EXPECT_TRUE(profileSectionNames("").empty());
}

TEST(ProfileSections, RemovingASectionTakesItsWholeBlockAndEveryRepeat) {
    struct Case {
        const char* before;
        const char* section;
        const char* after;
    };
    // clang-format off
    const Case cases[] = {
        {"[A]\r\nk=1\r\n[B]\r\nx=2\r\n[C]\r\n", "B", "[A]\r\nk=1\r\n[C]\r\n"},
        {"[A]\r\nk=1\r\n[B]\r\nx=2", "b", "[A]\r\nk=1\r\n"},
        {"[B]\r\nx=2\r\n;c\r\n\r\n[A]\r\nk=1\r\n", " B ", "[A]\r\nk=1\r\n"},
        {"top\r\n[B]\r\n[A]\r\n[b]\r\ny=3\r\n", "B", "top\r\n[A]\r\n"},
        {"[A]\nk=1\n  [B]  junk\nx=2\n", "B", "[A]\nk=1\n"},
        {"[A]\r\nk=1\r\n", "B", "[A]\r\nk=1\r\n"},
        {"", "B", ""},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(removeProfileSection(c.before, c.section), c.after) << c.before << c.section;

    const std::string file = utf16(u"[A]\r\nk=\u20AC\r\n[B]\r\nx=2\r\n");
    EXPECT_EQ(removeProfileSection(file, "B"), utf16(u"[A]\r\nk=\u20AC\r\n"));
    EXPECT_EQ(removeProfileSection(file + "\x41", "B"), std::nullopt);
}

// Many reads of one file in one pass: each section and key gives what a read of its own gives.
TEST(ProfileSections, ReadInOnePassAsEachReadFindsThem) {
    const std::string files[] = {
        kHandEdited,
        withLineBreak(kHandEdited, "\n"),
        withLineBreak(kHandEdited, "\r"),
        "[A]\nk=1\n[ b ]\nk=2\nK=3\n[a]\nk=4\nx=5\n[B]x\nx=6\n[C",
        "[R1]\nNome=\"A\"\n[Note]\nk=n\n[r1]\nNome=\"B\"\n",
        utf16(u"[Form]\r\nTop=5\r\nNome=Caf\u00E9 \u20AC\u4E2D\r\n\u4E2D=x\r\n[\u4E2D]\r\nk=1\r\n"
              u"[form]\r\nTop=6\r\n"),
        utf16(u"[S]\r\nk=1\r\n") + "\x41",
    };
    const char* keys[] = {"Top",    "left",     "height",    "Width",      "Empty",
                          "Quoted", "Spaced",   "Mixed",     "Single",     "Pair",
                          "Lone",   "a",        "Inline",    ";Commented", "#Hash",
                          "Colore", "MaxOlio",  "Maximized", "k",          "K",
                          "x",      "nameless", "Nome",      "?",          "missing"};
    for (const std::string& file : files) {
        const std::vector<ProfileSection> sections = readProfileSections(file);
        std::vector<std::string> names;
        for (const ProfileSection& section : sections) {
            names.push_back(section.name);
            for (const char* key : keys)
                EXPECT_EQ(section.value(key), readProfileString(file, section.name, key))
                    << file << " [" << section.name << "] " << key;
        }
        std::vector<std::string> readable = profileSectionNames(file);
        // A UTF-16 name outside the code page is "?" to profileSectionNames, and no read finds it.
        readable.erase(std::remove_if(readable.begin(), readable.end(),
                                      [&](const std::string& name) {
                                          return isUtf16Profile(file) && name == "?";
                                      }),
                       readable.end());
        EXPECT_EQ(names, readable) << file;
    }
    EXPECT_TRUE(readProfileSections("").empty());
}

// Only the section a read finds goes; a later one of the same name is kept as it stands.
TEST(ProfileSections, RemovingTheFirstSectionKeepsTheRepeats) {
    struct Case {
        std::string before;
        const char* section;
        std::string after;
    };
    // clang-format off
    const Case cases[] = {
        {"[R1]\r\nNome=A\r\n[Note]\r\n[R1]\r\nNome=B\r\n", "R1", "[Note]\r\n[R1]\r\nNome=B\r\n"},
        {"top\r\n[A]\r\n[b]\r\ny=3\r\n;c\r\n[B]\r\nz=4\r\n", " B ", "top\r\n[A]\r\n[B]\r\nz=4\r\n"},
        {"[A]\r\nk=1\r\n", "B", "[A]\r\nk=1\r\n"},
        {utf16(u"[A]\r\nk=\u20AC\r\n[a]\r\nx=2\r\n"), "A", utf16(u"[a]\r\nx=2\r\n")},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(removeFirstProfileSection(c.before, c.section), c.after) << c.before << c.section;
    EXPECT_EQ(removeFirstProfileSection(utf16(u"[A]\r\n") + "\x41", "A"), std::nullopt);
}

TEST(Windows1252, EveryByteHasACharacterAndComesBackFromIt) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t c = windows1252ToUnicode(static_cast<char>(byte));
        EXPECT_EQ(unicodeToWindows1252(c), static_cast<char>(byte)) << byte;
    }
    EXPECT_EQ(windows1252ToUnicode('\x80'), U'\u20AC');
    EXPECT_EQ(windows1252ToUnicode('\x81'), U'\u0081');
    EXPECT_EQ(unicodeToWindows1252(U'\u0141'), std::nullopt); // Ł
    EXPECT_EQ(unicodeToWindows1252(U'\U0001F600'), std::nullopt);
}
