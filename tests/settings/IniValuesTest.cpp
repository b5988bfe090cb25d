/*
 * Pins down how the text of a settings entry becomes an integer, a flag or a floating-point
 * number, and how such values become text again. The parse tests hand over a default along with
 * the text and expect it back when the text is refused, so no error is reported in another way.
 * Texts with fractions are tried with a comma and with a point, as the separator is a parameter of
 * both reading and writing. One test sends values through writing and reading to show that the two
 * fit together, and the last covers the cut from a double to a 32-bit integer.
 */
#include "IniValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

using namespace velimora;

// The default 20 is no row's own value, so a 20 means that the text was refused. Hex digits fill
// 32 bits as two's complement: $FFFFFFFF gives -1, while $100000000 needs a 33rd bit and is
// refused. Decimal keeps to the signed range, so 2147483648 is refused although 0x80000000 is
// accepted. A leading zero does not mean octal ("010" is 10), and a sign goes with decimal digits
// but not with a hex prefix.
TEST(ParseIniInteger, AcceptsDecimalAndHexExactlyAsStored) {
    struct Case {
        const char* text;
        int value;
    };
    // clang-format off
    const Case cases[] = {
        {"30", 30}, {"+30", 30}, {"-5", -5}, {"  30", 30}, {"010", 10}, {"0", 0}, {"00", 0},
        {"$1E", 30}, {"0x1E", 30}, {"0X1e", 30}, {"x1E", 30}, {"X1e", 30}, {"  0x1E", 30},
        {"$FFFFFFFF", -1}, {"0x80000000", -2147483647 - 1}, {"$7FFFFFFF", 2147483647},
        {"$000000001", 1},                     // leading zeros are not significant
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"00000000000000000030", 30},
        // Anything else gives the default.
        {"2147483648", 20}, {"-2147483649", 20}, {"$100000000", 20},
        {"99999999999999999999999999", 20}, {"-0x1E", 20}, {"-$1E", 20}, {"+$1E", 20},
        {"", 20}, {"   ", 20}, {"+", 20}, {"-", 20}, {"$", 20}, {"0x", 20}, {"x", 20},
        {"1.0", 20}, {"1e3", 20}, {"1E", 20}, {"true", 20}, {"30 ", 20}, {"\t30", 20},
        {"30;c", 20}, {"30 ;comment", 20}, {"2,5", 20}, {"$1G", 20},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(parseIniInteger(c.text, 20), c.value) << '"' << c.text << '"';
    // The literal is split because "\00" in one piece would be a single NUL. The length 3 carries
    // the NUL into the string; without it the text would end after "3" and read as a valid number.
    EXPECT_EQ(parseIniInteger(std::string("3\0"
                                          "0",
                                          3),
                              20),
              20); // a NUL byte is no digit
}

