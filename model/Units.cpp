/*
 * Converts between a system's whole steps and millilitres, and between systems and their text
 * forms. Both directions take their factor from factorOf, and inHundredths decides whether a step
 * is a whole unit or a hundredth of one. A system added to the enumeration needs its case in each
 * switch, or it falls through to the millilitre values, and a place in the list of unitsOfKey.
 */
#include "Units.h"

#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace velimora {

namespace {

// Each factor as an exact whole number over a power of ten, so that the millilitres of a
// quantity are one correctly rounded division.
struct ExactFactor {
    std::int64_t numerator; // millilitres per unit times `scale`
    std::int64_t scale;
};

ExactFactor factorOf(UnitSystem units) {
    switch (units) {
    case UnitSystem::Litres:
        return {1000, 1};
    case UnitSystem::UsGallons:
        return {3785411784, 1000000};
    case UnitSystem::ImperialGallons:
        return {454609, 100};
    case UnitSystem::Millilitres:
        break;
    }
    return {1, 1};
}

} // namespace

bool inHundredths(UnitSystem units) {
    return units != UnitSystem::Millilitres;
}

double millilitresPerUnit(UnitSystem units) {
    const ExactFactor f = factorOf(units);
    return static_cast<double>(f.numerator) / static_cast<double>(f.scale);
}

int fluidOuncesPerGallon(UnitSystem units) {
    switch (units) {
    case UnitSystem::UsGallons:
        return 128;
    case UnitSystem::ImperialGallons:
        return 160;
    case UnitSystem::Millilitres:
    case UnitSystem::Litres:
        break;
    }
    return 0;
}

double millilitresOf(UnitSystem units, std::int32_t steps) {
    const ExactFactor f = factorOf(units);
    // The hundredths go into the divisor, which keeps a single division: 250 steps of US gallons
    // are 946352946000 / 100000000 = 9463.52946 ml.
    const std::int64_t scale = inHundredths(units) ? f.scale * 100 : f.scale;
    // |steps| < 2^31 and every numerator < 2^32: the product is exact in 64 bits.
    return static_cast<double>(steps * f.numerator) / static_cast<double>(scale);
}

std::int32_t stepsOf(UnitSystem units, double ml) {
    const double steps = inHundredths(units) ? ml * 100.0 / millilitresPerUnit(units) : ml;
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(steps))
        return 0;
    constexpr double kMost = std::numeric_limits<std::int32_t>::max();
    constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
    // Clamping comes before the cast because an out-of-range conversion is undefined too. 2505 ml
    // in litres is 250.5 steps, which rounds to 251.
    return static_cast<std::int32_t>(std::clamp(std::round(steps), kLeast, kMost));
}

std::string stepsText(UnitSystem units, std::int32_t steps) {
    if (!inHundredths(units))
        return formatWhole(steps);
    // Widened first, as the magnitude of the lowest 32-bit value does not fit in 32 bits.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(steps));
    // The sign is written apart because -50 / 100 is 0 and would lose it; -50 gives "-0.5".
    std::string text = steps < 0 ? "-" : "";
    text += formatWhole(magnitude / 100);
    const auto cents = static_cast<int>(magnitude % 100);
    if (cents != 0) {
        text += '.';
        // The tens digit is written even when zero: 1205 gives "12.05", while 1250 stops at
        // "12.5".
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

std::string_view unitsKey(UnitSystem units) {
    switch (units) {
    case UnitSystem::Litres:
        return "l";
    case UnitSystem::UsGallons:
        return "usgal";
    case UnitSystem::ImperialGallons:
        return "impgal";
    case UnitSystem::Millilitres:
        break;
    }
    return "";
}

std::optional<UnitSystem> unitsOfKey(std::string_view key) {
    // An empty key matches nothing, although it is what unitsKey returns for millilitres; the
    // caller decides what an absent key means.
    for (UnitSystem units : {UnitSystem::Millilitres, UnitSystem::Litres, UnitSystem::UsGallons,
                             UnitSystem::ImperialGallons})
        if (!key.empty() && key == unitsKey(units))
            return units;
    return std::nullopt;
}

} // namespace velimora
