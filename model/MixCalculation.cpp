#include "MixCalculation.h"

#include "Conversions.h"
#include "Exceptions.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace velimora {

namespace {

// printf into a std::string; the report's lines are short.
template <typename... Args> std::string Format(const char* format, Args... args) {
    char buffer[160];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer, static_cast<std::size_t>(n < 0 ? 0 : n));
}

// Percentages are whole numbers, so truncation is exact.
int Whole(float percent) {
    return static_cast<int>(std::trunc(percent));
}

// Rounds once to single precision. Adding +0.0 turns a zero that came out negative (a zero
// quantity times a negative share) into the 0.0 a user expects to read.
float Single(double value) {
    return static_cast<float>(value + 0.0);
}

double Divide(double dividend, double divisor) {
    if (divisor == 0.0)
        throw EZeroDivide("Floating point division by zero");
    return dividend / divisor;
}

} // namespace

void CaptureInputs(MixFields& fields, TMixInputs& inputs) {
    const std::string text = fields.QuantityText();
    const std::string_view trimmed = TrimControls(text);
    if (trimmed.empty())
        return;
    inputs.Qta = StrToInt(trimmed);
    inputs.Olio = static_cast<float>(fields.OlioAlcool().Value());
    inputs.Ricino = static_cast<float>(fields.Ricino().Value());
    inputs.Sintetico = static_cast<float>(fields.Sintetico().Value());
    inputs.Nitrometano = static_cast<float>(fields.Nitrometano().Value());
}

TMixAmounts ComputeAmounts(const TMixInputs& inputs, float q) {
    const double R = inputs.Ricino, S = inputs.Sintetico, N = inputs.Nitrometano, O = inputs.Olio;
    const double Q = q;
    // Double holds every product here exactly, so each amount is rounded once to single.
    TMixAmounts a;
    a.MlAlcool = Single(Divide((100.0 - ((R + S) + N)) * Q, 100.0 - O));
    a.MlNitrometano = Single(Divide(N * Q, 100.0));
    a.MlSoluto = Single((Q - a.MlNitrometano) - a.MlAlcool);
    // No oil asked for: no split. Oils that cancel out (a typed negative) leave no defined split.
    if (R != 0.0 || S != 0.0) {
        a.MlRicino = Single(Divide(R * a.MlSoluto, R + S));
        a.MlSintetico = Single(Divide(S * a.MlSoluto, R + S));
    }
    return a;
}

void WriteReport(ResultsPage& page, const TMixInputs& in, const TMixAmounts& a) {
    const std::string header =
        Format("Preparazione di ml %d di miscela", static_cast<int>(in.Qta)) +
        Format(" al %d %% di olio", Whole(in.Ricino + in.Sintetico));
    page.SetSize(12);
    page.SetStyle(page.Style().Include(fsUnderline));
    page.AppendLine(header);

    page.SetSize(10);
    page.SetStyle(page.Style().Exclude(fsUnderline));
    if (in.Ricino != 0.0f)
        page.AppendLine(Format("%4d %% Olio di Ricino", Whole(in.Ricino)));
    if (in.Sintetico != 0.0f)
        page.AppendLine(Format("%4d %% Olio di Sintetico", Whole(in.Sintetico)));
    if (in.Nitrometano != 0.0f)
        page.AppendLine(Format("%4d %% Nitrometano", Whole(in.Nitrometano)));

    std::string alcohol = Format("\n%6.1f ml di Alcool", static_cast<double>(a.MlAlcool));
    if (in.Olio != 0.0f)
        alcohol += Format(" (impuro) al %d %% di Olio già incluso", Whole(in.Olio));
    page.AppendLine(alcohol);
    if (in.Ricino != 0.0f)
        page.AppendLine(Format("%6.1f ml di Olio di Ricino", static_cast<double>(a.MlRicino)));
    if (in.Sintetico != 0.0f)
        page.AppendLine(Format("%6.1f ml di Olio Sintetico", static_cast<double>(a.MlSintetico)));
    if (in.Nitrometano != 0.0f)
        page.AppendLine(Format("%6.1f ml di Nitrometano", static_cast<double>(a.MlNitrometano)));
    page.AppendLine("");
}

void Calculate(MixFields& fields, ResultsPage& page, const TMixOptions& options,
               TMixInputs& inputs) {
    if (!options.Aggiungi)
        page.Clear();
    CaptureInputs(fields, inputs);
    const float q = static_cast<float>(StrToFloat(fields.QuantityText()));
    const TMixAmounts amounts = ComputeAmounts(inputs, q);
    WriteReport(page, inputs, amounts);
}

} // namespace velimora
