// The quantity and percentage text conversions, and the number formats of the report. The whole
// input is read as a field's text; its first bytes are also taken as numbers to format.

#include "Conversions.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "NumberFormat.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using namespace velimora;

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The error's message as the box shows it: what() ends at the first NUL byte of the text.
std::string messageFor(std::string_view text, const char* kind) {
    const std::string message = "'" + std::string(text) + "' is not a valid " + kind + " value";
    return message.c_str();
}

void checkWholeNumber(std::string_view text) {
    const auto parsed = parseWholeNumber(text);
    const auto expected = fuzz::isDecimalInteger(text) ? fuzz::cLibraryInt32(text) : std::nullopt;
    FUZZ_CHECK(parsed == expected);

    try {
        const std::int32_t value = toWholeNumber(text);
        FUZZ_CHECK(parsed && value == *parsed);
    } catch (const ConvertError& error) {
        FUZZ_CHECK(!parsed);
        FUZZ_CHECK(error.what() == messageFor(text, "integer"));
    }
}

// Blanks, an optional sign, digits with at most one '.', an optional exponent, blanks.
bool isDecimalText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::size_t i = 0;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    std::size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ++digits;
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i == text.size() || !isDigit(text[i]))
            return false;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    }
    return i == text.size();
}

// A number read is the one the C library reads, correctly rounded; a number the C library reads
// without leaving the range of double is read.
void checkDecimalNumber(std::string_view text) {
    double value = 0.0;
    try {
        value = toDecimalNumber(text);
    } catch (const ConvertError& error) {
        FUZZ_CHECK(error.what() == messageFor(text, "floating point"));
        if (isDecimalText(text)) {
            const std::string copy(text);
            errno = 0;
            const double expected = std::strtod(copy.c_str(), nullptr);
            FUZZ_CHECK(errno == ERANGE || !std::isfinite(expected) ||
                       (expected != 0.0 && std::fabs(expected) < 1e-300));
        }
        return;
    }
    FUZZ_CHECK(std::isfinite(value));
    FUZZ_CHECK(isDecimalText(text));
    const std::string copy(text);
    FUZZ_CHECK(std::strtod(copy.c_str(), nullptr) == value);
}

void checkFormats(std::string_view bytes) {
    const auto number = fuzz::rawValue<double>(bytes);
    const auto whole = fuzz::rawValue<long long>(bytes);
    const auto width = static_cast<int>(fuzz::rawValue<std::uint8_t>(bytes) % 24);
    const auto decimals = static_cast<int>(fuzz::rawValue<std::uint8_t>(bytes) % 7);

    const std::string wholeText = formatWhole(whole, width);
    FUZZ_CHECK(wholeText.size() >= static_cast<std::size_t>(width));
    FUZZ_CHECK(std::strtoll(wholeText.c_str(), nullptr, 10) == whole);

    const std::string fixed = formatFixed(number, decimals, width);
    FUZZ_CHECK(fixed.size() >= static_cast<std::size_t>(width) && fixed.find('?') == fixed.npos);
    if (std::isfinite(number) && std::fabs(number) < 1e15) {
        const double read = std::strtod(fixed.c_str(), nullptr);
        // Rounded to the decimals, then read back to the nearest double.
        FUZZ_CHECK(std::fabs(read - number) <=
                   0.5 * std::pow(10.0, -decimals) * (1 + 1e-9) + 4e-16 * std::fabs(number));
    }

    const std::string general = formatGeneral(number);
    FUZZ_CHECK(general.find(',') == general.npos);
    // Shown with 15 digits, which round the largest doubles up past them: only shown, not read.
    if (std::isfinite(number) && std::fabs(number) < 1.7976931348623e308) {
        const double read = std::strtod(general.c_str(), nullptr);
        FUZZ_CHECK(std::fabs(read - number) <= 1e-14 * std::fabs(number));
    }

    const long long truncated = truncateToWhole(number);
    if (std::isnan(number))
        FUZZ_CHECK(truncated == 0);
    else if (std::fabs(number) < 9e18)
        FUZZ_CHECK(truncated == static_cast<long long>(std::trunc(number)));
    else
        FUZZ_CHECK((number > 0) == (truncated > 0));

    // What a field was given to read reads back.
    const auto field = fuzz::rawValue<std::int32_t>(bytes);
    FUZZ_CHECK(toWholeNumber(std::to_string(field)) == field);
    if (std::isfinite(number)) {
        char shortest[64];
        const auto written = std::to_chars(shortest, shortest + sizeof shortest, number);
        FUZZ_CHECK(toDecimalNumber(std::string_view(shortest, written.ptr - shortest)) == number);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string_view trimmed = trimControls(text);
    FUZZ_CHECK(trimmed.empty() || (static_cast<unsigned char>(trimmed.front()) > 32 &&
                                   static_cast<unsigned char>(trimmed.back()) > 32));
    checkWholeNumber(text);
    checkDecimalNumber(text);
    checkFormats(text);
    return 0;
}
