#include "MixCalculation.h"

#include "Conversions.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <cstdint>
#include <string>
#include <utility>

namespace velimora {

namespace {

// Percentages are whole numbers, so truncation is exact; a value typed far out of range is
// still converted without overflow.
long long whole(float percent) {
    return truncateToWhole(percent);
}

// Rounds once to single precision. Adding +0.0 turns a zero that came out negative (a zero
// quantity times a negative share) into the 0.0 a user expects to read.
float single(double value) {
    return static_cast<float>(value + 0.0);
}

double divide(double dividend, double divisor) {
    if (divisor == 0.0)
        throw DivisionByZero("Floating point division by zero");
    return dividend / divisor;
}

} // namespace

std::optional<std::int32_t> capturedQuantity(std::string_view quantityText) {
    const std::string_view trimmed = trimControls(quantityText);
    if (trimmed.empty())
        return std::nullopt;
    return toWholeNumber(trimmed);
}

MixInputs capturedInputs(std::int32_t quantity, const PercentValues& percents) {
    MixInputs inputs;
    inputs.quantity = quantity;
    inputs.alcoholOil = static_cast<float>(percents.alcoholOil);
    inputs.castor = static_cast<float>(percents.castor);
    inputs.synthetic = static_cast<float>(percents.synthetic);
    inputs.nitromethane = static_cast<float>(percents.nitromethane);
    return inputs;
}

MixAmounts computeAmounts(const MixInputs& inputs, float q) {
    const double R = inputs.castor, S = inputs.synthetic, N = inputs.nitromethane,
                 O = inputs.alcoholOil;
    const double Q = q;
    // Double holds every product here exactly, so each amount is rounded once to single.
    MixAmounts a;
    a.mlAlcohol = single(divide((100.0 - ((R + S) + N)) * Q, 100.0 - O));
    a.mlNitromethane = single(divide(N * Q, 100.0));
    a.mlSolute = single((Q - a.mlNitromethane) - a.mlAlcohol);
    // No oil asked for: no split. Oils that cancel out (a typed negative) leave no defined split.
    if (R != 0.0 || S != 0.0) {
        a.mlCastor = single(divide(R * a.mlSolute, R + S));
        a.mlSynthetic = single(divide(S * a.mlSolute, R + S));
    }
    return a;
}

std::string oilPercentText(const MixInputs& in) {
    // The oils' sum is taken in double: two percentages of 32-bit range cannot overflow it.
    return formatWhole(truncateToWhole(double{in.castor} + in.synthetic));
}

std::vector<ReportLine> percentLines(const MixInputs& in, const Translation& language) {
    const auto say = [&language](const char* source, std::initializer_list<std::string_view> args) {
        return fillIn(language.text("velimora::Report", source), args);
    };
    std::vector<ReportLine> lines;
    const auto add = [&lines](std::string text) { lines.push_back({std::move(text), 10, false}); };
    if (in.castor != 0.0f)
        add(say(QT_TRANSLATE_NOOP("velimora::Report", "%1 % Olio di Ricino"),
                {formatWhole(whole(in.castor), 4)}));
    if (in.synthetic != 0.0f)
        add(say(QT_TRANSLATE_NOOP("velimora::Report", "%1 % Olio di Sintetico"),
                {formatWhole(whole(in.synthetic), 4)}));
    if (in.nitromethane != 0.0f)
        add(say(QT_TRANSLATE_NOOP("velimora::Report", "%1 % Nitrometano"),
                {formatWhole(whole(in.nitromethane), 4)}));
    return lines;
}

std::vector<ReportLine> amountLines(const MixInputs& in, const MixAmounts& a,
                                    const Translation& language) {
    const auto say = [&language](const char* source, std::initializer_list<std::string_view> args) {
        return fillIn(language.text("velimora::Report", source), args);
    };
    const auto amount = [](float ml) { return formatFixed(ml, 1, 6); };
    std::vector<ReportLine> lines;
    const auto add = [&lines](std::string text) { lines.push_back({std::move(text), 10, false}); };

    // The empty line before the amounts belongs to the alcohol's line. Appended, not "\n" + ...:
    // g++ 12 at -O3 reports a false overlap (-Wrestrict) there.
    std::string alcohol = "\n";
    alcohol +=
        in.alcoholOil != 0.0f
            ? say(QT_TRANSLATE_NOOP("velimora::Report",
                                    "%1 ml di Alcool (impuro) al %2 % di Olio già incluso"),
                  {amount(a.mlAlcohol), formatWhole(whole(in.alcoholOil))})
            : say(QT_TRANSLATE_NOOP("velimora::Report", "%1 ml di Alcool"), {amount(a.mlAlcohol)});
    add(std::move(alcohol));
    if (in.castor != 0.0f)
        add(say(QT_TRANSLATE_NOOP("velimora::Report", "%1 ml di Olio di Ricino"),
                {amount(a.mlCastor)}));
    if (in.synthetic != 0.0f)
        add(say(QT_TRANSLATE_NOOP("velimora::Report", "%1 ml di Olio Sintetico"),
                {amount(a.mlSynthetic)}));
    if (in.nitromethane != 0.0f)
        add(say(QT_TRANSLATE_NOOP("velimora::Report", "%1 ml di Nitrometano"),
                {amount(a.mlNitromethane)}));
    add("");
    return lines;
}

std::vector<ReportLine> reportLines(const MixInputs& in, const MixAmounts& a,
                                    const Translation& language) {
    std::vector<ReportLine> lines{
        {fillIn(
             language.text("velimora::Report",
                           QT_TRANSLATE_NOOP("velimora::Report",
                                             "Preparazione di ml %1 di miscela al %2 % di olio")),
             {formatWhole(in.quantity), oilPercentText(in)}),
         12, true}};
    for (std::vector<ReportLine> part : {percentLines(in, language), amountLines(in, a, language)})
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

std::vector<ReportLine> calculationReport(const MixInputs& inputs, std::string_view quantityText,
                                          const Translation& language) {
    const float q = static_cast<float>(toDecimalNumber(quantityText));
    return reportLines(inputs, computeAmounts(inputs, q), language);
}

} // namespace velimora
