// The mix form on fields and a page in memory: what an edit, the refresh, "Calcola", a load and
// a save do with the fields. The expected texts are worked out by hand from the rules.
#include "MixForm.h"
#include "MemoryFields.h"
#include "ModelReports.h"
#include "TextPage.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace velimora;
using velimora::testing::correctionOf;
using velimora::testing::MemoryMixFields;
using velimora::testing::modelCalculation;
using velimora::testing::modelCorrection;
using velimora::testing::TextPage;

namespace {

// The fields with the form listening to them, as the window wires them: each edit that asks for
// a refresh is counted.
struct Form {
    MemoryMixFields fields;
    MixForm form{fields};
    int refreshesAsked = 0;

    Form() {
        fields.onPercentEdited([this](PercentField f) { refreshesAsked += form.percentEdited(f); });
    }
    // Types a text into a field, as the user would: one edit when the text changes.
    void type(PercentField field, const std::string& text) {
        velimora::testing::MemoryField& f = fields.percent(field);
        if (f.text == text)
            return;
        f.text = text;
        f.onChange();
    }
    std::array<std::string, 4> texts() {
        return {fields.alcoholOil.text, fields.castor.text, fields.synthetic.text,
                fields.nitro.text};
    }
};

constexpr auto kOil = PercentField::AlcoholOil;
constexpr auto kCastor = PercentField::Castor;
constexpr auto kSynthetic = PercentField::Synthetic;
constexpr auto kNitro = PercentField::Nitromethane;

struct Typed {
    PercentField field;
    const char* text;
};

struct RefreshCase {
    const char* name;
    const char* quantity;
    std::vector<Typed> typed;         // in this order, before the refresh
    std::array<std::string, 4> texts; // alcohol oil, castor, synthetic, nitromethane afterwards
    std::array<bool, 3> selected;     // castor, synthetic, nitromethane rewritten by the limits
    std::optional<int> castorGauge, syntheticGauge, nitroGauge;
    const char* oilTotal;
    const char* quantityCaption;
};

// clang-format off
const RefreshCase kRefreshes[] = {
    {"within the maxima nothing is rewritten", "1000",
     {{kCastor, "10"}, {kSynthetic, "5"}, {kNitro, "2"}},
     {"0", "10", "5", "2"}, {false, false, false}, 10, 5, 2, "ml 15 di Olio totale", "ml 1000"},
    {"the oil field typed last is cut to the maximum", "1000",
     {{kCastor, "12"}, {kSynthetic, "15"}},
     {"0", "12", "8", "0"}, {false, true, false}, 12, 8, 0, "ml 20 di Olio totale", "ml 1000"},
    {"nitromethane typed last over the oils cuts the synthetic", "500",
     {{kSynthetic, "15"}, {kCastor, "10"}, {kNitro, "12"}},
     {"0", "10", "10", "10"}, {false, true, true}, 10, 10, 10, "ml 20 di Olio totale", "ml 500"},
    // Read in the order castor, synthetic, nitromethane: the castor text put back to 0 is an
    // edit, so castor is the field edited last when the oil limit looks.
    {"a text that is no number is put back to 0 and counts as edited", "1000",
     {{kSynthetic, "25"}, {kCastor, "abc"}},
     {"0", "0", "25", "0"}, {true, false, false}, 0, 25, 0, "ml 25 di Olio totale", "ml 1000"},
    {"a negative value moves no gauge", "1000",
     {{kNitro, "-5"}},
     {"0", "0", "0", "-5"}, {false, false, false}, 0, 0, std::nullopt, "ml 0 di Olio totale", "ml 1000"},
    // A blank quantity captures nothing: the oil in the alcohol is not read, the picture shows
    // the inputs captured before (none yet).
    {"a blank quantity reads no other field", "    ",
     {{kOil, "x"}, {kCastor, "30"}},
     {"x", "20", "0", "0"}, {true, false, false}, 20, 0, 0, "ml 0 di Olio totale", "ml 0"},
};
// clang-format on

} // namespace

TEST(MixForm, RefreshAppliesTheLimitsThroughTheFieldsAndDrawsTheCapture) {
    for (const RefreshCase& c : kRefreshes) {
        SCOPED_TRACE(c.name);
        Form f;
        f.fields.quantity = c.quantity;
        for (const Typed& t : c.typed)
            f.type(t.field, t.text);
        ASSERT_GT(f.refreshesAsked, 0);

        const MixPreview preview = f.form.refresh();

        EXPECT_EQ(f.texts(), c.texts);
        EXPECT_EQ((std::array<bool, 3>{f.fields.castor.selected, f.fields.synthetic.selected,
                                       f.fields.nitro.selected}),
                  c.selected);
        EXPECT_EQ(preview.castorGauge, c.castorGauge);
        EXPECT_EQ(preview.syntheticGauge, c.syntheticGauge);
        EXPECT_EQ(preview.nitroGauge, c.nitroGauge);
        EXPECT_EQ(preview.oilTotal, c.oilTotal);
        EXPECT_EQ(preview.quantityCaption, c.quantityCaption);
    }
}

