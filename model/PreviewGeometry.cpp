#include "PreviewGeometry.h"

#include <cmath>
#include <cstdio>

namespace velimora {

namespace {

int truncated(double value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

TubeBands tubeBands(int tubeTop, const MixInputs& in) {
    const double r = in.castor, s = in.synthetic, n = in.nitromethane;
    // Each top is taken from the one just set, as the bands are stacked upward.
    TubeBands b;
    b.castor.top = truncated(tubeTop + s + n);
    b.castor.height = truncated(r + 1);
    b.synthetic.top = truncated(b.castor.top - s);
    b.synthetic.height = truncated(s + 1);
    b.nitro.top = truncated(b.synthetic.top - n);
    b.nitro.height = truncated(n + 1);
    return b;
}

std::string quantityCaption(const MixInputs& inputs) {
    return "ml " + std::to_string(inputs.quantity);
}

std::string oilTotalText(const MixInputs& inputs) {
    return "ml " + formatGeneral(static_cast<double>(inputs.castor) + inputs.synthetic) +
           " di Olio totale";
}

std::string formatGeneral(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    return text == "-0" ? "0" : text;
}

} // namespace velimora
