#include "PreviewGeometry.h"

#include <cmath>
#include <cstdio>

namespace velimora {

namespace {

int Truncate(double value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

PreviewBands ComputeBands(int tubeTop, const TMixInputs& in) {
    const double r = in.Ricino, s = in.Sintetico, n = in.Nitrometano;
    // Each top is taken from the one just set, as the bands are stacked upward.
    PreviewBands b;
    b.ricino.top = Truncate(tubeTop + s + n);
    b.ricino.height = Truncate(r + 1);
    b.sintetico.top = Truncate(b.ricino.top - s);
    b.sintetico.height = Truncate(s + 1);
    b.nitrometano.top = Truncate(b.sintetico.top - n);
    b.nitrometano.height = Truncate(n + 1);
    return b;
}

std::string QuantityCaption(const TMixInputs& inputs) {
    return "ml " + std::to_string(inputs.Qta);
}

std::string OilTotalText(const TMixInputs& inputs) {
    return "ml " + FormatGeneral(static_cast<double>(inputs.Ricino) + inputs.Sintetico) +
           " di Olio totale";
}

std::string FormatGeneral(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    return text == "-0" ? "0" : text;
}

} // namespace velimora
