#include "StoredSettings.h"

#include "IniFile.h"

#include <algorithm>
#include <cctype>

namespace velimora {

namespace {

constexpr const char* kInterface = "Interfaccia";
constexpr const char* kLanguage = "Lingua";

InterfaceLanguage languageNamed(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "en" ? InterfaceLanguage::English : InterfaceLanguage::Italian;
}

} // namespace

StoredSettings readStoredSettings(const IniFile& file, QSize screen) {
    const IniText ini = file.read();
    StoredSettings d;
    d.height = screen.height() * 5 / 6;
    d.width = screen.width() * 5 / 6;

    StoredSettings s;
    s.maximized = ini.readBool("Form", "Maximized", d.maximized);
    s.top = ini.readInteger("Form", "Top", d.top);
    s.left = ini.readInteger("Form", "Left", d.left);
    s.height = ini.readInteger("Form", "Height", d.height);
    s.width = ini.readInteger("Form", "Width", d.width);
    s.options.saveOnExit = ini.readBool("Opitons", "Loaded", d.options.saveOnExit);
    s.options.append = ini.readBool("Options", "Aggiungi", d.options.append);
    s.options.maxOil = ini.readInteger("Options", "MaxOlio", d.options.maxOil);
    s.options.maxNitro = ini.readInteger("Options", "MaxNitro", d.options.maxNitro);
    s.quantity = ini.readInteger("Components", "Qta", d.quantity);
    s.alcoholOil = ini.readFloat("Components", "Olio", d.alcoholOil);
    s.castor = ini.readFloat("Components", "Ricino", d.castor);
    s.synthetic = ini.readFloat("Components", "Sintetico", d.synthetic);
    s.nitromethane = ini.readFloat("Components", "Nitrometano", d.nitromethane);
    s.language = languageNamed(ini.readString(kInterface, kLanguage));
    return s;
}

void writeStoredSettings(IniFile& file, const StoredSettings& s) {
    file.update([&](IniText& ini) { writeStoredSettings(ini, s); });
}

void writeStoredSettings(IniText& ini, const StoredSettings& s) {
    ini.writeInteger("Form", "Top", s.top);
    ini.writeInteger("Form", "Left", s.left);
    ini.writeInteger("Form", "Height", s.height);
    ini.writeInteger("Form", "Width", s.width);
    ini.writeBool("Opitons", "Loaded", s.options.saveOnExit);
    ini.writeBool("Form", "Maximized", s.maximized);
    if (s.options.saveOnExit) {
        ini.writeBool("Options", "Aggiungi", s.options.append);
        ini.writeInteger("Options", "MaxOlio", s.options.maxOil);
        ini.writeInteger("Options", "MaxNitro", s.options.maxNitro);
        ini.writeInteger("Components", "Qta", s.quantity);
        ini.writeFloat("Components", "Olio", s.alcoholOil);
        ini.writeFloat("Components", "Ricino", s.castor);
        ini.writeFloat("Components", "Sintetico", s.synthetic);
        ini.writeFloat("Components", "Nitrometano", s.nitromethane);
    }
    // Like the placement, the language is kept whatever the save flag says. A file that never
    // left Italian gets no entry for it.
    if (s.language == InterfaceLanguage::English)
        ini.writeString(kInterface, kLanguage, "en");
    else if (!ini.readString(kInterface, kLanguage).empty())
        ini.writeString(kInterface, kLanguage, "it");
}

} // namespace velimora
