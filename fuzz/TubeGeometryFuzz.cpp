// The test tube's bands and the texts beside it, for any inputs: the bytes are the tube's top,
// the quantity and the four percentages, any bit pattern. The bands stay within 2^24 pixels;
// for percentages a user can type they stack exactly.

#include "FuzzSupport.h"
#include "PreviewGeometry.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using namespace velimora;

namespace {

constexpr int kFarOff = 1 << 24;

bool isTypedPercent(float value) {
    return value >= 0 && value <= 99 && value == std::trunc(value);
}

void checkWithinReach(const BandSpan& band) {
    FUZZ_CHECK(band.top >= -kFarOff && band.top <= kFarOff);
    FUZZ_CHECK(band.height >= -kFarOff && band.height <= kFarOff);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto tubeTop = fuzz::rawValue<std::int32_t>(bytes);
    MixInputs inputs;
    inputs.quantity = fuzz::rawValue<std::int32_t>(bytes);
    inputs.alcoholOil = fuzz::rawValue<float>(bytes);
    inputs.castor = fuzz::rawValue<float>(bytes);
    inputs.synthetic = fuzz::rawValue<float>(bytes);
    inputs.nitromethane = fuzz::rawValue<float>(bytes);

    const TubeBands bands = tubeBands(tubeTop, inputs);
    for (const BandSpan& band : {bands.castor, bands.synthetic, bands.nitro})
        checkWithinReach(band);

    if (tubeTop >= 0 && tubeTop <= 10000 && isTypedPercent(inputs.castor) &&
        isTypedPercent(inputs.synthetic) && isTypedPercent(inputs.nitromethane)) {
        const int r = static_cast<int>(inputs.castor), s = static_cast<int>(inputs.synthetic),
                  n = static_cast<int>(inputs.nitromethane);
        FUZZ_CHECK(bands.nitro == (BandSpan{tubeTop, n + 1}));
        FUZZ_CHECK(bands.synthetic == (BandSpan{tubeTop + n, s + 1}));
        FUZZ_CHECK(bands.castor == (BandSpan{tubeTop + n + s, r + 1}));
    }

    FUZZ_CHECK(quantityCaption(inputs) == "ml " + std::to_string(inputs.quantity));
    const std::string oil = oilTotalText(inputs);
    FUZZ_CHECK(oil.substr(0, 3) == "ml " && oil.find(',') == std::string::npos);
    return 0;
}
