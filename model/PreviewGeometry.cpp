#include "PreviewGeometry.h"

#include "NumberFormat.h"

#include <algorithm>

namespace velimora {

namespace {

// Bands of values typed far out of range lie far off any screen; holding the coordinates within
// this many pixels keeps them, and the widget arithmetic done with them, from overflowing.
constexpr long long kFarOff = 1 << 24;

int truncated(double value) {
    return static_cast<int>(std::clamp(truncateToWhole(value), -kFarOff, kFarOff));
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

std::string quantityCaption(const MixInputs& inputs, const Translation& language) {
    return fillIn(
        language.text("velimora::Preview", QT_TRANSLATE_NOOP("velimora::Preview", "ml %1")),
        {formatWhole(inputs.quantity)});
}

std::string tubeDescription(const MixInputs& inputs, const Translation& language) {
    return fillIn(language.text("velimora::Preview",
                                QT_TRANSLATE_NOOP("velimora::Preview",
                                                  "Grafico delle %: Olio di Ricino %1 %, Olio "
                                                  "Sintetico %2 %, Nitrometano %3 %")),
                  {formatWhole(truncateToWhole(inputs.castor)),
                   formatWhole(truncateToWhole(inputs.synthetic)),
                   formatWhole(truncateToWhole(inputs.nitromethane))});
}

std::string oilTotalText(const MixInputs& inputs, const Translation& language) {
    // A percentage, worded in millilitres as ever.
    return fillIn(language.text("velimora::Preview",
                                QT_TRANSLATE_NOOP("velimora::Preview", "ml %1 di Olio totale")),
                  {formatGeneral(static_cast<double>(inputs.castor) + inputs.synthetic)});
}

} // namespace velimora
