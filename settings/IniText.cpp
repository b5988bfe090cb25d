/*
 * Typed reads fetch the entry as a string and parse it, and typed writes format the value and hand
 * the string on. Edits all pass through change(), which swaps in the new text whole or keeps the
 * old bytes and raises a flag. Nothing in this code lowers that flag, so a caller can make a run
 * of edits and ask refused() once after the last.
 */
#include "IniText.h"

#include "IniValues.h"
#include "ProfileText.h"

#include <cstdint>
#include <utility>

namespace velimora {

IniText::IniText(std::string bytes, char decimalSeparator)
    : m_bytes(std::move(bytes)), m_decimalSeparator(decimalSeparator) {}

std::string IniText::readString(std::string_view section, std::string_view key) const {
    // A missing entry comes out like an empty one, and the number parsers answer both with the
    // caller's default.
    return readProfileString(m_bytes, section, key).value_or(std::string());
}

bool IniText::readBool(std::string_view section, std::string_view key, bool def) const {
    return parseIniBool(readString(section, key), def);
}

std::int32_t IniText::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t def) const {
    return parseIniInteger(readString(section, key), def);
}

double IniText::readFloat(std::string_view section, std::string_view key, double def) const {
    return parseIniFloat(readString(section, key), def, m_decimalSeparator);
}

template <class Change> void IniText::change(const Change& profileChange) {
    // The profile writer leaves an odd-length UTF-16 file alone: its last byte is no character.
    // Set aside and put back at the end, it stays in the file and out of every read.
    std::string_view text = m_bytes;
    // A string rather than a char: it stays empty for other texts, so appending it at the end
    // changes nothing.
    std::string oddByte;
    if (isUtf16Profile(text) && text.size() % 2 != 0) {
        oddByte = text.back();
        text.remove_suffix(1);
    }
    auto changed = profileChange(text);
    if (!changed) {
        // Later edits still run and may succeed, so the bytes alone do not show that one was lost.
        m_refused = true;
        return;
    }
    m_bytes = std::move(*changed) + oddByte;
}

void IniText::writeString(std::string_view section, std::string_view key, std::string_view value) {
    change([&](std::string_view text) { return writeProfileString(text, section, key, value); });
}

std::vector<std::string> IniText::sectionNames() const {
    return profileSectionNames(m_bytes);
}

std::vector<ProfileSection> IniText::sections() const {
    return readProfileSections(m_bytes);
}

void IniText::removeSection(std::string_view section) {
    change([&](std::string_view text) { return removeProfileSection(text, section); });
}

void IniText::removeFirstSection(std::string_view section) {
    change([&](std::string_view text) { return removeFirstProfileSection(text, section); });
}

void IniText::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, formatIniBool(value));
}

void IniText::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, formatIniInteger(value));
}

void IniText::writeFloat(std::string_view section, std::string_view key, double value) {
    // Takes the separator readFloat parses with: "1.5" read with a comma as separator would give
    // the default.
    writeString(section, key, formatIniFloat(value, m_decimalSeparator));
}

} // namespace velimora
