#pragma once

// Fuel on hand: what to add to a mix the user already has (a half-full can, a base bought with
// nitromethane and oil in it) to get the mix they want, by volume as everywhere else. Everything
// added is pure; alcohol means methanol.

#include "MixCalculation.h"
#include "MixTypes.h"
#include "PercentLimits.h"
#include "Translation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velimora {

// The four components, in the order of every share below.
enum class Component { Alcohol, Castor, Synthetic, Nitromethane };

// Per cent of each component, in that order; the alcohol is what the other three leave.
using Shares = std::array<double, 4>;

Shares sharesOf(double castor, double synthetic, double nitromethane);

// Shares by weight, as a label may give them, turned into shares by volume with the densities.
Shares volumeShares(const Shares& byWeight, const ComponentValues& densities);

// What to pour: `fuelUsed` ml of the fuel on hand and `added` ml of each pure component, for
// `total` ml of the wanted mix.
struct Correction {
    double fuelUsed = 0;
    std::array<double, 4> added{};
    double total = 0;
    // Components the fuel holds and the wanted mix has at 0: adding cannot take them out. With
    // no quantity nothing can be done then; with one, none of the fuel on hand can be used.
    std::vector<Component> unreachable;
};

// `fuelMl` of a fuel with shares `fuel` corrected to `wanted`, both by volume, the wanted mix
// with some alcohol. Without a quantity all of the fuel is used: the least volume that holds at
// least as much of each component as the fuel; with one, as much of the fuel as fits in that
// quantity of the wanted mix.
Correction solveCorrection(double fuelMl, const Shares& fuel, const Shares& wanted,
                           std::optional<double> quantity);

// A correction asked for, in numbers: `fuelOnHand` of a fuel with the shares `fuel` (by volume,
// or by weight as a label may give them), to be made into the whole percentages `wanted`; no
// quantity for all of the fuel. The fuel on hand and the quantity are steps of `units` (Units.h):
// whole millilitres, or hundredths of a litre or gallon.
struct CorrectionRequest {
    std::int32_t fuelOnHand = 0;
    Shares fuel{};
    bool byWeight = false;
    LimitedPercents wanted;
    std::optional<std::int32_t> quantity;
    UnitSystem units = UnitSystem::Millilitres;
};

// The fuel's shares by volume: as given, or turned from weight with the densities.
Shares fuelByVolume(const CorrectionRequest& request, const ComponentValues& densities);

// The request solved, the fuel by volume.
Correction solveCorrection(const CorrectionRequest& request, const ComponentValues& densities);

// The report of a solved request: a 12-point underlined header, the millilitres to pour (in
// gallons, fluid ounces with their millilitres), the total, an empty line, and the weights when
// the weight options ask for them.
std::vector<ReportLine> correctionReport(const CorrectionRequest& request,
                                         const Correction& correction, const WeightOptions& weights,
                                         const Translation& language = italian());

// The oils and the nitromethane, one bit each (1, 2, 4; 0 for the alcohol), to pick the one text
// that names a set of them.
int componentBit(Component component);
// A set of oils and nitromethane as a sentence names them ("Olio di Ricino e Nitrometano"), one
// text for each set so a translation can list them as its language does. Never the alcohol: a
// wanted mix always has some.
std::string componentNames(const std::vector<Component>& components, const Translation& language);

} // namespace velimora
