// The correction dialog's form: what OK reads from the typed fields and the message for each
// field to put right. The report itself is the model's: a correction that goes through must give
// exactly what the model makes of the numbers typed.
#include "CorrectionForm.h"
#include "ModelReports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace velimora;
using velimora::testing::correctionOf;

namespace {

// The arguments run in the order of the initializer below: fuel on hand, its by-weight flag,
// wanted mix, quantity. The default empty quantity is the case that uses all the fuel on hand.
CorrectionTexts texts(const char* fuelMl, const char* castor, const char* synthetic,
                      const char* nitro, bool byWeight, const char* wantedCastor,
                      const char* wantedSynthetic, const char* wantedNitro,
                      const char* quantity = "") {
    return {fuelMl,       castor,          synthetic,   nitro,   byWeight,
            wantedCastor, wantedSynthetic, wantedNitro, quantity};
}

// Every text marked, so a text that skips the translation shows.
class Marked : public Translation {
public:
    // Puts the source text in angle brackets, so even an empty one differs from its source.
    std::string text(const char*, const char* source) const override {
        return std::string("<") + source + ">";
    }
};

// A form that must be accepted: the typed texts beside the numbers they stand for.
struct Read {
    const char* name;
    CorrectionTexts texts;
    // Goes to the report's weight option. It is separate from the by-weight flag inside the texts,
    // which belongs to the fuel on hand, and the rows set each with and without the other.
    bool weighed;
    // Never compared with the form directly: the expected lines are worked out from it, so a
    // misread field shows as a different report.
    CorrectionRequest request; // what the fields come to
};

// Each field a value of its own, so fields read in the wrong place show.
// clang-format off
const Read kReads[] = {
    {"all of it", texts("1000", "4", "14", "5", false, "3", "15", "10"), false,
     correctionOf(1000, 4, 14, 5, false, 3, 15, 10)},
    {"a quantity", texts("5000", "4", "14", "8", false, "2", "16", "10", "1000"), false,
     correctionOf(5000, 4, 14, 8, false, 2, 16, 10, 1000)},
    {"a quantity the fuel does not fit", texts("1000", "4", "14", "5", false, "0", "18", "10", "999"), false,
     correctionOf(1000, 4, 14, 5, false, 0, 18, 10, 999)},
    {"a label by weight", texts("1000", "10", "8", "16", true, "10", "7", "9"), false,
     correctionOf(1000, 10, 8, 16, true, 10, 7, 9)},
    {"blanks, a comma and a point", texts(" 800 ", "12,5", "0", "16.0", false, " 12", "0 ", "9", " 700 "), false,
     correctionOf(800, 12.5, 0, 16, false, 12, 0, 9, 700)},
    {"weighed", texts("1000", "4", "14", "5", false, "3", "15", "10"), true,
     correctionOf(1000, 4, 14, 5, false, 3, 15, 10)},
    {"weighed, by weight, a quantity", texts("900", "10", "8", "16", true, "10", "7", "9", "1200"), true,
     correctionOf(900, 10, 8, 16, true, 10, 7, 9, 1200)},
};
// clang-format on

struct Refusal {
    // A form that must be turned down, with everything the outcome has to say about it.
    const char* name;
    CorrectionTexts texts;
    // Decides which oil gives way when the two exceed the maximum of 20. With castor edited last,
    // 8 + 14 = 22 brings castor down to 6 and leaves synthetic at 14.
    std::optional<LimitedField> lastEdited;
    CorrectionField field;
    std::string message;
    // All three wanted percentages after the cut, the untouched ones included: 4, 18, 12 comes
    // back as 4, 16, 10. Empty when the refusal has nothing to do with the maxima.
    std::optional<LimitedPercents> limited;
};

const std::string kFuelMl = "ml di miscela che hai: scrivi un numero intero da 1 a 99999.";
// Fuel percentages may carry one decimal, so 4.25 is refused for its second decimal and 100 for
// its size.
const std::string kFuelCastor = "% Olio di Ricino della miscela che hai: scrivi un numero da 0 a "
                                "99.9, con al più un decimale.";
// Wanted percentages must be whole, unlike those of the fuel: 10.5 is refused here, while 12,5 is
// accepted for the fuel's castor.
const std::string kWantedNitro =
    "% Nitrometano della miscela voluta: scrivi un numero intero da 0 a 99.";
// An empty quantity is valid, so only a text that is present can be wrong, such as 0 or a word.
const std::string kQuantity = "ml da preparare: scrivi un numero intero da 1 a 99999, o lascialo "
                              "vuoto per usare tutta la miscela che hai.";

// clang-format off
const Refusal kRefusals[] = {
    {"no fuel", texts("", "4", "14", "5", false, "4", "14", "10"), {}, CorrectionField::FuelMl, kFuelMl, {}},
    {"0 ml of fuel", texts("0", "4", "14", "5", false, "4", "14", "10"), {}, CorrectionField::FuelMl, kFuelMl, {}},
    {"too much fuel", texts("100000", "4", "14", "5", false, "4", "14", "10"), {}, CorrectionField::FuelMl, kFuelMl, {}},
    {"fuel with decimals", texts("1000.5", "4", "14", "5", false, "4", "14", "10"), {}, CorrectionField::FuelMl, kFuelMl, {}},
    {"castor left empty", texts("1000", "", "14", "5", false, "4", "14", "10"), {}, CorrectionField::FuelCastor, kFuelCastor, {}},
    {"castor with two decimals", texts("1000", "4.25", "14", "5", false, "4", "14", "10"), {}, CorrectionField::FuelCastor, kFuelCastor, {}},
    {"castor above 99.9", texts("1000", "100", "14", "5", false, "4", "14", "10"), {}, CorrectionField::FuelCastor, kFuelCastor, {}},
    {"negative synthetic", texts("1000", "4", "-1", "5", false, "4", "14", "10"), {}, CorrectionField::FuelSynthetic,
     "% Olio Sintetico della miscela che hai: scrivi un numero da 0 a 99.9, con al più un decimale.", {}},
    {"the fuel above 100 %", texts("1000", "50", "30", "20.1", false, "4", "14", "10"), {}, CorrectionField::FuelCastor,
     "Nella miscela che hai Olio di Ricino, Olio Sintetico e Nitrometano insieme superano il 100 %.", {}},
    {"wanted with decimals", texts("1000", "4", "14", "5", false, "4", "14", "10.5"), {}, CorrectionField::WantedNitro, kWantedNitro, {}},
    {"wanted above 99", texts("1000", "4", "14", "5", false, "4", "14", "100"), {}, CorrectionField::WantedNitro, kWantedNitro, {}},
    {"quantity 0", texts("1000", "4", "14", "5", false, "4", "14", "10", "0"), {}, CorrectionField::Quantity, kQuantity, {}},
    {"quantity as a word", texts("1000", "4", "14", "5", false, "4", "14", "10", "tutto"), {}, CorrectionField::Quantity, kQuantity, {}},
    // The maxima 20 and 10: the synthetic is cut when no oil field was edited, as after nitromethane.
    {"the limits cut", texts("1000", "4", "14", "5", false, "4", "18", "12"), {}, CorrectionField::WantedSynthetic,
     "I limiti delle Opzioni hanno ridotto la miscela voluta: Olio Sintetico al 16 %, Nitrometano al 10 %. "
     "Controlla i valori e premi di nuovo OK.", LimitedPercents{4, 16, 10}},
    {"the limits cut the castor edited last", texts("1000", "4", "14", "5", false, "8", "14", "10"), LimitedField::Castor,
     CorrectionField::WantedCastor,
     "I limiti delle Opzioni hanno ridotto la miscela voluta: Olio di Ricino al 6 %. Controlla i valori e premi di nuovo OK.",
     LimitedPercents{6, 14, 10}},
    {"the impossible case", texts("1000", "4", "14", "5", false, "0", "18", "10"), {}, CorrectionField::Quantity,
     "Aggiungendo non si arriva alla miscela voluta: la miscela che hai contiene Olio di Ricino, che la miscela "
     "voluta non ha. Scrivi i ml da preparare per usarne solo una parte.", {}},
    {"two components that cannot be taken out", texts("1000", "4", "14", "5", false, "0", "0", "10"), {}, CorrectionField::Quantity,
     "Aggiungendo non si arriva alla miscela voluta: la miscela che hai contiene Olio di Ricino e Olio Sintetico, "
     "che la miscela voluta non ha. Scrivi i ml da preparare per usarne solo una parte.", {}},
};
// clang-format on

} // namespace

