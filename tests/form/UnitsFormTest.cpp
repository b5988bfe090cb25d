// The mix form in litres and gallons: the quantity typed, its message out of range, the report,
// a load, a save and a change of units, on fields and a page in memory.
#include "MemoryFields.h"
#include "MixForm.h"
#include "MixingSheet.h"
#include "ModelReports.h"
#include "QuantityText.h"
#include "TextPage.h"

#include "Exceptions.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

using namespace velimora;
using velimora::testing::MemoryMixFields;
using velimora::testing::modelUnitCalculation;
using velimora::testing::TextPage;

namespace {

const std::string kUsMessage = "galloni US di miscela da preparare: scrivi un numero da 0.01 a "
                               "99.99, con al più due decimali (il punto o la virgola).";

// A form in `units`, the fields told as the window tells its panel.
struct Form {
    MemoryMixFields fields;
    MixForm form{fields};

    explicit Form(UnitSystem units) {
        form.options().units = units;
        form.unitsChanged(UnitSystem::Millilitres);
    }
    void percents(int alcoholOil, int castor, int synthetic, int nitro) {
        fields.alcoholOil.setValue(alcoholOil);
        fields.castor.setValue(castor);
        fields.synthetic.setValue(synthetic);
        fields.nitro.setValue(nitro);
    }
};

std::vector<std::string> pageTexts(const TextPage& page) {
    std::vector<std::string> texts;
    for (const TextPage::Line& line : page.lines())
        texts.push_back(line.text);
    return texts;
}

std::vector<std::string> modelTexts(const std::vector<ReportLine>& lines) {
    TextPage page;
    for (const ReportLine& line : lines)
        page.appendLine(line.text, line.fontSize, line.underlined);
    return pageTexts(page);
}

} // namespace

// What the field takes: up to two decimals after a point or a comma, 0.01 to 99.99; anything
// else is refused whole, never cut to fit.
TEST(QuantityText, takesTwoDecimalsWithinTheRange) {
    struct Case {
        const char* typed;
        std::int32_t hundredths; // 0: refused
    };
    const Case cases[] = {
        {"12.5", 1250}, {"0.25", 25}, {"0,25", 25}, {" 1 ", 100}, {"99.99", 9999}, {"0.01", 1},
        {"3.", 300},    {",5", 50},   {"100", 0},   {"0", 0},     {"0.001", 0},    {"12.345", 0},
        {"", 0},        {"1.2.3", 0}, {"-1", 0},    {"1 2", 0},   {"12000", 0},    {"99.999", 0},
    };
    for (const Case& c : cases) {
        const QuantityReading reading = readHundredths(c.typed, UnitSystem::UsGallons);
        if (c.hundredths == 0)
            EXPECT_EQ(reading, QuantityReading(kUsMessage)) << c.typed;
        else
            EXPECT_EQ(reading, QuantityReading(c.hundredths)) << c.typed;
    }
}

// "Calcola" in gallons gives the model's report; out of range it gives the message, the page
// cleared and the last capture kept.
TEST(UnitsForm, calculateReportsInTheUnitsOrSaysWhatTheFieldTakes) {
    Form f(UnitSystem::UsGallons);
    f.fields.quantity = "1";
    f.percents(0, 4, 14, 10);
    TextPage page;
    f.form.calculate(page);
    EXPECT_EQ(pageTexts(page),
              modelTexts(modelUnitCalculation(UnitSystem::UsGallons, 100, {0, 4, 14, 10})));
    EXPECT_EQ(f.form.inputs().quantity, 3785);

    f.fields.quantity = "12,5";
    f.form.calculate(page);
    EXPECT_EQ(pageTexts(page),
              modelTexts(modelUnitCalculation(UnitSystem::UsGallons, 1250, {0, 4, 14, 10})));

    f.fields.quantity = "100";
    try {
        f.form.calculate(page);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_EQ(e.what(), kUsMessage);
    }
    EXPECT_TRUE(page.lines().empty());
    EXPECT_EQ(f.form.inputs().quantity, 47318);

    // The refresh says so too, with the percentages captured and the caption as last captured.
    f.fields.castor.setValue(5);
    const MixPreview preview = f.form.refresh();
    EXPECT_EQ(preview.quantityProblem, kUsMessage);
    EXPECT_EQ(preview.quantityCaption, "gal US 12.5");
    EXPECT_EQ(f.form.inputs().castor, 5.0f);
    EXPECT_EQ(f.form.quantityEdited(), "gal US 100");
}

