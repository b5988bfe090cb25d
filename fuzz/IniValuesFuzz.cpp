// The settings file's value conversions. The whole input is read as a value's text, with either
// decimal separator; its first bytes are also taken as a number to write and read back.

#include "FuzzSupport.h"
#include "IniValues.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

using namespace velimora;

namespace {

// A decimal integer text read by the C library, as a second opinion.
void checkDecimalInteger(std::string_view text) {
    if (!fuzz::isDecimalInteger(text))
        return;
    constexpr std::int32_t kDefault = 12345;
    FUZZ_CHECK(parseIniInteger(text, kDefault) == fuzz::cLibraryInt32(text).value_or(kDefault));
}

// The general form keeps 15 significant digits: what reads back is that close to the value.
void checkFloatRoundTrip(double value, char separator) {
    const std::string text = formatIniFloat(value, separator);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double read = parseIniFloat(text, nan, separator);
    // What either separator reads is what the writer's own reads.
    const double either = parseIniFloatAnySeparator(text, nan);
    FUZZ_CHECK(either == read || (std::isnan(either) && std::isnan(read)));
    if (!std::isfinite(value)) {
        FUZZ_CHECK(std::isnan(read)); // "NAN" and "INF" are no numbers to read
        return;
    }
    FUZZ_CHECK(!std::isnan(read));
    // Read back, the 15 digits round once more to the nearest double, subnormal ones included.
    FUZZ_CHECK(std::fabs(read - value) <=
               1e-14 * std::fabs(value) + std::numeric_limits<double>::denorm_min());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    for (const char separator : {'.', ','}) {
        const double read = parseIniFloat(text, 0.5, separator);
        FUZZ_CHECK(std::isfinite(read));
    }
    // Either separator reads as one of the two would, never as something else.
    const double either = parseIniFloatAnySeparator(text, 0.5);
    FUZZ_CHECK(either == parseIniFloat(text, 0.5, '.') || either == parseIniFloat(text, 0.5, ','));
    (void)parseIniBool(text, true);
    checkDecimalInteger(text);

    std::string_view bytes = text;
    const auto number = fuzz::rawValue<double>(bytes);
    const auto whole = fuzz::rawValue<std::int32_t>(bytes);
    checkFloatRoundTrip(number, '.');
    checkFloatRoundTrip(number, ',');
    FUZZ_CHECK(parseIniInteger(formatIniInteger(whole), 0) == whole);
    FUZZ_CHECK(parseIniBool(formatIniBool(whole & 1), !(whole & 1)) == bool(whole & 1));

    const std::int32_t truncated = truncateToInt32(number);
    if (std::isnan(number))
        FUZZ_CHECK(truncated == 0);
    else if (std::fabs(number) < 2147483648.0)
        FUZZ_CHECK(truncated == static_cast<std::int32_t>(std::trunc(number)));
    else
        FUZZ_CHECK(truncated == (number > 0 ? std::numeric_limits<std::int32_t>::max()
                                            : std::numeric_limits<std::int32_t>::min()));
    return 0;
}