// Each row runs in Italian and in the marked language. The expected report is built in the same
// language, so a text that bypasses the translation lacks its brackets and the lines differ.
TEST(CorrectionForm, TheFieldsComeToTheModelsReport) {
    const Marked marked;
    for (const Read& r : kReads) {
        SCOPED_TRACE(r.name);
        WeightOptions weights;
        weights.inReport = r.weighed;
        // Four different values, so that densities swapped between components can change the
        // weighed figures. The solver below must get the same ones.
        weights.densities = {0.8, 0.95, 1.0, 1.15};
        // The cast gives both list entries one pointer type, which the braced list needs to be
        // deduced.
        for (const Translation* language : {&italian(), static_cast<const Translation*>(&marked)}) {
            // Every wanted mix in the table lies within the default maxima, 20 for the oils
            // together and 10 for nitromethane, so nothing is cut and no last edited field is
            // needed.
            const CorrectionOutcome outcome =
                correctFuel(r.texts, std::nullopt, MixOptions{}, weights, *language);
            EXPECT_EQ(outcome.message, "");
            EXPECT_EQ(outcome.field, std::nullopt);
            EXPECT_EQ(outcome.limitedWanted, std::nullopt);
            // The row with 999 ml still yields a report, though its fuel holds castor and the
            // wanted mix has none. The same mix without a quantity is the impossible case among
            // the refusals.
            const std::vector<ReportLine> expected = correctionReport(
                r.request, solveCorrection(r.request, weights.densities), weights, *language);
            EXPECT_EQ(outcome.lines, expected);
        }
    }
}

