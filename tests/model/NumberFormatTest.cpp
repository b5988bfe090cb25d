#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <utility>

using namespace velimora;

TEST(NumberFormat, FixedRoundsTheExactBinaryValueTiesToEven) {
    struct Case {
        double value;
        int decimals, width;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {5.25,      1, 6, "   5.2"},
        {0.75,      1, 6, "   0.8"},
        {10.5,      1, 6, "  10.5"},
        {0.05,      1, 6, "   0.1"},  // 0.05 is a hair above the tie in binary
        {11763.5,   1, 6, "11763.5"}, // wider than its field: nothing is cut
        {-100.0,    1, 6, "-100.0"},
        {209.55f,   1, 6, " 209.6"},
        {209.54998779296875, 1, 6, " 209.5"},
        {0.0,       1, 0, "0.0"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals, c.width), c.text) << c.value;
}

TEST(NumberFormat, WholeAndGeneral) {
    EXPECT_EQ(formatWhole(5, 4), "   5");
    EXPECT_EQ(formatWhole(12345, 4), "12345");
    EXPECT_EQ(formatWhole(-7), "-7");
    EXPECT_EQ(formatWhole(std::numeric_limits<long long>::min()), "-9223372036854775808");

    // clang-format off
    const std::pair<double, const char*> general[] = {
        {15.0,              "15"},
        {-3.0,              "-3"},
        {0.5,               "0.5"},
        {-0.0,              "0"},
        {123456789012345.0, "123456789012345"},
        {1e15,              "1E+15"},
        {4294967294.0,      "4294967294"},
    };
    // clang-format on
    for (const auto& [value, text] : general)
        EXPECT_EQ(formatGeneral(value), text) << value;
}

TEST(NumberFormat, TruncationTowardZeroIsDefinedForEveryValue) {
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const std::pair<double, long long> cases[] = {
        {2.9,            2},
        {-2.9,           -2},
        {2147483648.0,   2147483648LL},
        {std::nan(""),   0},
        {1e300,          std::numeric_limits<long long>::max()},
        {-inf,           std::numeric_limits<long long>::min()},
    };
    // clang-format on
    for (const auto& [value, whole] : cases)
        EXPECT_EQ(truncateToWhole(value), whole) << value;
}

// The C library's locale follows the user's environment in the program (Qt sets it at start);
// an Italian one must not put commas into the numbers.
TEST(NumberFormat, IgnoresTheUsersLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "the it_IT.UTF-8 locale is missing: run scripts/setup.sh --test";
    EXPECT_EQ(formatFixed(867.346923828125, 1, 6), " 867.3");
    EXPECT_EQ(formatGeneral(2.5), "2.5");
    EXPECT_EQ(formatWhole(1234567), "1234567");
    std::setlocale(LC_ALL, "C");
}
