/*
 * Pins down which texts count as numbers, through tables of accepted and refused input. The rules
 * differ between the functions on blanks, exponents and the decimal comma, so a text good for one
 * may be refused by another. The parse functions answer bad input with an empty optional, the to
 * functions with a ConvertError.
 */
#include "Conversions.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velimora;

TEST(trimControls, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(trimControls("  50  "), "50");
    // Only the ends are trimmed; the blank between the digits stays.
    EXPECT_EQ(trimControls("\t\r\n5 0\x01"), "5 0");
    EXPECT_EQ(trimControls("    "), "");
}

TEST(parseWholeNumber, AcceptsOnlyAWholeNumber) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Blanks may lead but not follow. One past the largest int is refused, not wrapped. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus applies.
    const Case cases[] = {
        {"0", 0},
        {"  42", 42},
        {"-5", -5},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"", {}},
        {"-", {}},
        {"1.5", {}},
        {"12 ", {}},
        {"5 0", {}},
        {"abc", {}},
        {"0x10", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(toDecimalNumber, SkipsBlanksAroundTheNumberOnly) {
    EXPECT_EQ(toDecimalNumber("  50"), 50.0);
    EXPECT_EQ(toDecimalNumber("50  "), 50.0);
    EXPECT_EQ(toDecimalNumber("-2.5e1"), -25.0);
    // A tab is not a blank here, and the words for infinity and not-a-number are refused too.
    for (const char* bad : {"    ", "5 0", "", "1x", "inf", "nan", "\t5"})
        EXPECT_THROW(toDecimalNumber(bad), ConvertError) << '"' << bad << '"';
}

TEST(ConversionErrors, QuoteTheTextAsGiven) {
    try {
        toWholeNumber("5 0");
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'5 0' is not a valid integer value");
    }
    try {
        toDecimalNumber("    ");
        FAIL();
    } catch (const ConvertError& e) {
        // All four blanks appear in the message, so it must be built from the untrimmed text.
        EXPECT_STREQ(e.what(), "'    ' is not a valid floating point value");
    }
}

TEST(Conversions, TypedDecimalsTakeAPointOrAComma) {
    struct Case {
        const char* text;
        // -1 sets no limit. With 1, "12.55" is refused, not rounded, while "16.0" passes.
        int maxDecimals;
        std::optional<double> value;
    };
    // clang-format off
    const Case cases[] = {
        {"0.7918", -1, 0.7918}, {"0,7918", -1, 0.7918}, {" 1,1371 ", -1, 1.1371},
        {"16", 1, 16.0}, {"16.0", 1, 16.0}, {"12,5", 1, 12.5}, {"12.55", 1, std::nullopt},
        {".5", -1, 0.5}, {"5.", -1, 5.0}, {"-0.5", -1, -0.5}, {"+2", -1, 2.0},
        {"", -1, std::nullopt}, {".", -1, std::nullopt}, {"-", -1, std::nullopt},
        {"1.000,5", -1, std::nullopt}, {"1e3", -1, std::nullopt}, {"0x10", -1, std::nullopt},
        {"inf", -1, std::nullopt}, {"nan", -1, std::nullopt}, {"1 000", -1, std::nullopt},
        {"abc", -1, std::nullopt}, {"1,2,3", -1, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(parseTypedDecimal(c.text, c.maxDecimals), c.value) << c.text;
}
