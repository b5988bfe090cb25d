// The mixing sheet's content. The millilitres and grams were worked out apart from the program
// (the report's single-precision millilitres times the densities, rounded to one decimal); the
// cost and the warning are the report's own lines, which their tests check.
#include "MixingSheet.h"

#include "MixCalculation.h"
#include "MixWeights.h"
#include "NitroLimit.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace velimora;

namespace {

// One row feeds both tests that loop over kCases. Its texts are written out by hand, except the
// warning and the cost, which reportLine fetches from the report for the same inputs.
struct SheetCase {
    const char* name;
    std::int32_t quantity;
    // Whole percentages, in the order capturedInputs takes them: first the oil already in the
    // alcohol, then the three components of the mix.
    int alcoholOil, castor, synthetic, nitro;
    bool weighed;
    // The most nitromethane allowed, in percent by weight. With 0 there is no limit, and the share
    // is expected without the part in brackets.
    std::int32_t limit;
    // Prices per litre, in pouring order: alcohol, castor, synthetic, nitromethane. An empty list
    // leaves the row without prices.
    ComponentValues prices;
    std::string mix;
    std::string alcoholNote;
    // Volume, name, grams and scale reading of each pour, the last two empty when not weighed. The
    // reading adds up unrounded grams, so it can differ from the sum of the printed ones: 411.7 +
    // 38.4 gives 450.1, but 450.2 is expected. A component at 0 % has no step, while a quantity of
    // 0 keeps the steps at 0.0 ml.
    std::vector<SheetStep> steps;
    std::string nitroShare;
    // Says only whether a warning is due, judged by the share in weight: 17.0 % is over a limit of
    // 16 % although the same mix has 13 % by volume.
    bool warned;
};

// Fits only rows whose alcohol holds 2 % of oil, since the figure is part of the text; with no oil
// the step is called plain "Alcool".
const std::string kOilAlcohol = "Alcool (impuro) al 2 % di Olio già incluso";

// clang-format off
const SheetCase kCases[] = {
    {"the worked example, volumes only", 1000, 2, 10, 5, 2, false, 16, {},
     "1000 ml di miscela: 10 % Olio di Ricino, 5 % Olio Sintetico, 2 % Nitrometano",
     "L'Alcool comprato contiene già il 2 % di Olio",
     {{"846.9 ml", kOilAlcohol, "", ""},
      {"88.7 ml", "Olio di Ricino", "", ""},
      {"44.4 ml", "Olio Sintetico", "", ""},
      {"20.0 ml", "Nitrometano", "", ""}},
     "Nitrometano: 2.8 % in peso (limite UE: 16 %)", false},
    {"weighed, with the scale's readings and a price", 1000, 2, 10, 5, 2, true, 16, {2.5, 12, 25, 60},
     "1000 ml di miscela: 10 % Olio di Ricino, 5 % Olio Sintetico, 2 % Nitrometano",
     "L'Alcool comprato contiene già il 2 % di Olio",
     {{"846.9 ml", kOilAlcohol, "674.0 g", "674.0 g"},
      {"88.7 ml", "Olio di Ricino", "85.2 g", "759.2 g"},
      {"44.4 ml", "Olio Sintetico", "43.9 g", "803.1 g"},
      {"20.0 ml", "Nitrometano", "22.7 g", "825.9 g"}},
     "Nitrometano: 2.8 % in peso (limite UE: 16 %)", false},
    {"above the UK limit, no oil in the alcohol", 1000, 0, 4, 14, 30, true, 30, {},
     "1000 ml di miscela: 4 % Olio di Ricino, 14 % Olio Sintetico, 30 % Nitrometano", "",
     {{"520.0 ml", "Alcool", "411.7 g", "411.7 g"},
      {"40.0 ml", "Olio di Ricino", "38.4 g", "450.2 g"},
      {"140.0 ml", "Olio Sintetico", "138.6 g", "588.8 g"},
      {"300.0 ml", "Nitrometano", "341.1 g", "929.9 g"}},
     "Nitrometano: 36.7 % in peso (limite del Regno Unito: 30 %)", true},
    {"above a limit of the user's", 1000, 0, 4, 14, 30, false, 20, {},
     "1000 ml di miscela: 4 % Olio di Ricino, 14 % Olio Sintetico, 30 % Nitrometano", "",
     {{"520.0 ml", "Alcool", "", ""},
      {"40.0 ml", "Olio di Ricino", "", ""},
      {"140.0 ml", "Olio Sintetico", "", ""},
      {"300.0 ml", "Nitrometano", "", ""}},
     "Nitrometano: 36.7 % in peso (limite: 20 %)", true},
    {"no limit, no oils, no nitromethane", 500, 0, 0, 0, 0, false, 0, {},
     "500 ml di miscela: 0 % Olio di Ricino, 0 % Olio Sintetico, 0 % Nitrometano", "",
     {{"500.0 ml", "Alcool", "", ""}},
     "Nitrometano: 0.0 % in peso", false},
    // A batch of nothing: the share of a litre of the same mix, as the report gives it.
    {"no quantity yet", 0, 0, 4, 14, 13, true, 16, {},
     "0 ml di miscela: 4 % Olio di Ricino, 14 % Olio Sintetico, 13 % Nitrometano", "",
     {{"0.0 ml", "Alcool", "0.0 g", "0.0 g"},
      {"0.0 ml", "Olio di Ricino", "0.0 g", "0.0 g"},
      {"0.0 ml", "Olio Sintetico", "0.0 g", "0.0 g"},
      {"0.0 ml", "Nitrometano", "0.0 g", "0.0 g"}},
     "Nitrometano: 17.0 % in peso (limite UE: 16 %)", true},
};
// clang-format on

MixInputs inputsOf(const SheetCase& c) {
    return capturedInputs(c.quantity, {c.alcoholOil, c.castor, c.synthetic, c.nitro});
}

// Sets just the three options a row varies; the others keep their defaults.
WeightOptions optionsOf(const SheetCase& c) {
    WeightOptions options;
    options.inReport = c.weighed;
    options.maxNitroByWeight = c.limit;
    options.prices = c.prices;
    return options;
}

// The report's line that starts with `start`, or nothing.
std::string reportLine(const SheetCase& c, const std::string& start) {
    // A copy of the row's options with the weights switched on, so the line looked up does not
    // depend on whether the row is weighed. The sheet must warn in a row of volumes only too, such
    // as the one with a limit of 20 %.
    WeightOptions options = optionsOf(c);
    options.inReport = true;
    const MixInputs inputs = inputsOf(c);
    const float q = static_cast<float>(c.quantity);
    // Looking for the text at position 0 alone makes this a test of the line's beginning, and the
    // first match wins.
    for (const ReportLine& line :
         calculationWeightLines(inputs, q, computeAmounts(inputs, q), options))
        if (line.text.rfind(start, 0) == 0)
            return line.text;
    // An empty string matches an empty field of the sheet, so a row whose report has no cost line
    // expects no cost on the sheet.
    return {};
}

} // namespace

