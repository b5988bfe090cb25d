/*
 * Turns the text of an entry into a bool, integer or double and back. A parser takes the text only
 * if it can use all of it: leftovers, or a number too large for the type, give the caller's
 * default instead of a partial result. Bools go through the integer parser. Floats are reduced to
 * plain digits and a power of ten before the conversion, so only the separator passed in matters
 * and the program's locale plays no part.
 */
#include "IniValues.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace velimora {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string_view takeDigits(std::string_view text, std::size_t& i) {
    const std::size_t begin = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return text.substr(begin, i - begin);
}

} // namespace

// Spaces are skipped in front but not behind, so "12 " gives the default. A prefix selects hex:
// "$1F", "x1F" and "0x1F" are all 31. A sign is taken only before decimal digits, so "-$1F" gives
// the default too.
std::int32_t parseIniInteger(std::string_view text, std::int32_t def) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        return def;

    bool hex = false;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
        hex = true;
        i += 1;
    } else if (text[i] == '0' && i + 1 < text.size() &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (hex) {
        if (i == text.size())
            return def;
        std::uint32_t value = 0;
        for (; i < text.size(); ++i) {
            const int digit = hexDigit(text[i]);
            // Tested before the multiplication: from 0x10000000 on, another digit would push bits
            // out of the 32. Leading zeros cost nothing, so the text may be longer than eight
            // digits.
            if (digit < 0 || value >= 0x10000000u)
                return def;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // Eight hex digits are a bit pattern: 80000000 and above read as negative.
        return static_cast<std::int32_t>(value);
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    if (i == text.size())
        return def;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return def;
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is.
        // The limit is one above the largest int32 to let -2147483648 through; without a minus,
        // the last return turns it down.
        if (value > 2147483648LL)
            return def;
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return value > 2147483647LL ? def : static_cast<std::int32_t>(value);
}

// Any integer but zero is true, "-1" and "2" included; a word such as "true" is no integer and
// gives the default.
bool parseIniBool(std::string_view text, bool def) {
    return parseIniInteger(text, def ? 1 : 0) != 0;
}

double parseIniFloat(std::string_view text, double def, char decimalSeparator) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::string_view whole = takeDigits(text, i);
    bool separator = false;
    std::string_view fraction;
    if (i < text.size() && text[i] == decimalSeparator) {
        separator = true;
        ++i;
        fraction = takeDigits(text, i);
    }
    // A separator alone counts as a number (zero), a sign alone does not.
    if (whole.empty() && !separator)
        return def;

    int exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        // The exponent's digits may be missing: "1E" and "1E+" both read as 1.
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // Exponent digits stop counting at 500, so any further digit makes the text invalid.
        while (i < text.size() && isDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i != text.size())
        return def;

    std::string digits(whole);
    digits += fraction;
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    const double zero = negative ? -0.0 : 0.0;
    // Zero leaves here whatever its exponent, and keeps its sign: "-0" gives -0.0.
    if (firstSignificant == std::string::npos)
        return zero;
    digits.erase(0, firstSignificant);

    // The separator is dropped and the exponent lowered by the number of fraction digits:
    // "12.50E1" becomes digits 1250 and scale 1 - 2 = -1, so "1250e-1", which is 125.
    const auto scale = static_cast<long long>(exponent) - static_cast<long long>(fraction.size());
    const std::string number = digits + 'e' + std::to_string(scale);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large for a double is no number; too small is zero. But the 15-digit form of the
        // largest doubles rounds up past them ("1.79769313486232E308"): what we wrote reads back.
        const long long magnitude = scale + static_cast<long long>(digits.size()) - 1;
        // The error is the same for too large and too small; the power of ten of the first
        // significant digit tells them apart. "1E400" has 400, "1E-400" has -400.
        if (magnitude <= 0)
            return zero;
        // Comparing as strings works because both sides start at their first significant digit and
        // have the same magnitude. Trailing zeros go first, or "1.797693134862320E308" would count
        // as greater.
        const std::string_view significant(digits.data(), digits.find_last_not_of('0') + 1);
        if (magnitude == 308 && significant <= "179769313486232") {
            const double largest = std::numeric_limits<double>::max();
            return negative ? -largest : largest;
        }
        return def;
    }
    if (error != std::errc() || end != number.data() + number.size())
        return def;
    return negative ? -value : value;
}

double parseIniFloatAnySeparator(std::string_view text, double def) {
    // A text without a comma reads the same with either separator.
    return parseIniFloat(text, def, text.find(',') != std::string_view::npos ? ',' : '.');
}

std::string formatIniBool(bool value) {
    return value ? "1" : "0";
}

std::string formatIniInteger(std::int32_t value) {
    return std::to_string(value);
}

std::string formatIniFloat(double value, char decimalSeparator) {
    // parseIniFloat does not know these words, nor the infinities below, and gives its default for
    // them.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // 18 significant digits, exactly rounded, then rounded half up to 15.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 17);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    std::string digits = std::string(1, text[0]) + std::string(text.substr(2, 17));
    std::string_view exponentText = text.substr(text.find('e') + 1);
    // from_chars does not accept a leading plus.
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // Only the 16th digit decides. 0.1 + 0.2 has the digits 300000000000000044, whose 16th is 0,
    // so it is written as 0.3.
    const bool roundUp = digits[15] >= '5';
    digits.resize(15);
    if (roundUp) {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All fifteen digits were nines and are now zeros. 999999999999999.875 becomes a 1
            // with fourteen zeros, its exponent goes from 14 to 15, and it is written as "1E15".
            digits.insert(digits.begin(), '1');
            digits.resize(15);
            ++exponent;
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    // The value is 0.d1d2... times 10 to the power point.
    const int point = exponent + 1;
    const auto count = static_cast<int>(digits.size());
    std::string result = value < 0 ? "-" : "";
    // Plain notation runs from 0.0001 (point -3) up to fifteen digits before the separator;
    // 0.00001 becomes "1E-5". With digits 125, point 2 gives 12.5, point 5 gives 12500 and point
    // -1 gives 0.0125.
    if (point >= -3 && point <= 15) {
        if (point <= 0) {
            result += '0';
            result += decimalSeparator;
            result.append(static_cast<std::size_t>(-point), '0');
            result += digits;
        } else if (point >= count) {
            result += digits;
            result.append(static_cast<std::size_t>(point - count), '0');
        } else {
            result += digits.substr(0, static_cast<std::size_t>(point));
            result += decimalSeparator;
            result += digits.substr(static_cast<std::size_t>(point));
        }
        return result;
    }
    result += digits[0];
    if (count > 1) {
        result += decimalSeparator;
        result += digits.substr(1);
    }
    result += 'E';
    result += std::to_string(point - 1);
    return result;
}

// Drops the fraction and clamps to the int32 range, because casting a double outside it is
// undefined. The lower bound is a whole unit further out since -2147483648.5 still truncates to a
// value that fits.
std::int32_t truncateToInt32(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0)
        return 2147483647;
    if (value <= -2147483649.0)
        return -2147483647 - 1;
    return static_cast<std::int32_t>(value);
}

} // namespace velimora
