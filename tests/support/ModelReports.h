#pragma once

// What the model writes, for the suites above it: the form's and the window's tests compare
// their pages with these, so each expected report line is written once, in the model's tests.

#include "Conversions.h"
#include "FuelCorrection.h"
#include "MixCalculation.h"
#include "MixWeights.h"
#include "UnitReport.h"
#include "Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velimora::testing {

// "Calcola"'s lines for the quantity as typed and the four percentages, the weights after them
// when the options ask for them.
inline std::vector<ReportLine> modelCalculation(std::string_view quantity,
                                                const PercentValues& percents,
                                                const WeightOptions& weights = {}) {
    const MixInputs inputs = capturedInputs(toWholeNumber(trimControls(quantity)), percents);
    std::vector<ReportLine> lines = calculationReport(inputs, quantity);
    if (weights.inReport) {
        const auto q = static_cast<float>(toDecimalNumber(quantity));
        for (ReportLine& line :
             calculationWeightLines(inputs, q, computeAmounts(inputs, q), weights))
            lines.push_back(std::move(line));
    }
    return lines;
}

// "Calcola"'s lines for `hundredths` of a litre or gallon, in `language`.
inline std::vector<ReportLine> modelUnitCalculation(UnitSystem units, std::int32_t hundredths,
                                                    const PercentValues& percents,
                                                    const Translation& language = italian()) {
    const double ml = millilitresOf(units, hundredths);
    const MixInputs inputs = capturedInputs(stepsOf(UnitSystem::Millilitres, ml), percents);
    return unitReportLines(inputs, units, hundredths, language);
}

// The lines of a correction the model solves.
inline std::vector<ReportLine> modelCorrection(const CorrectionRequest& request,
                                               const WeightOptions& weights = {}) {
    return correctionReport(request, solveCorrection(request, weights.densities), weights);
}

// A correction asked for: the fuel's percentages and the wanted ones, no quantity for all of it.
inline CorrectionRequest correctionOf(std::int32_t fuelMl, double castor, double synthetic,
                                      double nitro, bool byWeight, int wantedCastor,
                                      int wantedSynthetic, int wantedNitro,
                                      std::optional<std::int32_t> quantity = std::nullopt) {
    return {fuelMl, sharesOf(castor, synthetic, nitro), byWeight,
            LimitedPercents{wantedCastor, wantedSynthetic, wantedNitro}, quantity};
}

inline std::vector<std::string> textsOf(const std::vector<ReportLine>& lines) {
    std::vector<std::string> texts;
    for (const ReportLine& line : lines)
        texts.push_back(line.text);
    return texts;
}

} // namespace velimora::testing
