#include "ProfileText.h"

#include <array>
#include <unordered_set>
#include <utility>

namespace velimora {

namespace {

// The line work is written once for both encodings: bytes, and UTF-16 code units.
template <class C> using View = std::basic_string_view<C>;
template <class C> using Text = std::basic_string<C>;

template <class C> bool isBlank(C c) {
    return c == C(' ') || c == C('\t') || c == C('\v');
}

template <class C> bool isLineBreak(C c) {
    return c == C('\r') || c == C('\n');
}

template <class C> View<C> trimBlanks(View<C> text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class C> C foldAscii(C c) {
    return c >= C('A') && c <= C('Z') ? C(c - C('A') + C('a')) : c;
}

template <class C> bool sameName(View<C> a, View<C> b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

// One line: [begin, end) is its text, next is where the following line starts (after the break).
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

template <class C> Line lineAt(View<C> text, std::size_t begin) {
    std::size_t end = begin;
    while (end < text.size() && !isLineBreak(text[end]))
        ++end;
    std::size_t next = end;
    if (next < text.size())
        next +=
            text[next] == C('\r') && next + 1 < text.size() && text[next + 1] == C('\n') ? 2 : 1;
    return {begin, end, next};
}

enum class LineKind { Blank, Header, Comment, Entry, Other };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    // The section name of a header or the key of an entry, as offsets into the file.
    std::size_t nameBegin = 0;
    std::size_t nameEnd = 0;
    // The entry's value, trimmed.
    std::size_t valueBegin = 0;
    std::size_t valueEnd = 0;
};

template <class C> ParsedLine parseLine(View<C> text, const Line& line) {
    ParsedLine parsed;
    std::size_t i = line.begin;
    while (i < line.end && isBlank(text[i]))
        ++i;
    if (i == line.end)
        return parsed;

    const View<C> rest = text.substr(i, line.end - i);
    auto setName = [&](std::size_t offset, View<C> name) {
        const View<C> trimmed = trimBlanks(name);
        parsed.nameBegin = offset + static_cast<std::size_t>(trimmed.data() - name.data());
        parsed.nameEnd = parsed.nameBegin + trimmed.size();
    };

    if (rest.front() == C('[')) {
        // The name runs to the first "]", or to the end of the line when there is none.
        parsed.kind = LineKind::Header;
        const std::size_t close = rest.find(C(']'), 1);
        const std::size_t length = close == View<C>::npos ? View<C>::npos : close - 1;
        setName(i + 1, rest.substr(1, length));
        return parsed;
    }
    if (rest.front() == C(';')) {
        parsed.kind = LineKind::Comment;
        return parsed;
    }
    const std::size_t equals = rest.find(C('='));
    if (equals == View<C>::npos) {
        parsed.kind = LineKind::Other;
        return parsed;
    }
    parsed.kind = LineKind::Entry;
    setName(i, rest.substr(0, equals));
    std::size_t valueBegin = i + equals + 1;
    std::size_t valueEnd = line.end;
    while (valueBegin < valueEnd && isBlank(text[valueBegin]))
        ++valueBegin;
    while (valueEnd > valueBegin && isBlank(text[valueEnd - 1]))
        --valueEnd;
    parsed.valueBegin = valueBegin;
    parsed.valueEnd = valueEnd;
    return parsed;
}

template <class C> View<C> nameOf(View<C> text, const ParsedLine& parsed) {
    return text.substr(parsed.nameBegin, parsed.nameEnd - parsed.nameBegin);
}

// Where a key stands in the first section of its name: only that section is searched.
struct EntrySearch {
    bool sectionFound = false;
    Line last{};                     // the header or last entry of that section, where a key goes
    std::optional<ParsedLine> entry; // the key's own line, when the section has it
};

template <class C> EntrySearch findEntry(View<C> text, View<C> section, View<C> key) {
    EntrySearch search;
    bool inSection = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = lineAt(text, pos);
        pos = line.next;
        const ParsedLine parsed = parseLine(text, line);
        if (parsed.kind == LineKind::Header) {
            if (inSection)
                break;
            if (sameName(nameOf(text, parsed), section)) {
                inSection = search.sectionFound = true;
                search.last = line;
            }
        } else if (inSection && parsed.kind == LineKind::Entry) {
            if (sameName(nameOf(text, parsed), key)) {
                search.entry = parsed;
                break;
            }
            search.last = line;
        }
    }
    return search;
}

// An entry's value as a read gives it: one pair of matching outer quotes removed, cut to the
// longest value.
template <class C> Text<C> valueOf(View<C> text, const ParsedLine& parsed) {
    View<C> value = text.substr(parsed.valueBegin, parsed.valueEnd - parsed.valueBegin);
    if (value.size() >= 2 && (value.front() == C('"') || value.front() == C('\'')) &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return Text<C>(value.substr(0, kMaxProfileValueLength));
}

template <class C> std::optional<Text<C>> readValue(View<C> text, View<C> section, View<C> key) {
    const EntrySearch search = findEntry(text, trimBlanks(section), trimBlanks(key));
    if (!search.entry)
        return std::nullopt;
    return valueOf(text, *search.entry);
}

// The line break for added lines: the style of the file's first break, CR LF if it has none.
template <class C> Text<C> lineBreakOf(View<C> text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == C('\n'))
            return Text<C>(1, C('\n'));
        if (text[i] == C('\r'))
            return i + 1 < text.size() && text[i + 1] == C('\n') ? Text<C>{C('\r'), C('\n')}
                                                                 : Text<C>(1, C('\r'));
    }
    return Text<C>{C('\r'), C('\n')};
}

template <class C> Text<C> writeValue(View<C> text, View<C> section, View<C> key, View<C> value) {
    const EntrySearch search = findEntry(text, section, key);
    if (search.entry) {
        // Only the value's own bytes change; the key keeps the file's spelling.
        Text<C> result(text.substr(0, search.entry->valueBegin));
        result += value;
        result += text.substr(search.entry->valueEnd);
        return result;
    }

    const Text<C> eol = lineBreakOf(text);
    Text<C> entry(key);
    entry += C('=');
    entry += value;
    entry += eol;
    Text<C> result(text);
    if (search.sectionFound) {
        if (search.last.next == search.last.end) {
            // The line to follow is the last one and has no break.
            result += eol;
            result += entry;
        } else {
            result.insert(search.last.next, entry);
        }
        return result;
    }
    if (!result.empty() && !isLineBreak(result.back()))
        result += eol;
    result += C('[');
    result += section;
    result += C(']');
    result += eol;
    result += entry;
    return result;
}

// A name as sameName compares it, for a set of names.
template <class C> Text<C> folded(View<C> name) {
    Text<C> result(name);
    for (C& c : result)
        c = foldAscii(c);
    return result;
}

// Every section in the order of its first header, each once.
template <class C> std::vector<Text<C>> sectionNames(View<C> text) {
    std::vector<Text<C>> names;
    std::unordered_set<Text<C>> seen;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = lineAt(text, pos);
        pos = line.next;
        const ParsedLine parsed = parseLine(text, line);
        if (parsed.kind != LineKind::Header)
            continue;
        const View<C> name = nameOf(text, parsed);
        if (seen.insert(folded(name)).second)
            names.emplace_back(name);
    }
    return names;
}

