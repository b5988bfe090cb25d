#pragma once

#include "MixTypes.h"
#include "Translation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velimora {

// The quantity a capture stores, from the quantity field's four positions: none for a blank text,
// when the capture changes nothing and reads no percentage field. A text that is no whole number
// throws ConvertError "'<trimmed text>' is not a valid integer value".
std::optional<std::int32_t> capturedQuantity(std::string_view quantityText);

// The inputs a capture stores: the quantity and the four fields' values in single precision.
MixInputs capturedInputs(std::int32_t quantity, const PercentValues& percents);

// The five amounts for quantity q. Each is its formula evaluated in double over the stored
// single-precision values, then rounded once to single precision. Throws DivisionByZero when a
// divisor is zero (only reachable from out-of-range values typed into a focused field).
MixAmounts computeAmounts(const MixInputs& inputs, float q);

// One line of the report with the attributes the page gives it: its size in points, the
// underline added to the page's style in force or taken from it (the rest of that style stays),
// and whether it is a warning.
struct ReportLine {
    std::string text;
    int fontSize = 10;
    bool underlined = false;
    bool warning = false; // in the page's warning colour
    bool operator==(const ReportLine&) const = default;
};

// The report of the amounts: a 12-point underlined header, then 10-point lines: the
// percentLines, then the amountLines.
std::vector<ReportLine> reportLines(const MixInputs& inputs, const MixAmounts& amounts,
                                    const Translation& language = italian());

// The header's oil percentage: castor and synthetic together, whole.
std::string oilPercentText(const MixInputs& inputs);
// The report's lines after its header: each percentage asked for.
std::vector<ReportLine> percentLines(const MixInputs& inputs,
                                     const Translation& language = italian());
// The millilitres to pour, after an empty line, and the empty line that ends the report.
std::vector<ReportLine> amountLines(const MixInputs& inputs, const MixAmounts& amounts,
                                    const Translation& language = italian());

// What the calculate command appends once it has captured the inputs: the quantity field's
// untrimmed text converted to q, the amounts and their report. Throws ConvertError
// "'<text>' is not a valid floating point value" for a text that holds no number, and
// DivisionByZero as computeAmounts does.
std::vector<ReportLine> calculationReport(const MixInputs& inputs, std::string_view quantityText,
                                          const Translation& language = italian());

} // namespace velimora