TEST(MixForm, TheRefreshDrawsTheTubeFromTheCapturedMix) {
    Form f;
    f.fields.quantity = "1000";
    f.type(kCastor, "10");
    f.type(kSynthetic, "5");
    f.type(kNitro, "2");
    const MixPreview preview = f.form.refresh();
    // Stacked up from the tube's top: nitromethane 2 + 1 high, synthetic 5 + 1, castor 10 + 1.
    EXPECT_EQ(preview.bands.nitro, (BandSpan{kTubeTop, 3}));
    EXPECT_EQ(preview.bands.synthetic, (BandSpan{kTubeTop + 2, 6}));
    EXPECT_EQ(preview.bands.castor, (BandSpan{kTubeTop + 7, 11}));
    EXPECT_EQ(preview.tubeDescription,
              "Grafico delle %: Olio di Ricino 10 %, Olio Sintetico 5 %, Nitrometano 2 %");
    EXPECT_EQ(f.form.inputs().quantity, 1000);
    EXPECT_EQ(f.form.inputs().nitromethane, 2.0f);
}

TEST(MixForm, OnlyTheLimitedFieldsAskForARefresh) {
    Form f;
    EXPECT_FALSE(f.form.percentEdited(kOil));
    EXPECT_TRUE(f.form.percentEdited(kCastor));
    EXPECT_TRUE(f.form.percentEdited(kNitro));
    EXPECT_EQ(f.form.quantityEdited(), "ml     ");
    f.fields.quantity = "12 4";
    EXPECT_EQ(f.form.quantityEdited(), "ml 12 4");
}

TEST(MixForm, CalculateReplacesOrAppendsTheReport) {
    Form f;
    f.fields.quantity = "1000";
    f.type(kOil, "2");
    f.type(kCastor, "10");
    f.type(kSynthetic, "5");
    TextPage page;
    page.appendLine("earlier");

    // The model's report on a page of its own: "earlier" gone.
    TextPage report;
    for (const ReportLine& line : modelCalculation("1000", {2, 10, 5, 0}))
        report.appendLine(line.text, line.fontSize, line.underlined);
    ASSERT_EQ(report.lines().size(), 8u);

    f.form.calculate(page);
    EXPECT_EQ(page.lines(), report.lines());

    f.form.options().append = true;
    f.form.calculate(page);
    ASSERT_EQ(page.lines().size(), 16u);
    EXPECT_TRUE(std::equal(report.lines().begin(), report.lines().end(), page.lines().begin() + 8));
}

TEST(MixForm, ACalculationErrorLeavesThePageClearedAndTheInputs) {
    Form f;
    f.fields.quantity = "1000";
    f.type(kCastor, "10");
    TextPage page;
    f.form.calculate(page);
    const MixInputs before = f.form.inputs();

    f.fields.quantity = "1 00";
    f.type(kCastor, "20");
    try {
        f.form.calculate(page);
        FAIL() << "no error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "'1 00' is not a valid integer value");
    }
    EXPECT_TRUE(page.lines().empty());
    EXPECT_EQ(f.form.inputs().castor, before.castor);

    // A blank quantity captures nothing and cannot be converted either.
    f.fields.quantity = "    ";
    EXPECT_THROW(f.form.calculate(page), ConvertError);
    EXPECT_EQ(f.form.inputs().quantity, 1000);
}

TEST(MixForm, LoadWritesTheFieldsAndTheirEditsAskForTheLimits) {
    Form f;
    f.form.options().maxNitro = 10;
    f.form.load(12345, {40, 8, 150, 30});
    // The quantity field cannot show five digits; the fields clamp into their ranges.
    EXPECT_EQ(f.fields.quantity, "   0");
    EXPECT_EQ(f.texts(), (std::array<std::string, 4>{"15", "8", "99", "30"}));
    EXPECT_EQ(f.form.inputs().nitromethane, 30.0f);
    EXPECT_GT(f.refreshesAsked, 0);
    // The refresh the load asked for applies the limits, the synthetic field last written.
    f.form.refresh();
    EXPECT_EQ(f.texts(), (std::array<std::string, 4>{"15", "8", "12", "10"}));

    Form same;
    same.form.load(1000, {0, 0, 0, 0});
    EXPECT_EQ(same.fields.quantity, "1000");
    EXPECT_EQ(same.refreshesAsked, 0); // no text changed
}