template <class C> struct Section {
    Text<C> name;
    std::vector<std::pair<Text<C>, Text<C>>> entries;
};

// The first section of each name with its entries, in one pass.
template <class C> std::vector<Section<C>> sectionsOf(View<C> text) {
    std::vector<Section<C>> sections;
    std::unordered_set<Text<C>> seen;
    bool reading = false; // in the first section of its name
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = lineAt(text, pos);
        pos = line.next;
        const ParsedLine parsed = parseLine(text, line);
        if (parsed.kind == LineKind::Header) {
            const View<C> name = nameOf(text, parsed);
            reading = seen.insert(folded(name)).second;
            if (reading)
                sections.push_back({Text<C>(name), {}});
        } else if (reading && parsed.kind == LineKind::Entry) {
            sections.back().entries.emplace_back(nameOf(text, parsed), valueOf(text, parsed));
        }
    }
    return sections;
}

// The text without the sections of that name, or without the first of them: each from its
// header up to the next header.
template <class C> Text<C> withoutSection(View<C> text, View<C> section, bool firstOnly) {
    Text<C> result;
    result.reserve(text.size());
    bool removing = false;
    bool removedOne = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const Line line = lineAt(text, pos);
        pos = line.next;
        const ParsedLine parsed = parseLine(text, line);
        if (parsed.kind == LineKind::Header) {
            removing = sameName(nameOf(text, parsed), section) && !(firstOnly && removedOne);
            removedOne = removedOne || removing;
        }
        if (!removing)
            result += text.substr(line.begin, line.next - line.begin);
    }
    return result;
}

template <class C> bool contains(View<C> text, C c) {
    return text.find(c) != View<C>::npos;
}

template <class C> bool writable(View<C> section, View<C> key, View<C> value) {
    for (const View<C> part : {section, key, value})
        if (contains(part, C('\r')) || contains(part, C('\n')))
            return false;
    if (contains(section, C(']')) || contains(key, C('=')))
        return false;
    return key.empty() || (key.front() != C(';') && key.front() != C('['));
}

// UTF-16LE files. Windows-1252 characters 80-9F that differ from Latin-1; the five it leaves
// undefined map to the same code points, as Windows does.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t fromAnsi(char byte) {
    return static_cast<char16_t>(windows1252ToUnicode(byte));
}

char toAnsi(char16_t c) {
    return unicodeToWindows1252(c).value_or('?');
}

