#pragma once

// The mix by weight: the grams of each component poured, the running readings of a scale under
// one tared jug, the blend's density, its nitromethane by weight against the legal limit, and
// the batch's cost.

#include "MixCalculation.h"
#include "MixTypes.h"
#include "Translation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velimora {

// What goes into the jug.
enum class PourKind {
    AlcoholAsBought, // the alcohol bought, with the oil it already holds
    Alcohol,         // pure
    Castor,
    Synthetic,
    Nitromethane,
    FuelOnHand, // a mix the user already has
};

// The value for the component a pour of `kind` is made of, out of anything that has one for each
// of the four (densities, prices, amounts); 0 for a mix the user already has, which is none of
// them. The alcohol as bought takes the alcohol's.
template <class ComponentTable> double componentOf(PourKind kind, const ComponentTable& values) {
    switch (kind) {
    case PourKind::AlcoholAsBought:
    case PourKind::Alcohol:
        return values.alcohol;
    case PourKind::Castor:
        return values.castor;
    case PourKind::Synthetic:
        return values.synthetic;
    case PourKind::Nitromethane:
        return values.nitromethane;
    case PourKind::FuelOnHand:
        break;
    }
    return 0.0;
}

// One pour: its millilitres as computed, what they weigh, the nitromethane they hold and what
// they cost.
struct Pour {
    PourKind kind = PourKind::Alcohol;
    double ml = 0;
    double grams = 0;
    double nitroGrams = 0;
    double cost = 0;       // €
    double alcoholOil = 0; // % of oil in the alcohol as bought, for its line
    bool operator==(const Pour&) const = default;
};

// The batch as a whole.
struct BatchWeight {
    double grams = 0;
    double cost = 0;
    double density = 0;      // g/ml
    double nitroPercent = 0; // % by weight
    double costPerLitre = 0;
};

// The figures the options page takes for a density or a price, the same for the settings file.
// They hold every figure its field took when it held 16 characters typed without an exponent
// (".000000000000001" to "9999999999999999"), so a figure saved then reads the same; beyond them
// the weights of any quantity could overflow to infinity.
inline constexpr double kLeastFigure = 1e-15;
inline constexpr double kGreatestFigure = 1e16;

// A density from kLeastFigure to kGreatestFigure g/ml.
bool isDensity(double value);
// A price of 0, or from kLeastFigure to kGreatestFigure € per litre.
bool isPrice(double value);

// `options` with each density and price that is none of those at its default. Every function
// below weighs with these, so no figure a caller brings makes a weight, a share or a cost
// infinite or no number.
WeightOptions usableWeights(const WeightOptions& options);

// The density of the alcohol as bought: methanol with `alcoholOil` % of oil, the oil weighed at
// the synthetic oil's density.
double alcoholAsBoughtDensity(double alcoholOil, const ComponentValues& densities);

// `ml` of a pure component (or of the alcohol as bought), weighed and priced.
Pour weighPour(PourKind kind, double ml, const WeightOptions& options, double alcoholOil = 0);

// The pours of "Calcola"'s report, alcohol first: one for each component that has a line there.
std::vector<Pour> calculationPours(const MixInputs& inputs, const MixAmounts& amounts,
                                   const WeightOptions& options);

// The pours summed: the density is the grams over `ml`, the nitromethane its grams over the
// batch's.
BatchWeight batchWeight(const std::vector<Pour>& pours, double ml);

// Whether the nitromethane share, as the report shows it (one decimal), is above the limit; a
// limit of 0 or less checks nothing.
bool overNitroLimit(double nitroPercent, int limit);

// Whether any price is set: the cost is given then.
bool anyPrice(const ComponentValues& prices);

// What "Calcola" weighs for `q` ml of `inputs`, whose amounts are `amounts`: the pours and the
// batch they make. A batch of nothing has the density, the nitromethane share and the price per
// litre of a litre of the same mix. Not `possible` when something would be poured below zero.
struct WeighedBatch {
    std::vector<Pour> pours;
    BatchWeight batch;
    bool possible = true;
};
WeighedBatch weighBatch(const MixInputs& inputs, float q, const MixAmounts& amounts,
                        const WeightOptions& options);

// The cost line: the batch's cost and its price per litre, and per gallon in the gallon systems,
// where fuel is bought by the gallon.
std::string costLine(const BatchWeight& batch, UnitSystem units,
                     const Translation& language = italian());

// The lines that follow a report when the weights are asked for: the densities, one line per
// pour, the batch with its density and nitromethane by weight (and a warning above the limit),
// the scale's readings, the cost when `withCost` (per litre, and per gallon when `units` are
// gallons), and an empty line.
std::vector<ReportLine> weightLines(const std::vector<Pour>& pours, const BatchWeight& batch,
                                    bool withCost, const WeightOptions& options,
                                    const Translation& language = italian(),
                                    UnitSystem units = UnitSystem::Millilitres);

// The weight lines after "Calcola"'s report of `amounts`, for quantity q. A mix with an amount
// below 0 has the one line saying it cannot be weighed. The cost line comes with a price above 0.
std::vector<ReportLine> calculationWeightLines(const MixInputs& inputs, float q,
                                               const MixAmounts& amounts,
                                               const WeightOptions& options,
                                               const Translation& language = italian(),
                                               UnitSystem units = UnitSystem::Millilitres);

// What the status line shows while typing, `shown` (the oil total), with the nitromethane by
// weight after it: "... - Nitrometano 2.8 % in peso", and "... - oltre il 16 %" above the limit.
// `shown` alone for a mix that cannot be made.
std::string withWeightNote(std::string_view shown, const MixInputs& inputs,
                           const WeightOptions& options, const Translation& language = italian());

} // namespace velimora
