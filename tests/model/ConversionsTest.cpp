#include "Conversions.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velimora;

TEST(trimControls, RemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(trimControls("  50  "), "50");
    EXPECT_EQ(trimControls("\t\r\n5 0\x01"), "5 0");
    EXPECT_EQ(trimControls("    "), "");
}

TEST(parseWholeNumber, AcceptsOnlyAWholeNumber) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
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
        EXPECT_STREQ(e.what(), "'    ' is not a valid floating point value");
    }
}