TEST(MixingSheet, ThePoursInOrderWithReadingsLimitAndCost) {
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const MixingSheet sheet = mixingSheet(inputsOf(c), optionsOf(c), "18 dicembre 2026");
        EXPECT_EQ(sheet.mix, c.mix);
        EXPECT_EQ(sheet.alcoholNote, c.alcoholNote);
        // Compares whole lists, so a missing, extra or misplaced pour fails just as a wrong figure
        // does.
        EXPECT_EQ(sheet.steps, c.steps);
        EXPECT_TRUE(sheet.impossible.empty());
        // The headings of the two weight columns must be there exactly when the row is weighed, in
        // step with the grams and readings in its steps.
        EXPECT_EQ(sheet.weightHeading.empty(), !c.weighed);
        EXPECT_EQ(sheet.readingHeading.empty(), !c.weighed);
        EXPECT_EQ(sheet.nitroShare, c.nitroShare);
        // The row's own flag decides whether a warning is expected, and the report supplies only
        // its wording. A sheet that warns below the limit therefore fails, whatever the report
        // says.
        EXPECT_EQ(sheet.warning, c.warned ? reportLine(c, "ATTENZIONE") : "");
        EXPECT_EQ(sheet.cost, reportLine(c, "Costo"));
    }
}

TEST(MixingSheet, TitleDateAndSafetyAreOnEverySheet) {
    for (const SheetCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const MixingSheet sheet = mixingSheet(inputsOf(c), optionsOf(c), "18 dicembre 2026");
        EXPECT_EQ(sheet.title, "Scheda di miscelazione");
        EXPECT_EQ(sheet.date, "18 dicembre 2026");
        EXPECT_EQ(sheet.safetyHeading, "Sicurezza");
        std::string safety;
        // The line break keeps a word from being found across the end of one line and the start of
        // the next.
        for (const std::string& line : sheet.safety)
            safety += line + '\n';
        // Hazard codes and fragments of the advice. Each must appear somewhere in the block, in
        // whatever line or order, so the sentences can be reworded around them.
        for (const char* code : {"H225", "H301", "H311", "H331", "H370", "invisibile", "guanti",
                                 "ammine", "chiusi", "fresco", "buio"})
            EXPECT_NE(safety.find(code), std::string::npos) << code;
        EXPECT_LE(sheet.safety.size(), 6u); // a short block, not a wall of text
        EXPECT_NE(sheet.safetySource.find("1272/2008"), std::string::npos);
    }
}

