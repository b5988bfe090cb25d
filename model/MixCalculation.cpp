#include "MixCalculation.h"

#include "Conversions.h"
#include "Exceptions.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace velimora {

namespace {

// printf into a std::string; the report's lines are short.
template <typename... Args> std::string formatted(const char* pattern, Args... args) {
    char buffer[160];
    const int n = std::snprintf(buffer, sizeof buffer, pattern, args...);
    return std::string(buffer, static_cast<std::size_t>(n < 0 ? 0 : n));
}

// Percentages are whole numbers, so truncation is exact.
int whole(float percent) {
    return static_cast<int>(std::trunc(percent));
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
    const std::string header =
        formatted("Preparazione di ml %d di miscela", static_cast<int>(in.quantity)) +
        formatted(" al %d %% di olio", whole(in.castor + in.synthetic));
    page.setFontSize(12);
    page.setFontStyles(page.fontStyles().include(FontStyle::Underline));
    page.appendLine(header);

    page.setFontSize(10);
    page.setFontStyles(page.fontStyles().exclude(FontStyle::Underline));
    if (in.castor != 0.0f)
        page.appendLine(formatted("%4d %% Olio di Ricino", whole(in.castor)));
    if (in.synthetic != 0.0f)
        page.appendLine(formatted("%4d %% Olio di Sintetico", whole(in.synthetic)));
    if (in.nitromethane != 0.0f)
        page.appendLine(formatted("%4d %% Nitrometano", whole(in.nitromethane)));

    std::string alcohol = formatted("\n%6.1f ml di Alcool", static_cast<double>(a.mlAlcohol));
    if (in.alcoholOil != 0.0f)
        alcohol += formatted(" (impuro) al %d %% di Olio già incluso", whole(in.alcoholOil));
    page.appendLine(alcohol);
    if (in.castor != 0.0f)
        page.appendLine(formatted("%6.1f ml di Olio di Ricino", static_cast<double>(a.mlCastor)));
    if (in.synthetic != 0.0f)
        page.appendLine(
            formatted("%6.1f ml di Olio Sintetico", static_cast<double>(a.mlSynthetic)));
    if (in.nitromethane != 0.0f)
        page.appendLine(
            formatted("%6.1f ml di Nitrometano", static_cast<double>(a.mlNitromethane)));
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
