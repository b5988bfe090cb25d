#pragma once

// Reads and writes single entries of a settings file held as its bytes, the way the Windows
// profile functions do, so that files written by either side read the same on the other.
//
// The text is single-byte Windows-1252 and every byte is kept as it is. A file that starts with
// the UTF-16LE mark FF FE is read and written as UTF-16LE, values converting to and from
// Windows-1252. Section and key names match without regard to ASCII case; blanks (space, tab,
// vertical tab) around names are ignored.
//
// Both functions work on any bytes without throwing, in time linear in the size of the file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velimora {

// The longest value a read returns; longer values are cut to this many characters.
inline constexpr std::size_t kMaxProfileValueLength = 2047;

// Whether the file is read and written as UTF-16LE: it starts with the mark FF FE.
bool isUtf16Profile(std::string_view file);

// The value of key in the first section of that name: trimmed of blanks, one pair of matching
// outer quotes removed. No value when the section or the key is missing.
std::optional<std::string> readProfileString(std::string_view file, std::string_view section,
                                             std::string_view key);

// The file's new bytes with key set to value, written byte for byte. An existing key keeps its
// place and spelling; a new key follows the last entry of the first section of that name; a new
// section goes at the end. All other bytes stay as they are. No result when the entry cannot be
// written so that it reads back: a name or value holding a line break, a section name holding
// "]", a key holding "=" or starting with ";" or "[", or a UTF-16LE file of an odd length.
std::optional<std::string> writeProfileString(std::string_view file, std::string_view section,
                                              std::string_view key, std::string_view value);

// Whether two section or key names are the same name to the file: equal but for ASCII case. The
// names are taken as they are, not trimmed.
bool sameProfileName(std::string_view a, std::string_view b);

// The names of the file's sections in the order they first appear, each once (the first spelling
// of names that match), trimmed of blanks.
std::vector<std::string> profileSectionNames(std::string_view file);

// A section as reads find it: the first section of its name, its entries in the file's order,
// each value as a read gives it.
struct ProfileSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries; // key, value
    // What readProfileString gives for the key in this section.
    std::optional<std::string> value(std::string_view key) const;
};

// The first section of each name, in the order of profileSectionNames, read in one pass: for
// many reads of one file. In a UTF-16LE file a section or key whose name has a character outside
// Windows-1252 is left out, as no read could name it.
std::vector<ProfileSection> readProfileSections(std::string_view file);

// The file's new bytes without any section of that name: each header, its entries and whatever
// else stands before the next header go. No result for a UTF-16LE file of an odd length.
std::optional<std::string> removeProfileSection(std::string_view file, std::string_view section);
// The same for the first section of that name alone, the one reads find: later sections of the
// name stay as they are.
std::optional<std::string> removeFirstProfileSection(std::string_view file,
                                                     std::string_view section);

// The character of a Windows-1252 byte. The five bytes the code page leaves undefined give the
// control characters of the same numbers, as Windows does.
char32_t windows1252ToUnicode(char byte);

// The Windows-1252 byte of a character; none when the code page has no such character.
std::optional<char> unicodeToWindows1252(char32_t c);

} // namespace velimora