TEST(MixForm, SaveTakesCastorAndSyntheticFromTheFieldsAndTheRestAsCaptured) {
    Form f;
    f.fields.quantity = "1000";
    f.type(kOil, "3");
    f.type(kNitro, "4");
    f.form.refresh();
    f.type(kOil, "9");
    f.type(kCastor, "7");
    f.type(kSynthetic, "x");
    f.type(kNitro, "8");
    EXPECT_EQ(f.form.inputsToSave(), (SavedInputs{1000, 3, 7, 0, 4}));
    EXPECT_EQ(f.fields.synthetic.text, "0");
}

// With the weights asked for, "Calcola" appends them after the report, which stays as it was;
// the refresh says the nitromethane by weight after the oil total and in the tube's name.
TEST(MixForm, TheWeightsFollowTheReportAndTheOilTotalWhenAskedFor) {
    Form f;
    f.fields.quantity = "1000";
    f.type(kOil, "2");
    f.type(kCastor, "10");
    f.type(kSynthetic, "5");
    f.type(kNitro, "2");
    TextPage without;
    f.form.calculate(without);
    const MixPreview plain = f.form.refresh();

    f.form.weightOptions().inReport = true;
    TextPage with;
    f.form.calculate(with);
    EXPECT_TRUE(std::equal(without.lines().begin(), without.lines().end(), with.lines().begin()));
    WeightOptions weighed;
    weighed.inReport = true;
    const std::vector<ReportLine> all = modelCalculation("1000", {2, 10, 5, 2}, weighed);
    const std::size_t report = modelCalculation("1000", {2, 10, 5, 2}).size();
    ASSERT_EQ(with.lines().size(), without.lines().size() + all.size() - report);
    for (std::size_t i = 0; i < all.size() - report; ++i) {
        const TextPage::Line& line = with.lines()[without.lines().size() + i];
        EXPECT_EQ(line.text, all[report + i].text);
        EXPECT_EQ(line.size, 10);
        EXPECT_FALSE(line.style.contains(FontStyle::Underline));
    }

    const MixPreview noted = f.form.refresh();
    EXPECT_EQ(noted.oilTotal, plain.oilTotal + " - Nitrometano 2.8 % in peso");
    EXPECT_EQ(noted.tubeDescription, plain.tubeDescription + " - Nitrometano 2.8 % in peso");

    // Over the limit, which the maxima by volume must let through first.
    f.form.options().maxNitro = 20;
    f.type(kOil, "0");
    f.type(kCastor, "4");
    f.type(kSynthetic, "14");
    f.type(kNitro, "13");
    EXPECT_EQ(f.form.refresh().oilTotal,
              "ml 18 di Olio totale - Nitrometano 17.0 % in peso - oltre il 16 %");
}