// The name in Windows-1252; none when a character has no place there, so that no name a read
// is given could match it.
std::optional<std::string> exactAnsi(std::u16string_view units) {
    std::string result;
    result.reserve(units.size());
    for (const char16_t c : units) {
        const std::optional<char> byte = unicodeToWindows1252(c);
        if (!byte)
            return std::nullopt;
        result += *byte;
    }
    return result;
}

std::u16string fromAnsi(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    for (const char c : text)
        result += fromAnsi(c);
    return result;
}

std::string toAnsi(std::u16string_view units) {
    std::string result;
    result.reserve(units.size());
    for (const char16_t c : units)
        result += toAnsi(c);
    return result;
}

// The code units after the mark; an odd last byte is left out.
std::u16string codeUnits(std::string_view file) {
    std::u16string units;
    units.reserve(file.size() / 2);
    for (std::size_t i = 2; i + 1 < file.size(); i += 2)
        units += char16_t(static_cast<unsigned char>(file[i]) |
                          static_cast<unsigned char>(file[i + 1]) << 8);
    return units;
}

std::string utf16File(std::u16string_view units) {
    std::string file = "\xFF\xFE";
    file.reserve(2 + units.size() * 2);
    for (const char16_t unit : units) {
        file += static_cast<char>(unit & 0xFF);
        file += static_cast<char>(unit >> 8);
    }
    return file;
}

} // namespace

char32_t windows1252ToUnicode(char byte) {
    const auto c = static_cast<unsigned char>(byte);
    return c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : char32_t(c);
}

std::optional<char> unicodeToWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c < 0x100))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

bool sameProfileName(std::string_view a, std::string_view b) {
    return sameName(a, b);
}

bool isUtf16Profile(std::string_view file) {
    return file.size() >= 2 && file[0] == '\xFF' && file[1] == '\xFE';
}

std::optional<std::string> readProfileString(std::string_view file, std::string_view section,
                                             std::string_view key) {
    if (!isUtf16Profile(file))
        return readValue(file, section, key);

    const std::u16string units = codeUnits(file);
    const auto value = readValue<char16_t>(units, fromAnsi(section), fromAnsi(key));
    if (!value)
        return std::nullopt;
    return toAnsi(*value);
}

std::optional<std::string> writeProfileString(std::string_view file, std::string_view section,
                                              std::string_view key, std::string_view value) {
    section = trimBlanks(section);
    key = trimBlanks(key);
    if (!writable(section, key, value))
        return std::nullopt;
    if (!isUtf16Profile(file))
        return writeValue(file, section, key, value);

    // Rewriting would drop or shift the odd byte, so such a file is left alone.
    if (file.size() % 2 != 0)
        return std::nullopt;
    const std::u16string units = codeUnits(file);
    return utf16File(
        writeValue<char16_t>(units, fromAnsi(section), fromAnsi(key), fromAnsi(value)));
}

std::vector<std::string> profileSectionNames(std::string_view file) {
    if (!isUtf16Profile(file))
        return sectionNames(file);
    std::vector<std::string> names;
    for (const std::u16string& name : sectionNames<char16_t>(codeUnits(file)))
        names.push_back(toAnsi(name));
    return names;
}

std::optional<std::string> ProfileSection::value(std::string_view key) const {
    key = trimBlanks(key);
    for (const auto& [name, value] : entries)
        if (sameName<char>(name, key))
            return value;
    return std::nullopt;
}

std::vector<ProfileSection> readProfileSections(std::string_view file) {
    std::vector<ProfileSection> sections;
    if (!isUtf16Profile(file)) {
        for (Section<char>& section : sectionsOf(file))
            sections.push_back({std::move(section.name), std::move(section.entries)});
        return sections;
    }
    for (const Section<char16_t>& section : sectionsOf<char16_t>(codeUnits(file))) {
        std::optional<std::string> name = exactAnsi(section.name);
        if (!name)
            continue;
        ProfileSection& read = sections.emplace_back(ProfileSection{std::move(*name), {}});
        for (const auto& [key, value] : section.entries)
            if (std::optional<std::string> ansiKey = exactAnsi(key))
                read.entries.emplace_back(std::move(*ansiKey), toAnsi(value));
    }
    return sections;
}

namespace {

std::optional<std::string> removeSections(std::string_view file, std::string_view section,
                                          bool firstOnly) {
    section = trimBlanks(section);
    if (!isUtf16Profile(file))
        return withoutSection(file, section, firstOnly);
    if (file.size() % 2 != 0)
        return std::nullopt;
    const std::u16string units = codeUnits(file);
    return utf16File(withoutSection<char16_t>(units, fromAnsi(section), firstOnly));
}

} // namespace

std::optional<std::string> removeProfileSection(std::string_view file, std::string_view section) {
    return removeSections(file, section, false);
}

std::optional<std::string> removeFirstProfileSection(std::string_view file,
                                                     std::string_view section) {
    return removeSections(file, section, true);
}

} // namespace velimora
