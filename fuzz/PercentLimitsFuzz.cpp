// The percentage limits on any field texts and maxima:
//   castor NUL synthetic NUL nitromethane NUL max oil NUL max nitromethane NUL
//   field changed last (c, s, n, anything else: none)
// Nothing undefined; the fields end within 0..99, within the maxima where those are reachable,
// and only the fields over them are rewritten.

#include "Conversions.h"
#include "FuzzSupport.h"
#include "PercentLimits.h"

#include <cstdint>
#include <optional>
#include <string_view>

using namespace velimora;

namespace {

// What a field holds as a number once read: a text that is no whole number reads as 0.
int readValue(std::string_view text) {
    return parseWholeNumber(text).value_or(0);
}

bool inRange(std::int64_t value) {
    return value >= 0 && value <= kHighestPercent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fuzz::splitFields(data, size, 6);
    MixOptions options;
    options.maxOil = static_cast<std::int32_t>(fuzz::numberIn(fields[3]));
    options.maxNitro = static_cast<std::int32_t>(fuzz::numberIn(fields[4]));
    const char last = fields[5].empty() ? '-' : fields[5].front();
    const std::optional<LimitedField> lastChanged =
        last == 'c'   ? std::optional(LimitedField::Castor)
        : last == 's' ? std::optional(LimitedField::Synthetic)
        : last == 'n' ? std::optional(LimitedField::Nitromethane)
                      : std::nullopt;

    const LimitedPercents read{readValue(fields[0]), readValue(fields[1]), readValue(fields[2])};
    const std::int64_t r = read.castor, s = read.synthetic, n = read.nitromethane;
    const LimitedResult got = applyLimits(read, lastChanged, options);
    const std::int64_t r2 = got.values.castor, s2 = got.values.synthetic,
                       n2 = got.values.nitromethane;

    const bool oilOver = lastChanged && r + s > options.maxOil;
    const bool castorReduced = oilOver && lastChanged == LimitedField::Castor;
    const bool syntheticReduced = oilOver && lastChanged != LimitedField::Castor;
    FUZZ_CHECK(got.castorRewritten == castorReduced);
    FUZZ_CHECK(got.syntheticRewritten == syntheticReduced);
    FUZZ_CHECK(castorReduced ? inRange(r2) : r2 == r);
    FUZZ_CHECK(syntheticReduced ? inRange(s2) : s2 == s);
    if (oilOver) {
        const std::int64_t room = options.maxOil - (castorReduced ? s : r);
        if (inRange(room))
            FUZZ_CHECK(r2 + s2 <= options.maxOil);
    }
    const bool nitroOver = n > options.maxNitro;
    FUZZ_CHECK(got.nitromethaneRewritten == nitroOver);
    if (nitroOver) {
        FUZZ_CHECK(inRange(n2));
        if (inRange(options.maxNitro))
            FUZZ_CHECK(n2 == options.maxNitro);
    } else {
        FUZZ_CHECK(n2 == n);
    }
    return 0;
}