// A refusal must name one field and give the exact message, with no part of a report beside it.
TEST(CorrectionForm, ABadFieldOrAnImpossibleMixGivesAMessageAndNoLines) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        // No language is passed, so the messages are expected in Italian.
        const CorrectionOutcome outcome =
            correctFuel(r.texts, r.lastEdited, MixOptions{}, WeightOptions{});
        EXPECT_TRUE(outcome.lines.empty());
        EXPECT_EQ(outcome.field, r.field);
        EXPECT_EQ(outcome.message, r.message);
        // A cut is a refusal too: the reduced values are handed back, and the report waits for
        // another OK.
        EXPECT_EQ(outcome.limitedWanted, r.limited);
    }

    // With the maxima raised out of the way, a wanted mix with no alcohol left.
    MixOptions raised;
    // Under the default maxima the oils, 60 + 30, would be cut to 20 first and the check on the
    // alcohol would never be reached.
    raised.maxOil = 100;
    raised.maxNitro = 100;
    // 60 + 30 + 10 is exactly 100, which is already too much for a wanted mix because some alcohol
    // must remain.
    const CorrectionOutcome noAlcohol = correctFuel(
        texts("1000", "4", "14", "5", false, "60", "30", "10"), std::nullopt, raised, {});
    EXPECT_TRUE(noAlcohol.lines.empty());
    // The fault lies in the sum of three fields, and the first of them is the one named.
    EXPECT_EQ(noAlcohol.field, CorrectionField::WantedCastor);
    EXPECT_EQ(noAlcohol.message,
              "La miscela voluta non lascia posto all'Alcool: Olio di Ricino, Olio Sintetico e "
              "Nitrometano insieme devono restare sotto il 100 %.");
}