// In litres and gallons: the quantity as typed with its millilitres, each amount for the exact
// millilitres (1 US gal = 3785.411784 ml, not the 3785 a capture keeps), gallons poured by the
// fluid ounce of their own system. Worked out apart from the program, in double: the amounts as
// fractions of the quantity, the grams at the default densities, the cost from the prices per
// litre.
TEST(MixingSheet, InLitresAndGallonsTheAmountsOfTheExactQuantity) {
    struct UnitCase {
        const char* name;
        // The unit system and the quantity in hundredths of its unit: 100 is one gallon, 25 a
        // quarter of a gallon, 250 two and a half litres.
        UnitQuantity quantity;
        PercentValues percents;
        bool weighed;
        std::int32_t limit;
        ComponentValues prices;
        std::string mix;
        // The fifth text holds the millilitres beside the fluid ounces; rows in litres leave it
        // out because they pour in millilitres already. A US gallon has 128 fl oz and an imperial
        // one 160, so 72 % of alcohol is 92.16 in the first and 115.20 in the second.
        std::vector<SheetStep> steps;
        std::string nitroShare;
        // Written out here instead of taken from the report, with a price per gallon added for
        // gallons: 222.96 € for 5 gallons is 44.59 € each. Empty in rows without prices.
        std::string cost;
        bool warned;
    };
    const std::string oilAlcohol = "Alcool (impuro) al 2 % di Olio già incluso";
    // clang-format off
    const UnitCase cases[] = {
        {"1 US gal, volumes only", {UnitSystem::UsGallons, 100}, {0, 4, 14, 10}, false, 16, {},
         "1 gal US di miscela (3785.4 ml): 4 % Olio di Ricino, 14 % Olio Sintetico, 10 % Nitrometano",
         {{"92.16 fl oz US", "Alcool", "", "", "2725.5 ml"},
          {"5.12 fl oz US", "Olio di Ricino", "", "", "151.4 ml"},
          {"17.92 fl oz US", "Olio Sintetico", "", "", "530.0 ml"},
          {"12.80 fl oz US", "Nitrometano", "", "", "378.5 ml"}},
         "Nitrometano: 13.2 % in peso (limite UE: 16 %)", "", false},
        {"1 Imp gal, volumes only", {UnitSystem::ImperialGallons, 100}, {0, 4, 14, 10}, false, 16, {},
         "1 gal imp. di miscela (4546.1 ml): 4 % Olio di Ricino, 14 % Olio Sintetico, 10 % Nitrometano",
         {{"115.20 fl oz imp.", "Alcool", "", "", "3273.2 ml"},
          {"6.40 fl oz imp.", "Olio di Ricino", "", "", "181.8 ml"},
          {"22.40 fl oz imp.", "Olio Sintetico", "", "", "636.5 ml"},
          {"16.00 fl oz imp.", "Nitrometano", "", "", "454.6 ml"}},
         "Nitrometano: 13.2 % in peso (limite UE: 16 %)", "", false},
        {"5 US gal, weighed and priced", {UnitSystem::UsGallons, 500}, {0, 4, 14, 10}, true, 16,
         {2.5, 12, 25, 60},
         "5 gal US di miscela (18927.1 ml): 4 % Olio di Ricino, 14 % Olio Sintetico, 10 % Nitrometano",
         {{"460.80 fl oz US", "Alcool", "10790.2 g", "10790.2 g", "13627.5 ml"},
          {"25.60 fl oz US", "Olio di Ricino", "727.6 g", "11517.8 g", "757.1 ml"},
          {"89.60 fl oz US", "Olio Sintetico", "2623.3 g", "14141.1 g", "2649.8 ml"},
          {"64.00 fl oz US", "Nitrometano", "2152.2 g", "16293.3 g", "1892.7 ml"}},
         "Nitrometano: 13.2 % in peso (limite UE: 16 %)",
         "Costo: 222.96 € (11.78 € al litro, 44.59 € al gallone US)", false},
        {"2.5 Imp gal of alcohol with oil, weighed and priced", {UnitSystem::ImperialGallons, 250},
         {2, 10, 5, 2}, true, 16, {2.5, 12, 25, 60},
         "2.5 gal imp. di miscela (11365.2 ml): 10 % Olio di Ricino, 5 % Olio Sintetico, 2 % Nitrometano",
         {{"338.78 fl oz imp.", oilAlcohol, "7659.7 g", "7659.7 g", "9625.6 ml"},
          {"35.48 fl oz imp.", "Olio di Ricino", "968.9 g", "8628.6 g", "1008.2 ml"},
          {"17.74 fl oz imp.", "Olio Sintetico", "499.0 g", "9127.7 g", "504.1 ml"},
          {"8.00 fl oz imp.", "Nitrometano", "258.5 g", "9386.1 g", "227.3 ml"}},
         "Nitrometano: 2.8 % in peso (limite UE: 16 %)",
         "Costo: 62.40 € (5.49 € al litro, 24.96 € al gallone imperiale)", false},
        {"2.5 l, poured in ml as 2500 ml are", {UnitSystem::Litres, 250}, {2, 10, 5, 2}, true, 16,
         {2.5, 12, 25, 60},
         "2.5 l di miscela (2500.0 ml): 10 % Olio di Ricino, 5 % Olio Sintetico, 2 % Nitrometano",
         {{"2117.3 ml", oilAlcohol, "1684.9 g", "1684.9 g"},
          {"221.8 ml", "Olio di Ricino", "213.1 g", "1898.0 g"},
          {"110.9 ml", "Olio Sintetico", "109.8 g", "2007.8 g"},
          {"50.0 ml", "Nitrometano", "56.9 g", "2064.7 g"}},
         "Nitrometano: 2.8 % in peso (limite UE: 16 %)", "Costo: 13.73 € (5.49 € al litro)", false},
        {"a US quart above the UK limit", {UnitSystem::UsGallons, 25}, {0, 4, 14, 30}, false, 30, {},
         "0.25 gal US di miscela (946.4 ml): 4 % Olio di Ricino, 14 % Olio Sintetico, 30 % Nitrometano",
         {{"16.64 fl oz US", "Alcool", "", "", "492.1 ml"},
          {"1.28 fl oz US", "Olio di Ricino", "", "", "37.9 ml"},
          {"4.48 fl oz US", "Olio Sintetico", "", "", "132.5 ml"},
          {"9.60 fl oz US", "Nitrometano", "", "", "283.9 ml"}},
         "Nitrometano: 36.7 % in peso (limite del Regno Unito: 30 %)", "", true},
    };
    // clang-format on
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeightOptions options;
        options.inReport = c.weighed;
        options.maxNitroByWeight = c.limit;
        options.prices = c.prices;
        // As a capture keeps them: the quantity rounded to the millilitre.
        const MixInputs inputs = capturedInputs(
            stepsOf(UnitSystem::Millilitres, millilitresOf(c.quantity.units, c.quantity.steps)),
            c.percents);
        // Takes the captured inputs and the exact quantity together, and the amounts must follow
        // the exact one. For 1 US gal, 72 % of the captured 3785 ml would print 2725.2 ml, while
        // the row expects 2725.5 ml.
        const MixingSheet sheet = mixingSheet(inputs, c.quantity, options, "18 dicembre 2026");
        EXPECT_EQ(sheet.mix, c.mix);
        EXPECT_EQ(sheet.steps, c.steps);
        EXPECT_EQ(sheet.weightHeading.empty(), !c.weighed);
        EXPECT_EQ(sheet.nitroShare, c.nitroShare);
        // Only the presence of the warning is checked here; its wording is compared in the other
        // tests.
        EXPECT_EQ(sheet.warning.empty(), !c.warned);
        EXPECT_EQ(sheet.cost, c.cost);
    }
}