// The files keep millilitres: a load shows them converted, a save converts back.
TEST(UnitsForm, loadAndSaveKeepMillilitres) {
    struct Case {
        UnitSystem units;
        std::int32_t ml;
        const char* shown;
    };
    const Case cases[] = {{UnitSystem::UsGallons, 47318, "12.5"},
                          {UnitSystem::UsGallons, 2000, "0.53"},
                          {UnitSystem::ImperialGallons, 4546, "1"},
                          {UnitSystem::Litres, 2500, "2.5"},
                          {UnitSystem::Litres, 0, "0"},
                          {UnitSystem::Litres, 200000, "0"}}; // more than the field takes
    for (const Case& c : cases) {
        Form f(c.units);
        f.form.load(c.ml, {0, 4, 14, 10});
        EXPECT_EQ(f.fields.quantity, c.shown);
    }
    Form f(UnitSystem::UsGallons);
    f.fields.quantity = "12.5";
    EXPECT_EQ(f.form.fieldValues().quantity, 47318);
    f.fields.quantity = "100";
    EXPECT_THROW(f.form.fieldValues(), ConvertError);
}

// A change of units carries the quantity over; one the millilitres' four positions cannot show
// is said, and shows as 0. The correction's quantities typed in the old units are forgotten.
TEST(UnitsForm, aChangeOfUnitsConvertsTheQuantity) {
    Form f(UnitSystem::Millilitres);
    f.fields.quantity = "1000";
    CorrectionTexts texts{"500", "4", "14", "5", false, "4", "14", "10", "800"};
    TextPage page;
    f.form.appendCorrection(texts, std::nullopt, page);
    ASSERT_EQ(f.form.lastCorrection().fuelMl, "500");

    f.form.options().units = UnitSystem::Litres;
    EXPECT_EQ(f.form.unitsChanged(UnitSystem::Millilitres), "");
    EXPECT_EQ(f.fields.units, UnitSystem::Litres);
    EXPECT_EQ(f.fields.quantity, "1");
    EXPECT_EQ(f.form.lastCorrection().fuelMl, "");
    EXPECT_EQ(f.form.lastCorrection().quantity, "");
    EXPECT_EQ(f.form.lastCorrection().fuelCastor, "4");

    f.form.options().units = UnitSystem::UsGallons;
    f.form.unitsChanged(UnitSystem::Litres);
    EXPECT_EQ(f.fields.quantity, "0.26");

    f.fields.quantity = "12.5";
    f.form.options().units = UnitSystem::Millilitres;
    EXPECT_EQ(f.form.unitsChanged(UnitSystem::UsGallons),
              "La quantità, 47317.6 ml, non sta nel campo dei millilitri (al più 9999 ml): "
              "scrivi quella da preparare.");
    EXPECT_EQ(f.fields.quantity, "   0");

    f.fields.quantity = "0.25";
    f.fields.units = UnitSystem::UsGallons;
    f.form.options().units = UnitSystem::Millilitres;
    EXPECT_EQ(f.form.unitsChanged(UnitSystem::UsGallons), "");
    EXPECT_EQ(f.fields.quantity, " 946");
}

