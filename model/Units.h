#pragma once

// Quantities in the unit system the user chose. A quantity is held as a whole number of the
// system's steps: millilitres, or hundredths of a litre or gallon, as the field takes them. The
// factors are exact (1 US gal = 3.785411784 l = 128 US fl oz, 1 Imp gal = 4.54609 l = 160 Imp
// fl oz); only a printed figure is rounded.

#include "MixTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velimora {

// A litre or a gallon takes 0.01 to 99.99 of it, in hundredths.
inline constexpr std::int32_t kLeastHundredths = 1;
inline constexpr std::int32_t kMostHundredths = 9999;

// The largest quantity in millilitres a field of any system takes: 99.99 Imp gal, rounded up.
// Recipes and the settings file keep quantities in millilitres up to it.
inline constexpr std::int32_t kLargestStoredMl = 454564;

// A quantity as its field holds it: `steps` of `units`.
struct UnitQuantity {
    UnitSystem units = UnitSystem::Millilitres;
    std::int32_t steps = 0;
    bool operator==(const UnitQuantity&) const = default;
};

// Whether quantities are typed in hundredths of a large unit.
bool inHundredths(UnitSystem units);

// Millilitres in one litre or gallon (1 for millilitres).
double millilitresPerUnit(UnitSystem units);

// US or Imperial fluid ounces in a gallon; 0 for millilitres and litres, whose amounts are
// reported in millilitres.
int fluidOuncesPerGallon(UnitSystem units);

// The millilitres of `steps` of the system.
double millilitresOf(UnitSystem units, std::int32_t steps);

// The steps nearest to `ml` (halves away from zero), held within 32 bits.
std::int32_t stepsOf(UnitSystem units, double ml);

// The steps as the report and the fields show them: whole millilitres, or the litres or gallons
// with their decimals and no trailing zeros ("12.5", "0.25", "3").
std::string stepsText(UnitSystem units, std::int32_t steps);

// The key the settings file keeps a system under ("l", "usgal", "impgal"; empty for
// millilitres), and the system a key names: none for a key that names none.
std::string_view unitsKey(UnitSystem units);
std::optional<UnitSystem> unitsOfKey(std::string_view key);

} // namespace velimora
