#pragma once

#include <cstdint>

namespace velimora {

// The inputs as last captured from the fields. Percentages are whole numbers.
struct MixInputs {
    std::int32_t quantity = 0; // millilitres of finished mix
    float alcoholOil = 0.0f;   // % of oil already in the alcohol bought
    float castor = 0.0f;       // % castor oil wanted
    float synthetic = 0.0f;    // % synthetic oil wanted
    float nitromethane = 0.0f; // % nitromethane wanted
};

// The largest quantity the quantity field's four digits show, and the highest value of the
// oil-in-alcohol field; the lowest of both is 0.
inline constexpr std::int32_t kLargestQuantity = 9999;
inline constexpr int kHighestAlcoholOil = 15;

// The four percentage fields' whole-number values, as the fields read them.
struct PercentValues {
    int alcoholOil = 0;
    int castor = 0;
    int synthetic = 0;
    int nitromethane = 0;
    bool operator==(const PercentValues&) const = default;
};

// One figure for each of the four components: a density in g/ml, or a price in € per litre.
struct ComponentValues {
    double alcohol = 0;
    double castor = 0;
    double synthetic = 0;
    double nitromethane = 0;

    bool operator==(const ComponentValues&) const = default;
};

// Densities in g/ml at 20 °C: methanol 0.7918 and nitromethane 1.1371 (CRC Handbook of Chemistry
// and Physics), castor oil 0.961 (Sigma-Aldrich's handbook). Synthetic oils for glow fuel are
// mostly polyalkylene glycols, close to 1 but different from brand to brand: 0.99 is a typical
// figure, and the user sets the one on the can.
inline constexpr ComponentValues kDefaultDensities{0.7918, 0.961, 0.99, 1.1371};

// The options of the mix by weight, beside MixOptions and edited with them: the densities,
// whether the report adds the weights, the legal limit on nitromethane by weight, and the prices
// for the cost of a batch.
struct WeightOptions {
    bool inReport = false; // add the weights to "Calcola"'s report
    ComponentValues densities = kDefaultDensities;
    std::int32_t maxNitroByWeight = 16; // % by weight; 0 or less checks nothing
    ComponentValues prices;             // € per litre; 0 counts nothing

    bool operator==(const WeightOptions&) const = default;
};

// The units quantities are typed and reported in: millilitres, or a large unit (litres, US or
// Imperial gallons) typed with up to two decimals.
enum class UnitSystem { Millilitres, Litres, UsGallons, ImperialGallons };

// The user's options, edited by the options dialog and kept in the settings file.
struct MixOptions {
    bool saveOnExit = true;     // save options and inputs when the program ends
    bool append = false;        // append reports instead of replacing the page
    std::int32_t maxOil = 20;   // cap on castor + synthetic
    std::int32_t maxNitro = 10; // cap on nitromethane
    UnitSystem units = UnitSystem::Millilitres;

    bool operator==(const MixOptions&) const = default;
};

// Millilitres to pour, in the order they are computed.
struct MixAmounts {
    float mlAlcohol = 0.0f;
    float mlNitromethane = 0.0f;
    float mlSolute = 0.0f; // castor + synthetic still to add; only used for the split
    float mlCastor = 0.0f;
    float mlSynthetic = 0.0f;
};

} // namespace velimora
