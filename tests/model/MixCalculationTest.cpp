#include "MixCalculation.h"
#include "Exceptions.h"
#include "FakeFields.h"
#include "TextPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace velimora;
using velimora::testing::FakeMixFields;

namespace {

struct Example {
    const char* name;
    const char* quantity;
    int olio, ricino, sintetico, nitrometano;
    std::vector<std::string> lines;
};

// Worked examples; every blank counts.
const Example kExamples[] = {
    {"impure alcohol",
     "1000",
     2,
     10,
     5,
     0,
     {"Preparazione di ml 1000 di miscela al 15 % di olio", "  10 % Olio di Ricino",
      "   5 % Olio di Sintetico", "", " 867.3 ml di Alcool (impuro) al 2 % di Olio già incluso",
      "  88.4 ml di Olio di Ricino", "  44.2 ml di Olio Sintetico", ""}},
    {"ties to even",
     "105 ",
     0,
     10,
     5,
     5,
     {"Preparazione di ml 105 di miscela al 15 % di olio", "  10 % Olio di Ricino",
      "   5 % Olio di Sintetico", "   5 % Nitrometano", "", "  84.0 ml di Alcool",
      "  10.5 ml di Olio di Ricino", "   5.2 ml di Olio Sintetico", "   5.2 ml di Nitrometano",
      ""}},
    {"exact hundredth",
     "6985",
     1,
     9,
     2,
     3,
     {"Preparazione di ml 6985 di miscela al 11 % di olio", "   9 % Olio di Ricino",
      "   2 % Olio di Sintetico", "   3 % Nitrometano", "",
      "6067.8 ml di Alcool (impuro) al 1 % di Olio già incluso", " 579.0 ml di Olio di Ricino",
      " 128.7 ml di Olio Sintetico", " 209.6 ml di Nitrometano", ""}},
    {"no oil at all",
     "1000",
     0,
     0,
     0,
     0,
     {"Preparazione di ml 1000 di miscela al 0 % di olio", "", "1000.0 ml di Alcool", ""}},
    {"amount wider than its field",
     "9999",
     15,
     0,
     0,
     0,
     {"Preparazione di ml 9999 di miscela al 0 % di olio", "",
      "11763.5 ml di Alcool (impuro) al 15 % di Olio già incluso", ""}},
    {"zero quantity",
     "0   ",
     2,
     10,
     5,
     3,
     {"Preparazione di ml 0 di miscela al 15 % di olio", "  10 % Olio di Ricino",
      "   5 % Olio di Sintetico", "   3 % Nitrometano", "",
      "   0.0 ml di Alcool (impuro) al 2 % di Olio già incluso", "   0.0 ml di Olio di Ricino",
      "   0.0 ml di Olio Sintetico", "   0.0 ml di Nitrometano", ""}},
    {"negative alcohol",
     "1000",
     0,
     60,
     30,
     20,
     {"Preparazione di ml 1000 di miscela al 90 % di olio", "  60 % Olio di Ricino",
      "  30 % Olio di Sintetico", "  20 % Nitrometano", "", "-100.0 ml di Alcool",
      " 600.0 ml di Olio di Ricino", " 300.0 ml di Olio Sintetico", " 200.0 ml di Nitrometano",
      ""}},
    {"blanks around the quantity",
     "  50",
     0,
     0,
     0,
     0,
     {"Preparazione di ml 50 di miscela al 0 % di olio", "", "  50.0 ml di Alcool", ""}},
};

std::vector<std::string> Texts(const TextPage& page) {
    std::vector<std::string> texts;
    for (const auto& line : page.Lines())
        texts.push_back(line.text);
    return texts;
}

class CalculationTest : public ::testing::Test {
protected:
    FakeMixFields fields;
    TextPage page;
    TMixOptions options;
    TMixInputs inputs;
};

} // namespace

TEST_F(CalculationTest, ReportsMatchTheWorkedExamplesWithTheirAttributes) {
    for (const Example& ex : kExamples) {
        SCOPED_TRACE(ex.name);
        fields.Set(ex.quantity, ex.olio, ex.ricino, ex.sintetico, ex.nitrometano);
        Calculate(fields, page, options, inputs);

        EXPECT_EQ(Texts(page), ex.lines);
        ASSERT_FALSE(page.Lines().empty());
        // Header 12-point underlined; the rest 10-point; the bold base style is left alone.
        EXPECT_EQ(page.Lines()[0].size, 12);
        EXPECT_EQ(page.Lines()[0].style, (TFontStyles{fsBold, fsUnderline}));
        for (std::size_t i = 1; i < page.Lines().size(); ++i) {
            EXPECT_EQ(page.Lines()[i].size, 10) << "line " << i;
            EXPECT_EQ(page.Lines()[i].style, TFontStyles{fsBold}) << "line " << i;
        }
    }
}

TEST_F(CalculationTest, StoresTheAmountsOfTheWorkedExamples) {
    fields.Set("1000", 2, 10, 5, 0);
    CaptureInputs(fields, inputs);
    const TMixAmounts a = ComputeAmounts(inputs, 1000.0f);
    EXPECT_EQ(a.MlAlcool, 867.346923828125f);
    EXPECT_EQ(a.MlNitrometano, 0.0f);
    EXPECT_EQ(a.MlSoluto, 132.653076171875f);
    EXPECT_EQ(a.MlRicino, 88.43538665771484f);
    EXPECT_EQ(a.MlSintetico, 44.21769332885742f);

    fields.Set("6985", 1, 9, 2, 3);
    CaptureInputs(fields, inputs);
    EXPECT_EQ(ComputeAmounts(inputs, 6985.0f).MlNitrometano, 209.5500030517578f);
}

