#include "MixCalculation.h"

#include "Conversions.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <string>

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

void captureInputs(MixFields& fields, MixInputs& inputs) {
    const std::string text = fields.quantityText();
    const std::string_view trimmed = trimControls(text);
    if (trimmed.empty())
        return;
    inputs.quantity = toWholeNumber(trimmed);
    inputs.alcoholOil = static_cast<float>(fields.alcoholOilField().value());
    inputs.castor = static_cast<float>(fields.castorField().value());
    inputs.synthetic = static_cast<float>(fields.syntheticField().value());
    inputs.nitromethane = static_cast<float>(fields.nitroField().value());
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

void writeReport(ResultsPage& page, const MixInputs& in, const MixAmounts& a) {
    const auto amount = [](float ml) { return formatFixed(ml, 1, 6); };
    // The oils' sum is taken in double: two percentages of 32-bit range cannot overflow it.
    const std::string header =
        "Preparazione di ml " + formatWhole(in.quantity) + " di miscela" + " al " +
        formatWhole(truncateToWhole(double{in.castor} + in.synthetic)) + " % di olio";
    page.setFontSize(12);
    page.setFontStyles(page.fontStyles().include(FontStyle::Underline));
    page.appendLine(header);

    page.setFontSize(10);
    page.setFontStyles(page.fontStyles().exclude(FontStyle::Underline));
    if (in.castor != 0.0f)
        page.appendLine(formatWhole(whole(in.castor), 4) + " % Olio di Ricino");
    if (in.synthetic != 0.0f)
        page.appendLine(formatWhole(whole(in.synthetic), 4) + " % Olio di Sintetico");
    if (in.nitromethane != 0.0f)
        page.appendLine(formatWhole(whole(in.nitromethane), 4) + " % Nitrometano");

    // Appended, not "\n" + amount(...): g++ 12 at -O3 reports a false overlap (-Wrestrict) there.
    std::string alcohol = "\n";
    alcohol += amount(a.mlAlcohol);
    alcohol += " ml di Alcool";
    if (in.alcoholOil != 0.0f)
        alcohol += " (impuro) al " + formatWhole(whole(in.alcoholOil)) + " % di Olio già incluso";
    page.appendLine(alcohol);
    if (in.castor != 0.0f)
        page.appendLine(amount(a.mlCastor) + " ml di Olio di Ricino");
    if (in.synthetic != 0.0f)
        page.appendLine(amount(a.mlSynthetic) + " ml di Olio Sintetico");
    if (in.nitromethane != 0.0f)
        page.appendLine(amount(a.mlNitromethane) + " ml di Nitrometano");
    page.appendLine("");
}

void calculate(MixFields& fields, ResultsPage& page, const MixOptions& options, MixInputs& inputs) {
    if (!options.append)
        page.clearPage();
    captureInputs(fields, inputs);
    const float q = static_cast<float>(toDecimalNumber(fields.quantityText()));
    const MixAmounts amounts = computeAmounts(inputs, q);
    writeReport(page, inputs, amounts);
}

} // namespace velimora