// A mix that needs less than nothing of a component has no pours to tick and no share.
TEST(MixingSheet, AMixThatCannotBeMadeHasNoSteps) {
    // In the first mix the alcohol alone brings too much oil: 95 × 1000 / 85 is 1117.6 ml, more
    // than the whole batch. In the second the components add up to 110 %, and with a quantity of 0
    // each volume is zero, so the sheet has to see it from the percentages.
    const struct {
        std::int32_t quantity;
        PercentValues percents;
    } impossible[] = {{1000, {15, 5, 0, 0}}, {0, {0, 60, 30, 20}}};
    for (const auto& c : impossible) {
        WeightOptions options;
        options.inReport = true;
        // With weights and prices given, an empty cost below comes from the impossible mix and not
        // from missing prices.
        options.prices = {1, 1, 1, 1};
        const MixingSheet sheet =
            mixingSheet(capturedInputs(c.quantity, c.percents), options, "oggi");
        EXPECT_TRUE(sheet.steps.empty());
        EXPECT_FALSE(sheet.impossible.empty());
        EXPECT_TRUE(sheet.nitroShare.empty());
        EXPECT_TRUE(sheet.warning.empty());
        EXPECT_TRUE(sheet.cost.empty());
        // The safety block does not depend on the mix, so it stays even when there is nothing to
        // pour.
        EXPECT_FALSE(sheet.safety.empty());
    }
}

