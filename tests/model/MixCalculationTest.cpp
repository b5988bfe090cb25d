#include "MixCalculation.h"
#include "Exceptions.h"
#include "MemoryFields.h"
#include "TextPage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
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

std::vector<std::string> texts(const TextPage& page) {
    std::vector<std::string> texts;
    for (const auto& line : page.lines())
        texts.push_back(line.text);
    return texts;
}

class CalculationTest : public ::testing::Test {
protected:
    MemoryMixFields fields;
    TextPage page;
    MixOptions options;
    MixInputs inputs;
};

} // namespace

TEST_F(CalculationTest, ReportsMatchTheWorkedExamplesWithTheirAttributes) {
    for (const Example& ex : kExamples) {
        SCOPED_TRACE(ex.name);
        fields.set(ex.quantity, ex.alcoholOil, ex.castor, ex.synthetic, ex.nitro);
        calculate(fields, page, options, inputs);

        EXPECT_EQ(texts(page), ex.lines);
        ASSERT_FALSE(page.lines().empty());
        // Header 12-point underlined; the rest 10-point; the bold base style is left alone.
        EXPECT_EQ(page.lines()[0].size, 12);
        EXPECT_EQ(page.lines()[0].style, (FontStyles{FontStyle::Bold, FontStyle::Underline}));
        for (std::size_t i = 1; i < page.lines().size(); ++i) {
            EXPECT_EQ(page.lines()[i].size, 10) << "line " << i;
            EXPECT_EQ(page.lines()[i].style, FontStyles{FontStyle::Bold}) << "line " << i;
        }
    }
}

TEST_F(CalculationTest, StoresTheAmountsOfTheWorkedExamples) {
    fields.set("1000", 2, 10, 5, 0);
    captureInputs(fields, inputs);
    const MixAmounts a = computeAmounts(inputs, 1000.0f);
    EXPECT_EQ(a.mlAlcohol, 867.346923828125f);
    EXPECT_EQ(a.mlNitromethane, 0.0f);
    EXPECT_EQ(a.mlSolute, 132.653076171875f);
    EXPECT_EQ(a.mlCastor, 88.43538665771484f);
    EXPECT_EQ(a.mlSynthetic, 44.21769332885742f);

    fields.set("6985", 1, 9, 2, 3);
    captureInputs(fields, inputs);
    EXPECT_EQ(computeAmounts(inputs, 6985.0f).mlNitromethane, 209.5500030517578f);
}

TEST_F(CalculationTest, OnlyUnderlineChangesInTheStyleInForce) {
    page.setFontStyles({FontStyle::Italic, FontStyle::StrikeOut});
    options.append = true; // keep the style set above
    fields.set("1000", 0, 0, 0, 0);
    calculate(fields, page, options, inputs);
    EXPECT_EQ(page.lines()[0].style,
              (FontStyles{FontStyle::Italic, FontStyle::StrikeOut, FontStyle::Underline}));
    EXPECT_EQ(page.lines()[1].style, (FontStyles{FontStyle::Italic, FontStyle::StrikeOut}));
    EXPECT_EQ(page.fontStyles(), (FontStyles{FontStyle::Italic, FontStyle::StrikeOut}));
    EXPECT_EQ(page.fontSize(), 10);
}

TEST_F(CalculationTest, AppendsOrReplacesAsTheOptionSays) {
    fields.set("1000", 0, 0, 0, 0);
    calculate(fields, page, options, inputs);
    fields.set("500 ", 0, 0, 0, 0);
    calculate(fields, page, options, inputs);
    EXPECT_EQ(page.text(), "Preparazione di ml 500 di miscela al 0 % di olio\n\n"
                           " 500.0 ml di Alcool\n\n");

    options.append = true;
    fields.set("1000", 0, 0, 0, 0);
    calculate(fields, page, options, inputs);
    EXPECT_EQ(page.text(), "Preparazione di ml 500 di miscela al 0 % di olio\n\n"
                           " 500.0 ml di Alcool\n\n"
                           "Preparazione di ml 1000 di miscela al 0 % di olio\n\n"
                           "1000.0 ml di Alcool\n\n");
}

