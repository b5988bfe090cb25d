#include "MixCalculation.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace velimora;

namespace {

struct Example {
    const char* name;
    const char* quantity;
    int alcoholOil, castor, synthetic, nitro;
    std::vector<std::string> lines;
};

// Worked examples; every blank counts.
// clang-format off
const Example kExamples[] = {
    {"impure alcohol", "1000", 2, 10, 5, 0, {
        "Preparazione di ml 1000 di miscela al 15 % di olio",
        "  10 % Olio di Ricino",
        "   5 % Olio di Sintetico",
        "",
        " 867.3 ml di Alcool (impuro) al 2 % di Olio già incluso",
        "  88.4 ml di Olio di Ricino",
        "  44.2 ml di Olio Sintetico",
        ""}},
    {"ties to even", "105 ", 0, 10, 5, 5, {
        "Preparazione di ml 105 di miscela al 15 % di olio",
        "  10 % Olio di Ricino",
        "   5 % Olio di Sintetico",
        "   5 % Nitrometano",
        "",
        "  84.0 ml di Alcool",
        "  10.5 ml di Olio di Ricino",
        "   5.2 ml di Olio Sintetico",
        "   5.2 ml di Nitrometano",
        ""}},
    {"exact hundredth", "6985", 1, 9, 2, 3, {
        "Preparazione di ml 6985 di miscela al 11 % di olio",
        "   9 % Olio di Ricino",
        "   2 % Olio di Sintetico",
        "   3 % Nitrometano",
        "",
        "6067.8 ml di Alcool (impuro) al 1 % di Olio già incluso",
        " 579.0 ml di Olio di Ricino",
        " 128.7 ml di Olio Sintetico",
        " 209.6 ml di Nitrometano",
        ""}},
    {"no oil at all", "1000", 0, 0, 0, 0, {
        "Preparazione di ml 1000 di miscela al 0 % di olio",
        "",
        "1000.0 ml di Alcool",
        ""}},
    {"amount wider than its field", "9999", 15, 0, 0, 0, {
        "Preparazione di ml 9999 di miscela al 0 % di olio",
        "",
        "11763.5 ml di Alcool (impuro) al 15 % di Olio già incluso",
        ""}},
    {"zero quantity", "0   ", 2, 10, 5, 3, {
        "Preparazione di ml 0 di miscela al 15 % di olio",
        "  10 % Olio di Ricino",
        "   5 % Olio di Sintetico",
        "   3 % Nitrometano",
        "",
        "   0.0 ml di Alcool (impuro) al 2 % di Olio già incluso",
        "   0.0 ml di Olio di Ricino",
        "   0.0 ml di Olio Sintetico",
        "   0.0 ml di Nitrometano",
        ""}},
    {"negative alcohol", "1000", 0, 60, 30, 20, {
        "Preparazione di ml 1000 di miscela al 90 % di olio",
        "  60 % Olio di Ricino",
        "  30 % Olio di Sintetico",
        "  20 % Nitrometano",
        "",
        "-100.0 ml di Alcool",
        " 600.0 ml di Olio di Ricino",
        " 300.0 ml di Olio Sintetico",
        " 200.0 ml di Nitrometano",
        ""}},
    {"blanks around the quantity", "  50", 0, 0, 0, 0, {
        "Preparazione di ml 50 di miscela al 0 % di olio",
        "",
        "  50.0 ml di Alcool",
        ""}},
};
// clang-format on

// The lines as the page shows them: a line feed inside a report line breaks it.
std::vector<std::string> texts(const std::vector<ReportLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::size_t start = 0;
        for (std::size_t lf; (lf = line.text.find('\n', start)) != std::string::npos;
             start = lf + 1)
            texts.push_back(line.text.substr(start, lf - start));
        texts.push_back(line.text.substr(start));
    }
    return texts;
}

// The capture and the report of the calculate command on the fields' texts and values.
struct Calculation {
    MixInputs inputs;
    std::vector<ReportLine> lines;
};