// Each text is read with both defaults. Two equal results mean that the text decided, as with "2";
// a result that follows the default, as with "yes", means that it was refused.
TEST(ParseIniBool, AnyIntegerButZeroIsTrue) {
    struct Case {
        const char* text;
        bool whenDefaultFalse;
        bool whenDefaultTrue;
    };
    // clang-format off
    const Case cases[] = {
        {"1", true, true}, {"2", true, true}, {"-1", true, true}, {"$10", true, true},
        {"0", false, false}, {"0x0", false, false}, {"00", false, false},
        {"true", false, true}, {"yes", false, true}, {"on", false, true}, {"", false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(parseIniBool(c.text, false), c.whenDefaultFalse) << '"' << c.text << '"';
        EXPECT_EQ(parseIniBool(c.text, true), c.whenDefaultTrue) << '"' << c.text << '"';
    }
}

// A text with the other separator is refused whole and not read up to it: with a point, "2,5"
// gives the default, not 2. An exponent without digits is dropped, so "1E" is 1, but "E5" has no
// number before it and is refused.
TEST(ParseIniFloat, ReadsTheLocaleNotationOnly) {
    struct Case {
        const char* text;
        double comma;  // with "," as the decimal separator
        double period; // with "."
    };
    // -99 is not among the numbers in the table. 0 would not do as the default, since "," and
    // "1E-400" are read as 0.
    const double def = -99;
    const double max = std::numeric_limits<double>::max();
    // clang-format off
    const Case cases[] = {
        {"2,5", 2.5, def}, {"2.5", def, 2.5}, {"-3", -3, -3}, {"+7", 7, 7}, {" 7 ", 7, 7},
        {"1,5E2", 150, def}, {"1.5e-2", def, 0.015}, {"2E+3", 2000, 2000}, {"1E", 1, 1},
        {"1e-", 1, 1}, {",", 0, def}, {",5", 0.5, def}, {"5,", 5, def}, {"-,5", -0.5, def},
        {",E5", 0, def}, {"30", 30, 30}, {"2147483648", 2147483648.0, 2147483648.0},
        {"1E308", 1e308, 1e308}, {"1E-320", 1e-320, 1e-320}, {"1E-400", 0, 0},
        {"123456789012345678901234567890", 123456789012345678901234567890.0,
         123456789012345678901234567890.0},
        // The largest doubles as written: 15 digits that round up past them.
        {"1,79769313486232E308", max, def}, {"-1.79769313486232E308", def, -max},
        {"179769313486232000000E288", max, max},
        // No number: the default, also beyond the range of a double (never an error).
        {"", def, def}, {"   ", def, def}, {"+", def, def}, {"-", def, def}, {"E5", def, def},
        {"1.000", def, 1.0}, {"1,000.5", def, def}, {"1E400", def, def}, {"-1E309", def, def},
        {"1,79769313486233E308", def, def}, {"1.7976931348623200001E308", def, def},
        {"1E499", def, def}, {"1E5000", def, def}, {"0E5000", def, def}, {"1E-5000", def, def},
        {"INF", def, def}, {"NAN", def, def}, {"0x10", def, def}, {"\t5", def, def},
        {"5\t", def, def}, {"30 ;max", def, def}, {"1 000", def, def}, {"2,5,", def, def},
        {"--1", def, def}, {"1e5e", def, def},
    };
    // clang-format on
    for (const Case& c : cases) {
        // EXPECT_EQ compares doubles exactly, so the parser must give the very double the compiler
        // makes of the literal; a last-bit rounding error fails.
        EXPECT_EQ(parseIniFloat(c.text, def, ','), c.comma) << '"' << c.text << "\" with ','";
        EXPECT_EQ(parseIniFloat(c.text, def, '.'), c.period) << '"' << c.text << "\" with '.'";
    }
}

// For numbers that must read alike whatever locale wrote them: either separator, never both.
TEST(ParseIniFloat, AnySeparatorTakesAPointOrAComma) {
    // Two separators give this default whether they differ, as in "1,000.5", or repeat, as in
    // "2,5,".
    const double def = -99;
    const double max = std::numeric_limits<double>::max();
    // clang-format off
    const std::pair<const char*, double> cases[] = {
        {"2,5", 2.5}, {"2.5", 2.5}, {" 0,7918 ", 0.7918}, {"1,5E2", 150}, {"1.5e-2", 0.015},
        {",5", 0.5}, {".5", 0.5}, {"30", 30}, {"-0,25", -0.25}, {"1E308", 1e308},
        {"1,79769313486232E308", max}, {"-1.79769313486232E308", -max},
        {"1,000.5", def}, {"1.000,5", def}, {"2,5.", def}, {"2.5,", def}, {"2,5,", def},
        {"1 000", def}, {"1E400", def}, {"", def}, {"0,5 g", def}, {"INF", def},
    };
    // clang-format on
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parseIniFloatAnySeparator(text, def), value) << '"' << text << '"';
}