TEST_F(CalculationTest, ConversionErrorsLeaveTheInputsAndTheClearedPage) {
    struct Case {
        const char* quantity;
        const char* message;
    };
    const Case cases[] = {
        {"    ", "'    ' is not a valid floating point value"},
        {"5 0 ", "'5 0' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        fields.set("1000", 2, 10, 5, 0);
        options.append = false;
        calculate(fields, page, options, inputs);
        const MixInputs before = inputs;

        fields.set(c.quantity, 3, 12, 6, 1); // percentages changed, yet must not be captured
        try {
            calculate(fields, page, options, inputs);
            FAIL() << "no error";
        } catch (const ConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(page.lines().empty()) << "the page is cleared before the error";
        EXPECT_EQ(std::memcmp(&inputs, &before, sizeof inputs), 0);
    }
}

TEST_F(CalculationTest, ConversionErrorWhileAppendingKeepsEarlierReports) {
    options.append = true;
    fields.set("1000", 0, 0, 0, 0);
    calculate(fields, page, options, inputs);
    const std::string before = page.text();
    fields.quantity = "    ";
    EXPECT_THROW(calculate(fields, page, options, inputs), ConvertError);
    EXPECT_EQ(page.text(), before);
}

TEST_F(CalculationTest, DeletedPercentageReadsAsZeroAndIsLeftOut) {
    fields.set("1000", 0, 10, 5, 0);
    fields.synthetic.text = "";
    calculate(fields, page, options, inputs);
    EXPECT_EQ(fields.synthetic.text, "0");
    EXPECT_EQ(inputs.synthetic, 0.0f);
    EXPECT_EQ(texts(page),
              (std::vector<std::string>{"Preparazione di ml 1000 di miscela al 10 % di olio",
                                        "  10 % Olio di Ricino", "", " 900.0 ml di Alcool",
                                        " 100.0 ml di Olio di Ricino", ""}));
}

// Values typed into a focused field are out of range; a divisor of zero must not print
// amounts that were never computed, nor divide by zero.
TEST_F(CalculationTest, UndefinedDivisionsStopBeforeAnyLineIsWritten) {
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
        options.append = true;
        page.clearPage();
        fields.quantity = "1000";
        fields.alcoholOil.text = std::to_string(c.alcoholOil);
        fields.castor.text = std::to_string(c.castor);
        fields.synthetic.text = std::to_string(c.synthetic);
        fields.nitro.text = "0";
        try {
            calculate(fields, page, options, inputs);
            FAIL() << "no error";
        } catch (const DivisionByZero& e) {
            EXPECT_STREQ(e.what(), "Floating point division by zero");
        }
        EXPECT_TRUE(page.lines().empty());
    }
}

// A percentage typed far out of range into a focused field reaches the report as captured, in
// single precision: 2147483647 is held as 2^31. Nothing in the report overflows.
TEST_F(CalculationTest, PercentagesAtThe32BitLimitsPrintAsCaptured) {
    fields.set("1000", 0, 0, 0, 0);
    fields.castor.text = "1200000000";
    fields.synthetic.text = "1200000000";
    fields.nitro.text = "2147483647";
    calculate(fields, page, options, inputs);
    const std::vector<std::string> lines = texts(page);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Preparazione di ml 1000 di miscela al 2400000000 % di olio");
    EXPECT_EQ(lines[1], "1200000000 % Olio di Ricino");
    EXPECT_EQ(lines[3], "2147483648 % Nitrometano");
}

// The report reads the same in Italy: the C library's locale does not reach it.
TEST_F(CalculationTest, ReportIgnoresTheUsersLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
        << "the it_IT.UTF-8 locale is missing: run scripts/setup.sh";
    fields.set(kExamples[0].quantity, 2, 10, 5, 0);
    calculate(fields, page, options, inputs);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(texts(page), kExamples[0].lines);
}

TEST(ResultsPageCapacity, AFullPageRefusesTheLineAndKeepsTheEarlierOnes) {
    TextPage page;
    const std::string line(1023, 'x'); // 1024 characters with its break
    for (std::size_t i = 0; i < ResultsPage::kCapacity / 1024; ++i)
        page.appendLine(line);
    const std::size_t lines = page.lines().size();
    try {
        page.appendLine("\nmore");
        FAIL() << "no error";
    } catch (const OutOfResources& e) {
        EXPECT_STREQ(e.what(), "RichEdit line insertion error");
    }
    EXPECT_EQ(page.lines().size(), lines);

    page.clearPage();
    page.appendLine("a\n\nb");
    EXPECT_EQ(page.text(), "a\n\nb\n");
}