Calculation calculateOn(std::string_view quantity, PercentValues percents) {
    Calculation c;
    c.inputs = capturedInputs(capturedQuantity(quantity).value(), percents);
    c.lines = calculationReport(c.inputs, quantity);
    return c;
}

} // namespace

TEST(Calculation, ReportsMatchTheWorkedExamplesWithTheirAttributes) {
    for (const Example& ex : kExamples) {
        SCOPED_TRACE(ex.name);
        const std::vector<ReportLine> lines =
            calculateOn(ex.quantity, {ex.alcoholOil, ex.castor, ex.synthetic, ex.nitro}).lines;

        EXPECT_EQ(texts(lines), ex.lines);
        ASSERT_FALSE(lines.empty());
        // Header 12-point underlined; the rest 10-point without underline.
        EXPECT_EQ(lines[0].fontSize, 12);
        EXPECT_TRUE(lines[0].underlined);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].fontSize, 10) << "line " << i;
            EXPECT_FALSE(lines[i].underlined) << "line " << i;
        }
    }
}

TEST(Calculation, StoresTheAmountsOfTheWorkedExamples) {
    MixInputs inputs = capturedInputs(1000, {2, 10, 5, 0});
    const MixAmounts a = computeAmounts(inputs, 1000.0f);
    EXPECT_EQ(a.mlAlcohol, 867.346923828125f);
    EXPECT_EQ(a.mlNitromethane, 0.0f);
    EXPECT_EQ(a.mlSolute, 132.653076171875f);
    EXPECT_EQ(a.mlCastor, 88.43538665771484f);
    EXPECT_EQ(a.mlSynthetic, 44.21769332885742f);

    inputs = capturedInputs(6985, {1, 9, 2, 3});
    EXPECT_EQ(computeAmounts(inputs, 6985.0f).mlNitromethane, 209.5500030517578f);
}

// A blank quantity captures nothing (not even the percentages) and then fails as a number; a
// quantity that is no whole number fails the capture itself.
TEST(Calculation, ConversionErrorsCarryTheFieldText) {
    EXPECT_EQ(capturedQuantity("    "), std::nullopt);
    EXPECT_EQ(capturedQuantity(" \t50  "), 50);
    const MixInputs earlier = capturedInputs(1000, {2, 10, 5, 0});
    try {
        calculationReport(earlier, "    ");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'    ' is not a valid floating point value");
    }
    try {
        capturedQuantity("5 0 ");
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'5 0' is not a valid integer value");
    }
}

// Values typed into a focused field are out of range; a divisor of zero must not print
// amounts that were never computed, nor divide by zero.
TEST(Calculation, UndefinedDivisionsGiveNoLine) {
    struct Case {
        const char* name;
        int alcoholOil, castor, synthetic;
    };
    const Case cases[] = {
        {"oil in alcohol 100", 100, 10, 5},
        {"oils cancelling out", 0, 5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MixInputs inputs = capturedInputs(1000, {c.alcoholOil, c.castor, c.synthetic, 0});
        try {
            calculationReport(inputs, "1000");
            FAIL() << "no error";
        } catch (const DivisionByZero& e) {
            EXPECT_STREQ(e.what(), "Floating point division by zero");
        }
    }
}

// A percentage typed far out of range into a focused field reaches the report as captured, in
// single precision: 2147483647 is held as 2^31. Nothing in the report overflows.
TEST(Calculation, PercentagesAtThe32BitLimitsPrintAsCaptured) {
    const std::vector<std::string> lines =
        texts(calculateOn("1000", {0, 1200000000, 1200000000, 2147483647}).lines);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Preparazione di ml 1000 di miscela al 2400000000 % di olio");
    EXPECT_EQ(lines[1], "1200000000 % Olio di Ricino");
    EXPECT_EQ(lines[3], "2147483648 % Nitrometano");
}

// The report reads the same in Italy: the C library's locale does not reach it.
TEST(Calculation, ReportIgnoresTheUsersLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "the it_IT.UTF-8 locale is missing: run scripts/setup.sh --test";
    const std::vector<ReportLine> lines = calculateOn(kExamples[0].quantity, {2, 10, 5, 0}).lines;
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(texts(lines), kExamples[0].lines);
}