// Length alone refuses nothing, the magnitude decides: a million ones are far too large, the same
// digits behind "0." are an ordinary fraction, and a million zeros ahead of 12 change nothing.
TEST(ParseIniFloat, HandlesVeryLongDigitStrings) {
    const std::string ones(1'000'000, '1');
    EXPECT_EQ(parseIniFloat(ones, -1, '.'), -1); // far beyond a double
    EXPECT_EQ(parseIniFloat("0." + ones, -1, '.'), 0.11111111111111111);
    // The value is 1E-1000001, which underflows to 0 and not to the default. A large written
    // exponent is treated otherwise: "1E-5000" and even "0E5000" are refused in the table above.
    EXPECT_EQ(parseIniFloat("0." + std::string(1'000'000, '0') + "1", -1, '.'), 0);
    EXPECT_EQ(parseIniFloat(std::string(1'000'000, '0') + "12", -1, '.'), 12);
}

// The exponent form begins where 15 digits no longer hold the number: 999999999999999 stays as it
// is, while 999999999999999.9 rounds up to 1E15. Minus zero loses its sign. "NAN" and "INF" are
// written but do not read back, as the parser refuses both.
TEST(FormatIniFloat, WritesTheGeneralFormWith15Digits) {
    struct Case {
        double value;
        const char* comma;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const Case cases[] = {
        {0, "0"}, {-0.0, "0"}, {10, "10"}, {-3, "-3"}, {853, "853"}, {2147483647, "2147483647"},
        {2.5, "2,5"}, {-2.5, "-2,5"}, {0.1, "0,1"}, {0.0001, "0,0001"}, {0.00001, "1E-5"},
        {1.5e-7, "1,5E-7"}, {1e15, "1E15"}, {999999999999999, "999999999999999"},
        {999999999999999.9, "1E15"}, {123456789012345678.0, "1,23456789012346E17"},
        {1.0 / 3, "0,333333333333333"}, {2.0 / 3, "0,666666666666667"}, {0.3, "0,3"},
        {1e300, "1E300"}, {-1.25e-300, "-1,25E-300"}, {5e-324, "4,94065645841247E-324"},
        {std::numeric_limits<double>::max(), "1,79769313486232E308"},
        {std::nan(""), "NAN"}, {inf, "INF"}, {-inf, "-INF"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(formatIniFloat(c.value, ','), c.comma) << c.value;
        // The separator is all that may differ between the two forms, so the text with a point is
        // derived from the one with a comma.
        std::string period = c.comma;
        std::replace(period.begin(), period.end(), ',', '.');
        EXPECT_EQ(formatIniFloat(c.value, '.'), period) << c.value;
    }
}

TEST(FormatIniValues, FlagsAndIntegersAndTheirWayBack) {
    EXPECT_EQ(formatIniBool(true), "1");
    EXPECT_EQ(formatIniBool(false), "0");
    EXPECT_EQ(formatIniInteger(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(formatIniInteger(640), "640");
    // max is written as 1,79769313486232E308, which is above the largest double, and comes back
    // because the parser reads that text as max. The other values need no more than 15 digits; 1.0
    // / 3 would not return exactly.
    const double max = std::numeric_limits<double>::max();
    for (const double value : {0.0, 2.5, -3.0, 1e-5, 1.5e-7, 1e15, 1e300, 123456.789, max, -max})
        for (const char separator : {',', '.'})
            EXPECT_EQ(parseIniFloat(formatIniFloat(value, separator), -1, separator), value)
                << value << " with '" << separator << "'";
}

// In C++ a cast to int is undefined when the truncated value does not fit, so such values have to
// be caught before it. The fraction goes first: 2147483647.9 still fits and -2147483648.9 gives
// the lowest int, both without saturating.
TEST(TruncateToInt32, TowardZeroAndSaturating) {
    struct Case {
        double value;
        int truncated;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    // clang-format off
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.5, 0}, {-0.5, 0}, {-0.0, 0}, {150, 150}, {5e-324, 0},
        {2147483647.9, max}, {2147483648.0, max}, {1e300, max}, {inf, max},
        {-2147483648.9, min}, {-2147483649.0, min}, {-1e300, min}, {-inf, min},
        {std::nan(""), 0}, {-std::nan(""), 0},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(truncateToInt32(c.value), c.truncated) << c.value;
}