TEST_F(CalculationTest, OnlyUnderlineChangesInTheStyleInForce) {
    page.SetStyle({fsItalic, fsStrikeOut});
    options.Aggiungi = true; // keep the style set above
    fields.Set("1000", 0, 0, 0, 0);
    Calculate(fields, page, options, inputs);
    EXPECT_EQ(page.Lines()[0].style, (TFontStyles{fsItalic, fsStrikeOut, fsUnderline}));
    EXPECT_EQ(page.Lines()[1].style, (TFontStyles{fsItalic, fsStrikeOut}));
    EXPECT_EQ(page.Style(), (TFontStyles{fsItalic, fsStrikeOut}));
    EXPECT_EQ(page.Size(), 10);
}

TEST_F(CalculationTest, AppendsOrReplacesAsTheOptionSays) {
    fields.Set("1000", 0, 0, 0, 0);
    Calculate(fields, page, options, inputs);
    fields.Set("500 ", 0, 0, 0, 0);
    Calculate(fields, page, options, inputs);
    EXPECT_EQ(page.Text(), "Preparazione di ml 500 di miscela al 0 % di olio\n\n"
                           " 500.0 ml di Alcool\n\n");

    options.Aggiungi = true;
    fields.Set("1000", 0, 0, 0, 0);
    Calculate(fields, page, options, inputs);
    EXPECT_EQ(page.Text(), "Preparazione di ml 500 di miscela al 0 % di olio\n\n"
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
        fields.Set("1000", 2, 10, 5, 0);
        options.Aggiungi = false;
        Calculate(fields, page, options, inputs);
        const TMixInputs before = inputs;

        fields.Set(c.quantity, 3, 12, 6, 1); // percentages changed, yet must not be captured
        try {
            Calculate(fields, page, options, inputs);
            FAIL() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(page.Lines().empty()) << "the page is cleared before the error";
        EXPECT_EQ(std::memcmp(&inputs, &before, sizeof inputs), 0);
    }
}

TEST_F(CalculationTest, ConversionErrorWhileAppendingKeepsEarlierReports) {
    options.Aggiungi = true;
    fields.Set("1000", 0, 0, 0, 0);
    Calculate(fields, page, options, inputs);
    const std::string before = page.Text();
    fields.quantity = "    ";
    EXPECT_THROW(Calculate(fields, page, options, inputs), EConvertError);
    EXPECT_EQ(page.Text(), before);
}

TEST_F(CalculationTest, DeletedPercentageReadsAsZeroAndIsLeftOut) {
    fields.Set("1000", 0, 10, 5, 0);
    fields.sintetico.text = "";
    Calculate(fields, page, options, inputs);
    EXPECT_EQ(fields.sintetico.text, "0");
    EXPECT_EQ(inputs.Sintetico, 0.0f);
    EXPECT_EQ(Texts(page),
              (std::vector<std::string>{"Preparazione di ml 1000 di miscela al 10 % di olio",
                                        "  10 % Olio di Ricino", "", " 900.0 ml di Alcool",
                                        " 100.0 ml di Olio di Ricino", ""}));
}

// Values typed into a focused field are out of range; a divisor of zero must not print
// amounts that were never computed, nor divide by zero.
TEST_F(CalculationTest, UndefinedDivisionsStopBeforeAnyLineIsWritten) {
    struct Case {
        const char* name;
        int olio, ricino, sintetico;
    };
    const Case cases[] = {
        {"oil in alcohol 100", 100, 10, 5},
        {"oils cancelling out", 0, 5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.Aggiungi = true;
        page.Clear();
        fields.quantity = "1000";
        fields.olio.text = std::to_string(c.olio);
        fields.ricino.text = std::to_string(c.ricino);
        fields.sintetico.text = std::to_string(c.sintetico);
        fields.nitrometano.text = "0";
        try {
            Calculate(fields, page, options, inputs);
            FAIL() << "no error";
        } catch (const EZeroDivide& e) {
            EXPECT_STREQ(e.what(), "Floating point division by zero");
        }
        EXPECT_TRUE(page.Lines().empty());
    }
}

TEST(ResultsPageCapacity, AFullPageRefusesTheLineAndKeepsTheEarlierOnes) {
    TextPage page;
    const std::string line(1023, 'x'); // 1024 characters with its break
    for (std::size_t i = 0; i < ResultsPage::kCapacity / 1024; ++i)
        page.AppendLine(line);
    const std::size_t lines = page.Lines().size();
    try {
        page.AppendLine("\nmore");
        FAIL() << "no error";
    } catch (const EOutOfResources& e) {
        EXPECT_STREQ(e.what(), "RichEdit line insertion error");
    }
    EXPECT_EQ(page.Lines().size(), lines);

    page.Clear();
    page.AppendLine("a\n\nb");
    EXPECT_EQ(page.Text(), "a\n\nb\n");
}
