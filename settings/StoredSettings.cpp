#include "StoredSettings.h"

#include "IniFile.h"
#include "IniValues.h"
#include "MixWeights.h"
#include "Units.h"

#include <cstdint>

namespace velimora {

namespace {

constexpr const char* kInterface = "Interfaccia";
constexpr const char* kLanguage = "Lingua";

std::string languageIn(const IniText& ini, const LanguageRule& languages) {
    return languages.languageOf(ini.readString(kInterface, kLanguage));
}

// The section that keeps what weighing the mix needs; a file never holds it while all of it is
// at its defaults.
constexpr const char* kWeights = "Pesi";

// A density or a price as the file holds it, with a point or a comma whatever the locale: the
// section is written with the locale's separator, and the same file may be read under another
// (a start from a terminal, then one from the desktop's menu).
double readFigure(const IniText& ini, const char* key, double def) {
    return parseIniFloatAnySeparator(ini.readString(kWeights, key), def);
}

// Key by key, each with its default; a density or a price the options page would refuse is no
// value (the model's ranges).
WeightOptions readWeights(const IniText& ini) {
    const WeightOptions d;
    const auto density = [&ini](const char* key, double def) {
        const double value = readFigure(ini, key, def);
        return isDensity(value) ? value : def;
    };
    const auto price = [&ini](const char* key, double def) {
        const double value = readFigure(ini, key, def);
        return isPrice(value) ? value : def;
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

// The whole section, once the file would read back other options than `w`. An entry that already
// reads as its value stays as it stands: one the user never changed keeps its bytes, a figure
// out of range (read as its default) or written with the other separator included.
void writeWeights(IniText& ini, const WeightOptions& w) {
    const WeightOptions inFile = readWeights(ini);
    if (inFile == w)
        return;
    const auto kept = [&ini](const char* key, bool same) {
        return same && !ini.readString(kWeights, key).empty();
    };
    const auto figure = [&](const char* key, double value, double read) {
        if (!kept(key, value == read))
            ini.writeFloat(kWeights, key, value);
    };
    figure("Alcool", w.densities.alcohol, inFile.densities.alcohol);
    figure("Ricino", w.densities.castor, inFile.densities.castor);
    figure("Sintetico", w.densities.synthetic, inFile.densities.synthetic);
    figure("Nitrometano", w.densities.nitromethane, inFile.densities.nitromethane);
    if (!kept("Rapporto", w.inReport == inFile.inReport))
        ini.writeBool(kWeights, "Rapporto", w.inReport);
    if (!kept("MaxNitroPeso", w.maxNitroByWeight == inFile.maxNitroByWeight))
        ini.writeInteger(kWeights, "MaxNitroPeso", w.maxNitroByWeight);
    figure("PrezzoAlcool", w.prices.alcohol, inFile.prices.alcohol);
    figure("PrezzoRicino", w.prices.castor, inFile.prices.castor);
    figure("PrezzoSintetico", w.prices.synthetic, inFile.prices.synthetic);
    figure("PrezzoNitrometano", w.prices.nitromethane, inFile.prices.nitromethane);
}

// The units quantities are typed in; no section while they are millilitres, and a system the file
// does not name reads as millilitres.
constexpr const char* kUnits = "Unita";
constexpr const char* kSystem = "Sistema";

UnitSystem readUnits(const IniText& ini) {
    return unitsOfKey(ini.readString(kUnits, kSystem)).value_or(UnitSystem::Millilitres);
}

void writeUnits(IniText& ini, UnitSystem units) {
    if (readUnits(ini) == units)
        return;
    if (units == UnitSystem::Millilitres)
        ini.removeSection(kUnits);
    else
        ini.writeString(kUnits, kSystem, unitsKey(units));
}

} // namespace

StoredSettings readStoredSettings(const IniFile& file, QSize screen,
                                  const LanguageRule& languages) {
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
    s.options.units = readUnits(ini);
    s.weights = readWeights(ini);
    s.quantity = ini.readInteger("Components", "Qta", d.quantity);
    s.alcoholOil = ini.readFloat("Components", "Olio", d.alcoholOil);
    s.castor = ini.readFloat("Components", "Ricino", d.castor);
    s.synthetic = ini.readFloat("Components", "Sintetico", d.synthetic);
    s.nitromethane = ini.readFloat("Components", "Nitrometano", d.nitromethane);
    s.language = languageIn(ini, languages);
    return s;
}

void writeStoredSettings(IniFile& file, const StoredSettings& s, const LanguageRule& languages) {
    file.update([&](IniText& ini) { writeStoredSettings(ini, s, languages); });
}

void writeStoredSettings(IniText& ini, const StoredSettings& s, const LanguageRule& languages) {
    if (s.positionKnown) {
        ini.writeInteger("Form", "Top", s.top);
        ini.writeInteger("Form", "Left", s.left);
    }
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
        // Written once the file would read back something else: a file at the defaults stays as
        // it was, and one holding values no longer wanted is brought back to the defaults too.
        writeWeights(ini, s.weights);
        // By the same rule: a file that never left millilitres gets no section for them.
        writeUnits(ini, s.options.units);
    }
    // Like the placement, the language is kept whatever the save flag says; by the same rule as
    // the weights, a file that never left the system's language gets no entry for it.
    if (languageIn(ini, languages) != s.language)
        ini.writeString(kInterface, kLanguage, s.language);
}

} // namespace velimora
