#pragma once

// The report in litres or gallons: the quantity as typed in its unit with its millilitres in
// brackets, and in gallons each amount in fluid ounces of the same system with its millilitres.

#include "MixCalculation.h"
#include "MixTypes.h"
#include "Translation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velimora {

// The unit's short name after a quantity: "l", "gal US", "gal imp."; "ml" for millilitres.
std::string unitSymbol(UnitSystem units, const Translation& language = italian());
// The fluid ounce of a gallon system: "fl oz US", "fl oz imp."; "ml" for the others.
std::string smallUnitSymbol(UnitSystem units, const Translation& language = italian());
// The unit's name in a sentence: "millilitri", "litri", "galloni US", "galloni imperiali".
std::string unitName(UnitSystem units, const Translation& language = italian());

// The amounts of a mix of `ml` millilitres, each its formula in double, unrounded.
struct ExactAmounts {
    double alcohol = 0;
    double castor = 0;
    double synthetic = 0;
    double nitromethane = 0;
};
// Throws DivisionByZero as computeAmounts does.
ExactAmounts exactAmounts(const MixInputs& inputs, double ml);

// "Calcola"'s report for `steps` of `units` (see Units.h): in millilitres, reportLines for that
// many; in litres the header in litres and the amounts in millilitres, as for the same
// millilitres; in gallons each amount in fluid ounces, "%7.2f", with its millilitres, "%.1f".
// Throws DivisionByZero as computeAmounts does.
std::vector<ReportLine> unitReportLines(const MixInputs& inputs, UnitSystem units,
                                        std::int32_t steps,
                                        const Translation& language = italian());

// `ml` in the fluid ounces of a gallon system, as the report prints them: "%7.2f".
std::string ouncesText(double ml, UnitSystem units);

} // namespace velimora