// The mixing sheet of the form as "Calcola" leaves it pours what the report says, to the printed
// decimal: each amount, its name and its millilitres are a line of the report, each weight and
// reading too.
TEST(UnitsForm, theSheetPoursWhatTheReportSays) {
    const struct {
        UnitSystem units;
        const char* typed;
        int alcoholOil;
    } cases[] = {{UnitSystem::UsGallons, "1", 0},
                 {UnitSystem::UsGallons, "12,5", 2},
                 {UnitSystem::ImperialGallons, "2.5", 2},
                 {UnitSystem::Litres, "3.79", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Form f(c.units);
        f.form.weightOptions().inReport = true;
        f.form.weightOptions().prices = {2.5, 12, 25, 60};
        f.fields.quantity = c.typed;
        f.percents(c.alcoholOil, 10, 5, 12);
        TextPage page;
        f.form.calculate(page);
        std::vector<std::string> lines;
        for (std::string line : pageTexts(page)) {
            line.erase(0, line.find_first_not_of("\n "));
            lines.push_back(line);
        }
        const auto inReport = [&lines](const std::string& line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        const auto startsALine = [&lines](const std::string& start) {
            return std::any_of(lines.begin(), lines.end(), [&start](const std::string& line) {
                return line.rfind(start, 0) == 0;
            });
        };

        const MixingSheet sheet =
            mixingSheet(f.form.inputs(), f.form.typedQuantity(), f.form.weightOptions(), "oggi");
        ASSERT_EQ(sheet.steps.size(), 4u);
        for (const SheetStep& step : sheet.steps) {
            std::string line = step.amount + " di " + step.what;
            if (!step.millilitres.empty())
                line += " (" + step.millilitres + ")";
            EXPECT_TRUE(inReport(line)) << line;
            EXPECT_TRUE(startsALine(step.weight + " di ")) << step.weight;
            EXPECT_TRUE(startsALine(step.reading + " dopo ")) << step.reading;
        }
        EXPECT_TRUE(inReport(sheet.cost)) << sheet.cost;
    }
}

// Hundredths captured in one system are never read in another: a change of units to a blank
// field takes the millilitres last captured into the new units.
TEST(UnitsForm, theTypedQuantityKeepsToItsUnits) {
    Form f(UnitSystem::Litres);
    f.fields.quantity = "2.5";
    f.form.refresh();
    EXPECT_EQ(f.form.typedQuantity(), (UnitQuantity{UnitSystem::Litres, 250}));
    f.form.options().units = UnitSystem::Millilitres;
    f.form.unitsChanged(UnitSystem::Litres);
    EXPECT_EQ(f.form.typedQuantity(), (UnitQuantity{UnitSystem::Millilitres, 2500}));
    f.fields.quantity = "";
    f.form.refresh();
    f.form.options().units = UnitSystem::UsGallons;
    f.form.unitsChanged(UnitSystem::Millilitres);
    EXPECT_EQ(f.fields.quantity, "");
    EXPECT_EQ(f.form.typedQuantity(), (UnitQuantity{UnitSystem::UsGallons, 66}));
    EXPECT_EQ(f.form.refresh().quantityCaption, "gal US 0.66");
    // Units changed without telling the form: the millilitres captured, never 0.66 read as litres.
    f.form.options().units = UnitSystem::Litres;
    EXPECT_EQ(f.form.typedQuantity(), (UnitQuantity{UnitSystem::Millilitres, 2500}));
}

// The correction in gallons: the fuel and the quantity typed in gallons, the amounts in fluid
// ounces with their millilitres, and a message naming the field out of range.
TEST(UnitsForm, theCorrectionTakesAndGivesTheUnits) {
    MixOptions options;
    options.units = UnitSystem::UsGallons;
    CorrectionTexts texts{"1", "4", "14", "5", false, "4", "14", "10", ""};
    const CorrectionOutcome outcome = correctFuel(texts, std::nullopt, options, {});
    ASSERT_EQ(outcome.message, "");
    CorrectionRequest request = velimora::testing::correctionOf(100, 4, 14, 5, false, 4, 14, 10);
    request.units = UnitSystem::UsGallons;
    EXPECT_EQ(outcome.lines, velimora::testing::modelCorrection(request));
    EXPECT_EQ(outcome.lines.front().text,
              "Correzione di 1 gal US di miscela (4 % Ricino, 14 % Sintetico, 5 % Nitrometano)");
    // All of 1 US gal with 77 % alcohol made into 72 %: 77 / 72 gal in all.
    EXPECT_EQ(outcome.lines[outcome.lines.size() - 2].text,
              " 136.89 fl oz US di miscela in tutto (4048.3 ml)");

    for (const auto& [fuel, quantity, field] :
         {std::tuple{"100", "", CorrectionField::FuelMl},
          std::tuple{"1", "0,001", CorrectionField::Quantity}}) {
        texts.fuelMl = fuel;
        texts.quantity = quantity;
        const CorrectionOutcome refused = correctFuel(texts, std::nullopt, options, {});
        EXPECT_EQ(refused.field, field);
        EXPECT_NE(refused.message.find("galloni US"), std::string::npos) << refused.message;
        EXPECT_TRUE(refused.lines.empty());
    }
}