// A load tells what the refresh it asks for will cut, so the window can say so; the refresh then
// cuts exactly that.
TEST(MixForm, ALoadTellsWhatItsRefreshWillCut) {
    struct Case {
        const char* name;
        PercentValues before; // in the fields before the load
        PercentValues loaded;
        std::vector<LimitCut> cuts;
    };
    const PercentValues zeros{0, 0, 0, 0};
    // clang-format off
    const Case cases[] = {
        {"within the maxima", zeros, {0, 20, 0, 5}, {}},
        {"at the maxima", zeros, {0, 12, 8, 10}, {}},
        {"nitromethane over its maximum", zeros, {0, 4, 14, 30}, {{LimitedField::Nitromethane, 30, 10}}},
        // The field the load changed last is the oil field the limit reduces.
        {"oil over, synthetic loaded last", zeros, {0, 15, 10, 0}, {{LimitedField::Synthetic, 10, 5}}},
        {"oil over, castor changed last", {0, 0, 10, 0}, {0, 15, 10, 0}, {{LimitedField::Castor, 15, 10}}},
        {"oil over, nitromethane changed last", zeros, {0, 15, 10, 12}, {{LimitedField::Synthetic, 10, 5}, {LimitedField::Nitromethane, 12, 10}}},
        {"the oil in the alcohol is no part of it", zeros, {15, 0, 0, 0}, {}},
        // Nothing changes in the fields: no refresh, nothing cut, whatever the maxima.
        {"the fields already show it", {0, 4, 14, 30}, {0, 4, 14, 30}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Form f;
        f.fields.quantity = "1000";
        f.fields.castor.text = std::to_string(c.before.castor);
        f.fields.synthetic.text = std::to_string(c.before.synthetic);
        f.fields.nitro.text = std::to_string(c.before.nitromethane);
        const int asked = f.refreshesAsked;
        EXPECT_EQ(f.form.load(2000, c.loaded), c.cuts) << c.name;
        if (f.refreshesAsked == asked)
            continue;
        // What the refresh leaves, read from the fields.
        std::array<int, 3> shown = {c.loaded.castor, c.loaded.synthetic, c.loaded.nitromethane};
        for (const LimitCut& cut : c.cuts)
            shown[static_cast<std::size_t>(cut.field)] = cut.to;
        f.form.refresh();
        EXPECT_EQ((std::array<std::string, 3>{f.fields.castor.text, f.fields.synthetic.text,
                                              f.fields.nitro.text}),
                  (std::array<std::string, 3>{std::to_string(shown[0]), std::to_string(shown[1]),
                                              std::to_string(shown[2])}))
            << c.name;
    }
}

TEST(MixForm, TheNoticeSaysWhatBecameWhatAndTheMaxima) {
    Form f;
    f.form.options().maxOil = 15;
    EXPECT_EQ(f.form.limitCutNotice("Elicottero 30/18", {}), "");
    EXPECT_EQ(f.form.limitCutNotice("Elicottero 30/18", {{LimitedField::Synthetic, 14, 11},
                                                         {LimitedField::Nitromethane, 30, 10}}),
              "La ricetta «Elicottero 30/18» supera i massimi ammessi ed è stata ridotta:\n"
              "% Olio Sintetico: da 14 a 11\n"
              "% Nitrometano: da 30 a 10\n"
              "Massima % di Olio ammessa: 15; massima % di Nitrometano ammessa: 10 (Opzioni, "
              "scheda «Valori»).");
    EXPECT_NE(f.form.limitCutNotice("x", {{LimitedField::Castor, 30, 15}})
                  .find("% Olio di Ricino: da 30 a 15\n"),
              std::string::npos);
}

// What a recipe keeps: the fields as they show now, each within its range as leaving the field
// would make it; a quantity that is no whole number keeps the recipe from being saved.
TEST(MixForm, FieldValuesAreTheFieldsWithinTheirRanges) {
    Form f;
    f.fields.quantity = " 250";
    f.type(kOil, "20");
    f.type(kCastor, "150");
    f.type(kSynthetic, "x");
    f.type(kNitro, "-5");
    EXPECT_EQ(f.form.fieldValues(), (FieldValues{250, {15, 99, 0, 0}}));
    EXPECT_EQ(f.fields.synthetic.text, "0"); // read as the fields are read
    EXPECT_EQ(f.fields.castor.text, "150");  // the field is not left

    for (const char* quantity : {"    ", "1 2", "12a "}) {
        f.fields.quantity = quantity;
        EXPECT_THROW(f.form.fieldValues(), ConvertError) << quantity;
    }
}

// A correction goes on the page by "Calcola"'s rule, replacing or appending; a refused one leaves
// the page alone. The fuel on hand of the last one appended is what the dialog opens with.
TEST(MixForm, ACorrectionGoesOnThePageAsCalcolaDoes) {
    Form f;
    f.fields.quantity = "1000";
    f.type(kCastor, "4");
    f.type(kSynthetic, "14");
    f.type(kNitro, "x");
    EXPECT_EQ(f.form.fieldPercents(), (LimitedPercents{4, 14, 0}));
    EXPECT_EQ(f.fields.nitro.text, "0"); // read as every field is
    EXPECT_EQ(f.form.lastCorrection(), CorrectionTexts{});

    TextPage page;
    page.appendLine("earlier");
    CorrectionTexts texts;
    texts.fuelMl = "1000";
    texts.fuelCastor = "4";
    texts.fuelSynthetic = "14";
    texts.fuelNitro = "5";
    texts.wantedCastor = "4";
    texts.wantedSynthetic = "14";
    texts.wantedNitro = "10";
    CorrectionOutcome outcome = f.form.appendCorrection(texts, std::nullopt, page);
    ASSERT_EQ(outcome.message, "");
    const std::vector<ReportLine> corrected =
        modelCorrection(correctionOf(1000, 4, 14, 5, false, 4, 14, 10));
    ASSERT_EQ(page.lines().size(), corrected.size());
    for (std::size_t i = 0; i < corrected.size(); ++i) {
        EXPECT_EQ(page.lines()[i].text, corrected[i].text);
        EXPECT_EQ(page.lines()[i].size, corrected[i].fontSize);
        EXPECT_EQ(page.lines()[i].style.contains(FontStyle::Underline), corrected[i].underlined);
    }
    EXPECT_EQ(f.form.lastCorrection(), texts);

    f.form.options().append = true;
    CorrectionTexts refused = texts;
    refused.wantedCastor = "0";
    outcome = f.form.appendCorrection(refused, std::nullopt, page);
    EXPECT_EQ(outcome.field, CorrectionField::Quantity);
    EXPECT_EQ(page.lines().size(), 7u);
    EXPECT_EQ(f.form.lastCorrection(), texts);

    f.form.appendCorrection(texts, std::nullopt, page);
    EXPECT_EQ(page.lines().size(), 14u);
}
