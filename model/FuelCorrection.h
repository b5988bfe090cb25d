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

// The correction dialog's fields as typed.
struct CorrectionTexts {
    std::string fuelMl;
    std::string fuelCastor;
    std::string fuelSynthetic;
    std::string fuelNitro;
    bool byWeight = false; // the fuel's percentages are by weight
    std::string wantedCastor;
    std::string wantedSynthetic;
    std::string wantedNitro;
    std::string quantity; // empty: all of the fuel on hand
    bool operator==(const CorrectionTexts&) const = default;
};

// The fields, in their tab order.
enum class CorrectionField {
    FuelMl,
    FuelCastor,
    FuelSynthetic,
    FuelNitro,
    WantedCastor,
    WantedSynthetic,
    WantedNitro,
    Quantity,
};

// What OK in the correction dialog comes to: the report's lines, or why there are none, with
// the field to put right. When the limits cut the wanted mix, `limitedWanted` holds what they
// left, for the fields to show.
struct CorrectionOutcome {
    std::vector<ReportLine> lines;
    std::string message;
    std::optional<CorrectionField> field;
    std::optional<LimitedPercents> limitedWanted;
};

// Reads the fields, holds the wanted mix within the options' maxima as the main window's fields
// are held (the oil field edited last is the one cut; without one, the synthetic), solves, and
// writes the report: a 12-point underlined header, the millilitres to pour, the total, an empty
// line, and the weights when the weight options ask for them. A field out of range, a fuel above
// 100 %, a wanted mix with no alcohol, values the limits cut and a fuel that adding cannot correct
// give a message and no lines.
CorrectionOutcome correctFuel(const CorrectionTexts& texts, std::optional<LimitedField> lastEdited,
                              const MixOptions& options, const WeightOptions& weights,
                              const Translation& language = italian());

} // namespace velimora