// The settings file keeps the figure alone: the two laws' figures name them, any other is the
// user's own, and a law's figure is what choosing it stores.
TEST(NitroLimit, TheFigureNamesTheJurisdiction) {
    // The figures next to 16 and 30 show that a law is recognised by its exact figure and not by a
    // range; 150 shows that a limit above 100 % is still taken as the user's own.
    const struct {
        std::int32_t limit;
        NitroJurisdiction jurisdiction;
        const char* warning;
    } cases[] = {
        {16, NitroJurisdiction::EuropeanUnion,
         "ATTENZIONE: oltre il limite UE del 16 % di Nitrometano in peso"},
        {30, NitroJurisdiction::UnitedKingdom,
         "ATTENZIONE: oltre il limite del Regno Unito del 30 % di Nitrometano in peso"},
        {15, NitroJurisdiction::Other,
         "ATTENZIONE: oltre il limite del 15 % di Nitrometano in peso"},
        {17, NitroJurisdiction::Other,
         "ATTENZIONE: oltre il limite del 17 % di Nitrometano in peso"},
        {29, NitroJurisdiction::Other,
         "ATTENZIONE: oltre il limite del 29 % di Nitrometano in peso"},
        {150, NitroJurisdiction::Other,
         "ATTENZIONE: oltre il limite del 150 % di Nitrometano in peso"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(jurisdictionOf(c.limit), c.jurisdiction);
        // Other stands for four different figures in the table, so for it the result can only come
        // from the second argument, which must pass through unchanged.
        EXPECT_EQ(limitOf(c.jurisdiction, c.limit), c.limit);
        EXPECT_EQ(nitroLimitWarning(c.limit), c.warning);
    }
}
