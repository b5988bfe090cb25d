#pragma once

// The correction dialog's form without Qt: its fields as typed, their tab order, what OK reads
// from them and the messages that say which one to put right. The solve and the report are the
// model's (FuelCorrection.h); this hands them numbers.

#include "FuelCorrection.h"
#include "MixCalculation.h"
#include "MixTypes.h"
#include "PercentLimits.h"
#include "Translation.h"

#include <optional>
#include <string>
#include <vector>

namespace velimora {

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
// gives the model's report (correctionReport). A field out of range, a fuel above 100 %, a wanted
// mix with no alcohol, values the limits cut and a fuel that adding cannot correct give a message
// and no lines.
CorrectionOutcome correctFuel(const CorrectionTexts& texts, std::optional<LimitedField> lastEdited,
                              const MixOptions& options, const WeightOptions& weights,
                              const Translation& language = italian());

} // namespace velimora
