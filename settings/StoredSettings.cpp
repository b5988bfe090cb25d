#include "StoredSettings.h"

#include "IniFile.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace velimora {

namespace {

constexpr const char* kInterface = "Interfaccia";
constexpr const char* kLanguage = "Lingua";

InterfaceLanguage languageIn(const IniText& ini) {
    std::string name = ini.readString(kInterface, kLanguage);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name == "en" ? InterfaceLanguage::English : InterfaceLanguage::Italian;
}

// The section that keeps what weighing the mix needs; a file never holds it while all of it is
// at its defaults.
constexpr const char* kWeights = "Pesi";

// Key by key, each with its default; a density at or below 0 or a negative price is no value.
WeightOptions readWeights(const IniText& ini) {
    const WeightOptions d;
    const auto density = [&ini](const char* key, double def) {
        const double value = ini.readFloat(kWeights, key, def);
        return value > 0.0 ? value : def;
    };
    const auto price = [&ini](const char* key, double def) {
        const double value = ini.readFloat(kWeights, key, def);
        return value >= 0.0 ? value : def;
    };
    WeightOptions w;
    w.densities.alcohol = density("Alcool", d.densities.alcohol);
    w.densities.castor = density("Ricino", d.densities.castor);
    w.densities.synthetic = density("Sintetico", d.densities.synthetic);
    w.densities.nitromethane = density("Nitrometano", d.densities.nitromethane);
    w.inReport = ini.readBool(kWeights, "Rapporto", d.inReport);
    const std::int32_t limit = ini.readInteger(kWeights, "MaxNitroPeso", d.maxNitroByWeight);
    w.maxNitroByWeight = limit >= 0 ? limit : d.maxNitroByWeight;
    w.prices.alcohol = price("PrezzoAlcool", d.prices.alcohol);
    w.prices.castor = price("PrezzoRicino", d.prices.castor);
    w.prices.synthetic = price("PrezzoSintetico", d.prices.synthetic);
    w.prices.nitromethane = price("PrezzoNitrometano", d.prices.nitromethane);
    return w;
}

void writeWeights(IniText& ini, const WeightOptions& w) {
    ini.writeFloat(kWeights, "Alcool", w.densities.alcohol);
    ini.writeFloat(kWeights, "Ricino", w.densities.castor);
    ini.writeFloat(kWeights, "Sintetico", w.densities.synthetic);
    ini.writeFloat(kWeights, "Nitrometano", w.densities.nitromethane);
    ini.writeBool(kWeights, "Rapporto", w.inReport);
    ini.writeInteger(kWeights, "MaxNitroPeso", w.maxNitroByWeight);
    ini.writeFloat(kWeights, "PrezzoAlcool", w.prices.alcohol);
    ini.writeFloat(kWeights, "PrezzoRicino", w.prices.castor);
    ini.writeFloat(kWeights, "PrezzoSintetico", w.prices.synthetic);
    ini.writeFloat(kWeights, "PrezzoNitrometano", w.prices.nitromethane);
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
    s.weights = readWeights(ini);
    s.quantity = ini.readInteger("Components", "Qta", d.quantity);
    s.alcoholOil = ini.readFloat("Components", "Olio", d.alcoholOil);
    s.castor = ini.readFloat("Components", "Ricino", d.castor);
    s.synthetic = ini.readFloat("Components", "Sintetico", d.synthetic);
    s.nitromethane = ini.readFloat("Components", "Nitrometano", d.nitromethane);
    s.language = languageIn(ini);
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
        // Written whole once the file would read back something else: a file at the defaults
        // stays as it was, and one holding values no longer wanted is brought back to the
        // defaults too.
        if (readWeights(ini) != s.weights)
            writeWeights(ini, s.weights);
    }
    // Like the placement, the language is kept whatever the save flag says; by the same rule as
    // the weights, a file that never left Italian gets no entry for it.
    if (languageIn(ini) != s.language)
        ini.writeString(kInterface, kLanguage,
                        s.language == InterfaceLanguage::English ? "en" : "it");
}

} // namespace velimora
