#pragma once

// A settings file held in memory: typed reads and writes of its entries, each with the result one
// call of the Windows profile functions would give on the file. A close reads the file once,
// makes all its writes here and replaces the file once with the result, so the file never holds
// some of a close's entries without the others.

#include "ProfileText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velimora {

class IniText {
public:
    explicit IniText(std::string bytes = {}, char decimalSeparator = '.');

    const std::string& bytes() const { return m_bytes; }

    // The value as a read gives it back; empty when the entry is missing.
    std::string readString(std::string_view section, std::string_view key) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    std::int32_t readInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;
    double readFloat(std::string_view section, std::string_view key, double def) const;

    // An entry that could not be written so that it reads back (a line break in a name, ...)
    // leaves the text as it was and marks it refused. A UTF-16 file of odd length keeps its last
    // byte, which no read sees, at its end.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void writeInteger(std::string_view section, std::string_view key, std::int32_t value);
    void writeFloat(std::string_view section, std::string_view key, double value);

    // The sections' names, each once, in the order they first appear.
    std::vector<std::string> sectionNames() const;
    // The first section of each name with its entries, as reads find them, in one pass over the
    // text: for reading many sections of a large file.
    std::vector<ProfileSection> sections() const;
    // Takes out every section of that name with all it holds; refused as a write is.
    void removeSection(std::string_view section);
    // Takes out the first section of that name, the one reads find; refused as a write is.
    void removeFirstSection(std::string_view section);

    // Whether a write was refused since the text was made.
    bool refused() const { return m_refused; }

private:
    // One change of the bytes, which the profile functions may refuse.
    // `profileChange` takes the text and returns the new one, or none to refuse.
    template <class Change> void change(const Change& profileChange);

    std::string m_bytes;
    char m_decimalSeparator;
    bool m_refused = false;
};

} // namespace velimora
