#pragma once

// The mixing sheet: what goes on the page a hobbyist takes to the bench, as text. A painter lays
// it out; nothing here knows about pages or fonts.

#include "MixTypes.h"
#include "Translation.h"
#include "Units.h"

#include <string>
#include <string_view>
#include <vector>

namespace velimora {

// One pour, with a box before it to tick once it is in the jug.
struct SheetStep {
    std::string amount;  // "674.0 ml"; in gallons "92.16 fl oz US"
    std::string what;    // "Alcool"
    std::string weight;  // "533.7 g": only with the weights
    std::string reading; // what the scale reads once it is in: only with the weights
    // In gallons, the amount's millilitres, "2725.5 ml", for a jug marked in them. Initialised,
    // so a step written without it, {amount, what, weight, reading}, leaves it empty.
    std::string millilitres{};
    bool operator==(const SheetStep&) const = default;
};

struct MixingSheet {
    std::string title;
    std::string date;
    std::string mix;         // the quantity (in litres and gallons with its ml) and the percentages
    std::string alcoholNote; // the oil already in the alcohol; empty without
    std::string stepsHeading;
    std::string weightHeading; // the columns' headings: only with the weights
    std::string readingHeading;
    std::vector<SheetStep> steps; // in pour order; none for a mix that cannot be made
    std::string impossible;       // why there are no steps
    std::string nitroShare;       // the nitromethane by weight and the limit
    std::string warning;          // above the limit: drawn as a warning
    std::string cost;             // with a price set
    std::string safetyHeading;
    std::vector<std::string> safety;
    std::string safetySource;
    bool operator==(const MixingSheet&) const = default;
};

// The sheet for `inputs` (their quantity, percentages and oil in the alcohol), dated `date` as the
// caller writes dates. The pours are those of "Calcola"'s report, in its order; with
// `options.inReport` each has its weight and the scale's reading after it. The nitromethane by
// weight and the limit are always there, the cost with any price set.
MixingSheet mixingSheet(const MixInputs& inputs, const WeightOptions& options,
                        std::string_view date, const Translation& language = italian());

// The same for `quantity` as the quantity field holds it, in place of the inputs' millilitres:
// the mix named in its unit with its millilitres, each amount computed for its exact millilitres
// as "Calcola"'s report in that unit gives it (in gallons in the fluid ounces of the same
// system, with their millilitres), and the cost per gallon too in gallons.
MixingSheet mixingSheet(const MixInputs& inputs, UnitQuantity quantity,
                        const WeightOptions& options, std::string_view date,
                        const Translation& language = italian());

} // namespace velimora
