// The settings file's reader and writer on any file and any names and value:
//   section NUL key NUL value NUL other-section NUL other-key NUL file bytes
// No crash, no hang; a written entry reads back; a write changes no line but the entry's own and
// no other entry's value; writing the same entry again changes nothing. Removing a section leaves
// no entry of it and every other section as it read. The text a close builds
// in memory, both entries written one after the other: both read back, and a UTF-16 file of odd
// length keeps its last byte at its end.

#include "FuzzSupport.h"
#include "IniText.h"
#include "ProfileText.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace velimora;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool sameName(std::string_view a, std::string_view b) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

// A value as a read gives it back: trimmed, one pair of outer quotes removed, cut to the limit.
std::string asRead(std::string_view value) {
    value = trimmed(value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, kMaxProfileValueLength));
}

bool isUtf16(std::string_view file) {
    return file.size() >= 2 && file[0] == '\xFF' && file[1] == '\xFE';
}

// The file's characters: its bytes, or the UTF-16 code units after the mark.
std::u16string unitsOf(std::string_view file) {
    std::u16string units;
    if (!isUtf16(file)) {
        for (const char c : file)
            units += char16_t(static_cast<unsigned char>(c));
        return units;
    }
    for (std::size_t i = 2; i + 1 < file.size(); i += 2)
        units += char16_t(static_cast<unsigned char>(file[i]) |
                          static_cast<unsigned char>(file[i + 1]) << 8);
    return units;
}

struct Line {
    std::u16string text;
    std::u16string lineBreak; // empty for a last line without one
};

std::vector<Line> linesOf(const std::u16string& units) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < units.size()) {
        std::size_t end = pos;
        while (end < units.size() && units[end] != u'\r' && units[end] != u'\n')
            ++end;
        std::size_t next = end;
        if (next < units.size())
            next +=
                units[next] == u'\r' && next + 1 < units.size() && units[next + 1] == u'\n' ? 2 : 1;
        lines.push_back({units.substr(pos, end - pos), units.substr(end, next - end)});
        pos = next;
    }
    return lines;
}

// A line of the old file kept as it was; only a last line without a break may have gained one.
bool kept(const std::vector<Line>& before, std::size_t i, const Line& after) {
    const Line& old = before[i];
    if (old.text != after.text)
        return false;
    return old.lineBreak == after.lineBreak || (i + 1 == before.size() && old.lineBreak.empty());
}

std::u16string units(std::string_view ansi) {
    std::u16string result;
    for (const char c : ansi)
        result += char16_t(static_cast<unsigned char>(c));
    return result;
}

// The new file holds every line of the old one, in order and unchanged, except the entry's own:
// its line changed in place, a new entry line, or a new section with its entry at the end.
void checkOnlyTheEntryChanged(std::string_view file, const std::string& written,
                              std::string_view section, std::string_view key,
                              std::string_view value) {
    const std::vector<Line> before = linesOf(unitsOf(file));
    const std::vector<Line> after = linesOf(unitsOf(written));
    // In a UTF-16 file the names and the value are converted, so only the byte form is compared.
    const bool bytes = !isUtf16(file);
    const std::u16string entry = units(trimmed(key)) + u"=" + units(value);

    if (after.size() == before.size()) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (!kept(before, i, after[i]))
                ++changed;
        FUZZ_CHECK(changed <= 1);
    } else if (after.size() == before.size() + 1) {
        std::size_t i = 0;
        while (i < before.size() && kept(before, i, after[i]))
            ++i;
        for (std::size_t j = i; j < before.size(); ++j)
            FUZZ_CHECK(kept(before, j, after[j + 1]));
        FUZZ_CHECK(!bytes || after[i].text == entry);
    } else {
        FUZZ_CHECK(after.size() == before.size() + 2);
        for (std::size_t i = 0; i < before.size(); ++i)
            FUZZ_CHECK(kept(before, i, after[i]));
        FUZZ_CHECK(!bytes || after[before.size()].text == u"[" + units(trimmed(section)) + u"]");
        FUZZ_CHECK(!bytes || after[before.size() + 1].text == entry);
    }
}

void checkTextOfAClose(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value, std::string_view otherSection,
                       std::string_view otherKey) {
    IniText text{std::string(file)};
    text.writeString(section, key, value);
    text.writeString(otherSection, otherKey, value);
    if (text.refused())
        return;
    FUZZ_CHECK(text.readString(section, key) == asRead(value));
    FUZZ_CHECK(text.readString(otherSection, otherKey) == asRead(value));
    if (isUtf16(file) && file.size() % 2 != 0)
        FUZZ_CHECK(text.bytes().size() % 2 != 0 && text.bytes().back() == file.back());
}

// Removing a section: no entry of it is left, every other section reads as before, and it is no
// longer among the section names, whose order is otherwise kept.
void checkSectionRemoved(std::string_view file, std::string_view section,
                         std::string_view otherSection, std::string_view otherKey) {
    const auto removed = removeProfileSection(file, section);
    if (!removed) {
        FUZZ_CHECK(isUtf16(file) && file.size() % 2 != 0);
        return;
    }
    FUZZ_CHECK(!readProfileString(*removed, section, otherKey));
    if (!sameName(trimmed(section), trimmed(otherSection)))
        FUZZ_CHECK(readProfileString(*removed, otherSection, otherKey) ==
                   readProfileString(file, otherSection, otherKey));
    std::vector<std::string> names = profileSectionNames(file);
    const std::string removedName(trimmed(section));
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const std::string& n) {
                                   return !isUtf16(file) && sameName(n, removedName);
                               }),
                names.end());
    if (!isUtf16(file))
        FUZZ_CHECK(profileSectionNames(*removed) == names);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzz::splitFields(data, size, 6);
    const std::string_view section = fields[0], key = fields[1], value = fields[2];
    const std::string_view otherSection = fields[3], otherKey = fields[4], file = fields[5];

    checkTextOfAClose(file, section, key, value, otherSection, otherKey);
    checkSectionRemoved(file, section, otherSection, otherKey);

    const auto otherBefore = readProfileString(file, otherSection, otherKey);
    FUZZ_CHECK(!otherBefore || otherBefore->size() <= kMaxProfileValueLength);
    (void)readProfileString(file, section, key);

    const auto written = writeProfileString(file, section, key, value);
    if (!written)
        return 0;
    FUZZ_CHECK(isUtf16(*written) == isUtf16(file));

    const auto readBack = readProfileString(*written, section, key);
    FUZZ_CHECK(readBack && *readBack == asRead(value));

    checkOnlyTheEntryChanged(file, *written, section, key, value);

    const bool sameEntry = sameName(trimmed(otherSection), trimmed(section)) &&
                           sameName(trimmed(otherKey), trimmed(key));
    if (!sameEntry)
        FUZZ_CHECK(readProfileString(*written, otherSection, otherKey) == otherBefore);

    // A value the file keeps as it is written (no blanks around it to trim) is written once.
    if (trimmed(value) == value)
        FUZZ_CHECK(writeProfileString(*written, section, key, value) == written);
    return 0;
}
