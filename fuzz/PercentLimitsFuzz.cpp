// The percentage limits on any field texts, field bounds and maxima:
//   castor NUL synthetic NUL nitromethane NUL max oil NUL max nitromethane NUL
//   field changed last (c, s, n, anything else: none) NUL lowest value NUL highest value
// Nothing undefined; where the bounds let them, the fields end within the maxima, and only the
// fields over them are rewritten.

#include "Conversions.h"
#include "FuzzSupport.h"
#include "MemoryFields.h"
#include "PercentLimits.h"

#include <algorithm>
#include <limits>
#include <string>

using namespace velimora;

namespace {

// What a field holds as a number once read: a text that is no whole number reads as the lowest.
std::int64_t readValue(const std::string& text, int lowest) {
    return parseWholeNumber(text).value_or(lowest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzz::splitFields(data, size, 8);
    MixOptions options;
    options.maxOil = static_cast<std::int32_t>(fuzz::numberIn(fields[3]));
    options.maxNitro = static_cast<std::int32_t>(fuzz::numberIn(fields[4]));
    const char last = fields[5].empty() ? '-' : fields[5].front();
    const auto lowest = static_cast<int>(fuzz::numberIn(fields[6]));
    const auto highest = static_cast<int>(fuzz::numberIn(fields[7]));

    MemoryField castor(lowest, highest, std::string(fields[0]));
    MemoryField synthetic(lowest, highest, std::string(fields[1]));
    MemoryField nitro(lowest, highest, std::string(fields[2]));
    PercentField* lastChanged = last == 'c'   ? &castor
                                : last == 's' ? &synthetic
                                : last == 'n' ? &nitro
                                              : nullptr;

    const std::int64_t r = readValue(castor.text, lowest);
    const std::int64_t s = readValue(synthetic.text, lowest);
    const std::int64_t n = readValue(nitro.text, lowest);
    applyLimits(castor, synthetic, nitro, lastChanged, options);

    // Written values are clamped into the bounds, unless both bounds are equal.
    const auto fits = [&](std::int64_t value) {
        return lowest == highest || (value >= lowest && value <= highest);
    };
    const bool oilOver = lastChanged && r + s > options.maxOil;
    const bool castorReduced = oilOver && lastChanged == &castor;
    const bool syntheticReduced = oilOver && lastChanged != &castor;

    const std::int64_t r2 = readValue(castor.text, lowest);
    const std::int64_t s2 = readValue(synthetic.text, lowest);
    const std::int64_t n2 = readValue(nitro.text, lowest);
    FUZZ_CHECK(castorReduced || r2 == r);
    FUZZ_CHECK(syntheticReduced || s2 == s);
    if (oilOver) {
        const std::int64_t room = options.maxOil - (castorReduced ? s : r);
        if (fits(room) && room >= std::numeric_limits<int>::min())
            FUZZ_CHECK(r2 + s2 <= options.maxOil);
        FUZZ_CHECK(castorReduced ? castor.selected : synthetic.selected);
    }
    if (n > options.maxNitro) {
        if (fits(options.maxNitro))
            FUZZ_CHECK(n2 == options.maxNitro);
        FUZZ_CHECK(nitro.selected);
    } else {
        FUZZ_CHECK(n2 == n && !nitro.selected);
    }
    return 0;
}
