// The mix by weight. The expected figures were worked out apart from the program: the millilitres
// rounded to single precision as the report stores them, times the densities, summed and
// rounded to the report's decimals (a few lines of Python, run once).
#include "MixWeights.h"

#include "Conversions.h"
#include "Exceptions.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

using namespace velimora;

namespace {

// A row holds one batch and the complete weight section expected for it. The rows are filled by
// position, so a field added or moved here shifts the initialisers of all of them.
struct Batch {
    const char* name;
    std::int32_t quantity;
    // Percentages by volume, in the order in which inputsOf hands them on. All four are plain
    // ints, so a swapped pair still compiles and only shows up as wrong grams.
    int alcoholOil, castor, synthetic, nitro;
    // Rows with WeightOptions{} pin down the defaults: densities 0.7918, 0.961, 0.99 and 1.1371
    // g/ml, a limit of 16 % and no cost line.
    WeightOptions options;
    std::vector<std::string> lines; // the weight lines, the empty one closing them included
};

// Prices are per litre, in the order alcohol, castor, synthetic, nitromethane. Densities and limit
// keep their defaults, so a row using this differs from a WeightOptions{} row in its cost line.
WeightOptions withPrices(ComponentValues prices) {
    WeightOptions options;
    options.inReport = true;
    // A price of 0 adds nothing to the cost but does not suppress the line. With {1.9, 0, 0, 0},
    // 750 ml holds 502.5 ml of alcohol: 502.5 x 1.9 / 1000 = 0.95 €, and divided by 0.75 litres
    // that is 1.27 € per litre.
    options.prices = prices;
    return options;
}

// The limit is a whole percentage by weight. The warning's wording depends on it: 16 is named as
// the EU's, 30 as the United Kingdom's, 15 gets no region, and 0 switches the check off.
WeightOptions withLimit(int limit) {
    WeightOptions options;
    options.inReport = true;
    options.maxNitroByWeight = limit;
    return options;
}

// Densities are in g/ml, in the same component order as the prices. They are stored here
// unchecked; the 1e308 row relies on that to show that the weighing itself falls back to the
// default.
WeightOptions withDensities(ComponentValues densities) {
    WeightOptions options;
    options.inReport = true;
    options.densities = densities;
    return options;
}

// clang-format off
const Batch kBatches[] = {
    // The worked example: 1000 ml, 2 % oil in the alcohol, castor 10, synthetic 5, nitro 2.
    {"worked example", 1000, 2, 10, 5, 2, WeightOptions{}, {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 674.0 g di Alcool (impuro) al 2 % di Olio già incluso",
        "  85.2 g di Olio di Ricino",
        "  43.9 g di Olio Sintetico",
        "  22.7 g di Nitrometano",
        " 825.9 g di miscela: 0.826 g/ml, Nitrometano al 2.8 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 674.0 g dopo l'Alcool",
        " 759.2 g dopo l'Olio di Ricino",
        " 803.1 g dopo l'Olio Sintetico",
        " 825.9 g dopo il Nitrometano",
        ""}},
    // 12 % by volume with 4 castor and 14 synthetic is 15.7 % by weight: within 16.
    {"12 % by volume, under the limit", 1000, 0, 4, 14, 12, WeightOptions{}, {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 554.3 g di Alcool",
        "  38.4 g di Olio di Ricino",
        " 138.6 g di Olio Sintetico",
        " 136.5 g di Nitrometano",
        " 867.8 g di miscela: 0.868 g/ml, Nitrometano al 15.7 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 554.3 g dopo l'Alcool",
        " 592.7 g dopo l'Olio di Ricino",
        " 731.3 g dopo l'Olio Sintetico",
        " 867.8 g dopo il Nitrometano",
        ""}},
    {"13 % by volume, over the limit", 1000, 0, 4, 14, 13, WeightOptions{}, {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 546.3 g di Alcool",
        "  38.4 g di Olio di Ricino",
        " 138.6 g di Olio Sintetico",
        " 147.8 g di Nitrometano",
        " 871.2 g di miscela: 0.871 g/ml, Nitrometano al 17.0 % in peso",
        "ATTENZIONE: oltre il limite UE del 16 % di Nitrometano in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 546.3 g dopo l'Alcool",
        " 584.8 g dopo l'Olio di Ricino",
        " 723.4 g dopo l'Olio Sintetico",
        " 871.2 g dopo il Nitrometano",
        ""}},
    // A density the page would not take weighs as its default: the same lines, warning included.
    {"an alcohol of 1E308 g/ml", 1000, 0, 4, 14, 13, withDensities({1e308, 0.961, 0.99, 1.1371}), {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 546.3 g di Alcool",
        "  38.4 g di Olio di Ricino",
        " 138.6 g di Olio Sintetico",
        " 147.8 g di Nitrometano",
        " 871.2 g di miscela: 0.871 g/ml, Nitrometano al 17.0 % in peso",
        "ATTENZIONE: oltre il limite UE del 16 % di Nitrometano in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 546.3 g dopo l'Alcool",
        " 584.8 g dopo l'Olio di Ricino",
        " 723.4 g dopo l'Olio Sintetico",
        " 871.2 g dopo il Nitrometano",
        ""}},
    {"a limit of 0 checks nothing", 1000, 0, 4, 14, 13, withLimit(0), {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 546.3 g di Alcool",
        "  38.4 g di Olio di Ricino",
        " 138.6 g di Olio Sintetico",
        " 147.8 g di Nitrometano",
        " 871.2 g di miscela: 0.871 g/ml, Nitrometano al 17.0 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 546.3 g dopo l'Alcool",
        " 584.8 g dopo l'Olio di Ricino",
        " 723.4 g dopo l'Olio Sintetico",
        " 871.2 g dopo il Nitrometano",
        ""}},
    {"the limit as set", 1000, 0, 4, 14, 12, withLimit(15), {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 554.3 g di Alcool",
        "  38.4 g di Olio di Ricino",
        " 138.6 g di Olio Sintetico",
        " 136.5 g di Nitrometano",
        " 867.8 g di miscela: 0.868 g/ml, Nitrometano al 15.7 % in peso",
        "ATTENZIONE: oltre il limite del 15 % di Nitrometano in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 554.3 g dopo l'Alcool",
        " 592.7 g dopo l'Olio di Ricino",
        " 731.3 g dopo l'Olio Sintetico",
        " 867.8 g dopo il Nitrometano",
        ""}},
    // 30 % by volume is 36.7 % by weight: above the United Kingdom's 30, which the warning names.
    {"the UK limit", 1000, 0, 4, 14, 30, withLimit(30), {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 411.7 g di Alcool",
        "  38.4 g di Olio di Ricino",
        " 138.6 g di Olio Sintetico",
        " 341.1 g di Nitrometano",
        " 929.9 g di miscela: 0.930 g/ml, Nitrometano al 36.7 % in peso",
        "ATTENZIONE: oltre il limite del Regno Unito del 30 % di Nitrometano in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 411.7 g dopo l'Alcool",
        " 450.2 g dopo l'Olio di Ricino",
        " 588.8 g dopo l'Olio Sintetico",
        " 929.9 g dopo il Nitrometano",
        ""}},
    // The alcohol as bought at the alcohol's price: 846.94 x 2.5 + 88.71 x 12 + 44.35 x 25 +
    // 20 x 60, per 1000.
    {"every price", 1000, 2, 10, 5, 2, withPrices({2.5, 12, 25, 60}), {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 674.0 g di Alcool (impuro) al 2 % di Olio già incluso",
        "  85.2 g di Olio di Ricino",
        "  43.9 g di Olio Sintetico",
        "  22.7 g di Nitrometano",
        " 825.9 g di miscela: 0.826 g/ml, Nitrometano al 2.8 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 674.0 g dopo l'Alcool",
        " 759.2 g dopo l'Olio di Ricino",
        " 803.1 g dopo l'Olio Sintetico",
        " 825.9 g dopo il Nitrometano",
        "Costo: 5.49 € (5.49 € al litro)",
        ""}},
    {"one price, 750 ml over the limit", 750, 0, 8, 10, 15, withPrices({1.9, 0, 0, 0}), {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 397.9 g di Alcool",
        "  57.7 g di Olio di Ricino",
        "  74.2 g di Olio Sintetico",
        " 127.9 g di Nitrometano",
        " 657.7 g di miscela: 0.877 g/ml, Nitrometano al 19.4 % in peso",
        "ATTENZIONE: oltre il limite UE del 16 % di Nitrometano in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 397.9 g dopo l'Alcool",
        " 455.5 g dopo l'Olio di Ricino",
        " 529.8 g dopo l'Olio Sintetico",
        " 657.7 g dopo il Nitrometano",
        "Costo: 0.95 € (1.27 € al litro)",
        ""}},
    // Lines left out in the report are left out here too.
    {"no castor, no nitromethane, the densities as stored", 105, 0, 0, 5, 0,
     withDensities({0.8, 0.96, 1.02, 1.14}), {
        "Pesi (g/ml: Alcool 0.8, Ricino 0.96, Sintetico 1.02, Nitrometano 1.14)",
        "  79.8 g di Alcool",
        "   5.4 g di Olio Sintetico",
        "  85.2 g di miscela: 0.811 g/ml, Nitrometano al 0.0 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        "  79.8 g dopo l'Alcool",
        "  85.2 g dopo l'Olio Sintetico",
        ""}},
    // Nothing to weigh: the grams are 0, the blend is still what it is.
    {"zero quantity", 0, 2, 10, 5, 2, withPrices({2.5, 12, 25, 60}), {
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        "   0.0 g di Alcool (impuro) al 2 % di Olio già incluso",
        "   0.0 g di Olio di Ricino",
        "   0.0 g di Olio Sintetico",
        "   0.0 g di Nitrometano",
        "   0.0 g di miscela: 0.826 g/ml, Nitrometano al 2.8 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        "   0.0 g dopo l'Alcool",
        "   0.0 g dopo l'Olio di Ricino",
        "   0.0 g dopo l'Olio Sintetico",
        "   0.0 g dopo il Nitrometano",
        "Costo: 0.00 € (5.49 € al litro)",
        ""}},
    {"negative alcohol", 1000, 0, 60, 30, 20, withPrices({2.5, 0, 0, 0}), {
        "Pesi: miscela impossibile con questi valori",
        ""}},
    // The oil in the alcohol beyond what is asked for: the oils to add come out negative.
    {"negative oils", 1000, 15, 5, 0, 0, WeightOptions{}, {
        "Pesi: miscela impossibile con questi valori",
        ""}},
    {"negative and empty", 0, 0, 60, 30, 20, WeightOptions{}, {
        "Pesi: miscela impossibile con questi valori",
        ""}},
};
// clang-format on

MixInputs inputsOf(const Batch& b) {
    // The brace list fills the percentages by position: oil in the alcohol, castor, synthetic,
    // nitromethane.
    return capturedInputs(b.quantity, {b.alcoholOil, b.castor, b.synthetic, b.nitro});
}

} // namespace

// Each row runs from captured inputs through computeAmounts to calculationWeightLines. In the
// worked example the alcohol is 83 / 0.98 = 846.94 ml, which at 0.795764 g/ml weighs 674.0 g.
// Impossible mixes are expected as two lines, not as an exception.
TEST(MixWeights, LinesFollowTheReportWithGramsReadingsLimitAndCost) {
    for (const Batch& b : kBatches) {
        // Many rows share this one test, so the trace is what tells which of them failed.
        SCOPED_TRACE(b.name);
        const MixInputs inputs = inputsOf(b);
        // The amounts and the weight lines must be given the same quantity. For the row with 0 the
        // lines still show 0.826 g/ml and 5.49 € per litre, so those figures cannot come from
        // dividing by the quantity.
        const float q = static_cast<float>(b.quantity);
        std::vector<std::string> texts;
        for (const ReportLine& line :
             calculationWeightLines(inputs, q, computeAmounts(inputs, q), b.options)) {
            texts.push_back(line.text);
            // The weight lines look like the body of the report, not like its 12-point underlined
            // header. That goes for the "Pesi" line too, although it opens the section.
            EXPECT_EQ(line.fontSize, 10);
            EXPECT_FALSE(line.underlined);
            // The warning, and only it, goes on the page in the warning colour.
            EXPECT_EQ(line.warning, line.text.rfind("ATTENZIONE", 0) == 0) << line.text;
        }
        // Comparing whole lists also catches missing, extra and reordered lines. Scale readings
        // are rounded from the running sum, not added up from printed grams: at 13 % nitromethane,
        // 546.342 + 38.44 = 584.782 prints as 584.8, while the printed 546.3 and 38.4 would give
        // 584.7.
        EXPECT_EQ(texts, b.lines);
    }
}

// The note must agree with the weight lines for the same mix. With 4 castor, 14 synthetic and 13
// nitromethane, 147.823 g out of 871.205 g is 16.97 %, shown as 17.0. The share does not depend on
// the quantity, so a quantity of 0 gives the same note.
TEST(MixWeights, TheNoteWhileTypingSaysTheNitromethaneByWeight) {
    struct Case {
        const char* name;
        std::int32_t quantity;
        int alcoholOil, castor, synthetic, nitro;
        int limit;
        // No value means that the text must come back unchanged, because the mix has no meaningful
        // share: the alcohol would be -10 %, or a divisor is zero. The leading " - " belongs to
        // the note, which is appended as it stands.
        std::optional<std::string> note;
    };
    // clang-format off
    const Case cases[] = {
        {"worked example",          1000, 2, 10, 5, 2,  16, " - Nitrometano 2.8 % in peso"},
        {"12 %",                    1000, 0, 4, 14, 12, 16, " - Nitrometano 15.7 % in peso"},
        {"13 %",                    1000, 0, 4, 14, 13, 16, " - Nitrometano 17.0 % in peso - oltre il 16 %"},
        {"no quantity yet",         0,    0, 4, 14, 13, 16, " - Nitrometano 17.0 % in peso - oltre il 16 %"},
        {"limit off",               1000, 0, 4, 14, 13, 0,  " - Nitrometano 17.0 % in peso"},
        {"impossible mix",          1000, 0, 60, 30, 20, 16, std::nullopt},
        {"no alcohol divisor",      1000, 100, 0, 0, 0, 16, std::nullopt},
        {"oils that cancel out",    1000, 0, 5, -5, 0, 16, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the limit is set. Unlike in the with... helpers, inReport keeps its default here.
        WeightOptions options;
        options.maxNitroByWeight = c.limit;
        const MixInputs inputs =
            capturedInputs(c.quantity, {c.alcoholOil, c.castor, c.synthetic, c.nitro});
        // Any text would do: the note goes after it and must leave it intact.
        const std::string shown = "ml 15 di Olio totale";
        // The call stands outside any try, so an exception would fail the test. That matters for
        // the rows with 100 % oil in the alcohol and with oils of 5 and -5, since
        // calculationReport throws DivisionByZero for such divisors.
        EXPECT_EQ(withWeightNote(shown, inputs, options), shown + c.note.value_or(""));
    }
}

// The limit looks at the share as the report prints it.
TEST(MixWeights, TheLimitComparesTheShareAsShown) {
    // The share is rounded to one decimal first and then has to be strictly greater than the
    // limit. Comparing 16.04 directly would put a warning under a line that reads 16.0 %.
    EXPECT_FALSE(overNitroLimit(16.04, 16)); // shown 16.0
    EXPECT_TRUE(overNitroLimit(16.06, 16));  // shown 16.1
    EXPECT_FALSE(overNitroLimit(15.96, 16)); // shown 16.0
    // A limit of zero or below means no check, however high the share.
    EXPECT_FALSE(overNitroLimit(99.0, 0));
    EXPECT_FALSE(overNitroLimit(99.0, -3));
}

// The density as bought is a mean weighted by volume, with the oil counted at the synthetic oil's
// density. EXPECT_DOUBLE_EQ tolerates a few units in the last place, so decimal figures can serve
// as expected values.
TEST(MixWeights, TheAlcoholAsBoughtWeighsItsOilAsSynthetic) {
    // 98 % methanol and 2 % oil at 0.99: 0.775964 + 0.0198.
    EXPECT_DOUBLE_EQ(alcoholAsBoughtDensity(2, kDefaultDensities), 0.795764);
    // Without oil the result is the plain alcohol density.
    EXPECT_DOUBLE_EQ(alcoholAsBoughtDensity(0, kDefaultDensities), 0.7918);
    // A single pour of 100 ml: 100 x 1.1371 = 113.71 g, and at 60 per litre 100 x 60 / 1000 = 6.
    // All of its weight counts as nitromethane.
    const Pour nitro = weighPour(PourKind::Nitromethane, 100, withPrices({0, 0, 0, 60}));
    EXPECT_DOUBLE_EQ(nitro.grams, 113.71);
    EXPECT_DOUBLE_EQ(nitro.nitroGrams, 113.71);
    EXPECT_DOUBLE_EQ(nitro.cost, 6.0);
}

// The figures the options page takes, which the settings file's reader takes too.
TEST(MixWeights, TheRangesHoldWhatThePageTookTyped) {
    const double inf = std::numeric_limits<double>::infinity();
    // Each value is put to both predicates, because the two ranges differ only at zero.
    struct Case {
        double value;
        bool density, price;
    };
    // clang-format off
    const Case cases[] = {
        {0.7918, true, true}, {1e-15, true, true}, {1e16, true, true},
        {9999999999999999.0, true, true}, // the largest typed in 16 characters, as read
        {0, false, true}, {-0.0, false, true}, {-1, false, false}, {9.99e-16, false, false},
        {1.0000000000000002e16, false, false}, {1e308, false, false},
        {std::numeric_limits<double>::max(), false, false},
        {std::numeric_limits<double>::denorm_min(), false, false}, {inf, false, false},
        {-inf, false, false}, {std::numeric_limits<double>::quiet_NaN(), false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Both ends are included: 1e-15 to 1e16. 9999999999999999 has no exact double and is read
        // as 1e16, so the upper end has to be accepted; 1.0000000000000002e16 is the very next
        // double and is refused.
        EXPECT_EQ(isDensity(c.value), c.density) << c.value;
        // A price may also be 0, negative zero included. NaN fails every ordered comparison, so a
        // range check rewritten as "not below and not above" would let it through.
        EXPECT_EQ(isPrice(c.value), c.price) << c.value;
    }
}

// Whatever figures a file or a caller brings, the weights, the share, the warning and the cost
// are finite: a figure the page would not take weighs as its default. Checked against the sums
// done here in long double, from the volumes the report computes.
TEST(MixWeights, AnyFigureWeighsAsThePageWouldTakeIt) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double max = std::numeric_limits<double>::max();
    // The figures cover values outside both ranges, 0 as the one that is a price but no density,
    // both ends of the range, and 0.5 as an ordinary value that differs from the defaults.
    const double figures[] = {1e308, max, inf, -inf, nan, -1, 0, 1e-16, 1e17, 1e-15, 1e16, 0.5};
    // All four prices are above 0, so a single bad price that falls back to 0 changes the cost
    // without hiding the others.
    const ComponentValues prices{2.5, 12, 25, 60};

    // Each figure alone in each place, then all four densities or prices at once.
    std::vector<WeightOptions> cases;
    for (const double f : figures) {
        // The index runs over the four densities and then the four prices, so the bound must match
        // the length of places. With the two combined cases below, each figure gives 10 cases, 120
        // in all.
        for (int i = 0; i < 8; ++i) {
            // The options are built afresh on each pass, so that only one place differs from the
            // baseline. The pointers in places refer to this local and end with it.
            WeightOptions w = withPrices(prices);
            double* places[] = {&w.densities.alcohol,   &w.densities.castor,
                                &w.densities.synthetic, &w.densities.nitromethane,
                                &w.prices.alcohol,      &w.prices.castor,
                                &w.prices.synthetic,    &w.prices.nitromethane};
            *places[i] = f;
            // The copy is stored only after the figure has been written through the pointer.
            cases.push_back(w);
        }
        WeightOptions densities = withPrices(prices);
        // With four equal densities in range the weight share equals the volume share, 30 %. With
        // a figure out of range all four fall back to their defaults.
        densities.densities = {f, f, f, f};
        cases.push_back(densities);
        // For 0 and for the figures out of range the whole cost becomes 0, which is the case
        // without a cost line.
        WeightOptions allPrices = withPrices({f, f, f, f});
        cases.push_back(allPrices);
    }

    // 1000 ml with 2 % oil in the alcohol, 10 castor, 5 synthetic and 30 nitromethane.
    const MixInputs inputs = capturedInputs(1000, {2, 10, 5, 30});
    // The volumes do not depend on the weight options, so one computation serves all the cases.
    const MixAmounts a = computeAmounts(inputs, 1000);
    for (const WeightOptions& w : cases) {
        // The range rule is written out again here instead of calling isDensity and isPrice, so
        // that a mistake in those cannot hide itself. NaN and the infinities are not in range and
        // end up at the default. The condition reads as (inRange || zero price) ? value : default.
        const auto taken = [](double value, double def, bool price) {
            const bool inRange = value >= 1e-15 && value <= 1e16;
            return inRange || (price && value == 0) ? static_cast<long double>(value)
                                                    : static_cast<long double>(def);
        };
        const ComponentValues& d = kDefaultDensities;
        const long double dAlcohol = taken(w.densities.alcohol, d.alcohol, false);
        const long double dCastor = taken(w.densities.castor, d.castor, false);
        const long double dSynthetic = taken(w.densities.synthetic, d.synthetic, false);
        const long double dNitro = taken(w.densities.nitromethane, d.nitromethane, false);
        // 98 and 2 mirror the 2 % of oil in the inputs above and must change with them. A changed
        // synthetic density therefore moves the alcohol's grams as well.
        const long double asBought = (98 * dAlcohol + 2 * dSynthetic) / 100;
        // The stored volumes are single precision and are widened exactly, so the expected sums
        // start from the very figures the program uses. The order must be that of the pours, which
        // are compared by index.
        const long double grams[] = {a.mlAlcohol * asBought, a.mlCastor * dCastor,
                                     a.mlSynthetic * dSynthetic, a.mlNitromethane * dNitro};
        const long double total = grams[0] + grams[1] + grams[2] + grams[3];
        // The divisor cannot be zero: all four volumes are positive here, and a density taken is
        // at least 1e-15.
        const long double share = grams[3] * 100 / total;
        // A price that is not accepted counts as 0. Dividing by 1000 turns millilitres into the
        // litres the prices refer to.
        const long double cost = (a.mlAlcohol * taken(w.prices.alcohol, 0, true) +
                                  a.mlCastor * taken(w.prices.castor, 0, true) +
                                  a.mlSynthetic * taken(w.prices.synthetic, 0, true) +
                                  a.mlNitromethane * taken(w.prices.nitromethane, 0, true)) /
                                 1000;
        // The tolerance is relative, because the sums range from about 1e-12 to 1e19. For an
        // expected 0 it shrinks to nothing and demands an exact 0. A NaN or an infinity fails the
        // comparison.
        const auto near = [](double got, long double expected) {
            return std::fabs(static_cast<long double>(got) - expected) <=
                   1e-12L * std::fabs(expected);
        };
        // These cases have no names, so the trace prints all eight figures to identify the one
        // that failed.
        SCOPED_TRACE(::testing::Message()
                     << "densities " << w.densities.alcohol << "/" << w.densities.castor << "/"
                     << w.densities.synthetic << "/" << w.densities.nitromethane << ", prices "
                     << w.prices.alcohol << "/" << w.prices.castor << "/" << w.prices.synthetic
                     << "/" << w.prices.nitromethane);

        const std::vector<Pour> pours = calculationPours(inputs, a, w);
        // An assertion that stops the test, since the loop below indexes four pours.
        ASSERT_EQ(pours.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_TRUE(near(pours[i].grams, grams[i])) << i << ": " << pours[i].grams;
        // The batch figures are checked before they are formatted, so an error in the sums shows
        // apart from one in the text.
        const BatchWeight batch = batchWeight(pours, 1000);
        EXPECT_TRUE(near(batch.grams, total)) << batch.grams;
        EXPECT_TRUE(near(batch.nitroPercent, share)) << batch.nitroPercent;
        EXPECT_TRUE(near(batch.cost, cost)) << batch.cost;

        std::string text;
        bool warned = false;
        for (const ReportLine& line : calculationWeightLines(inputs, 1000, a, w)) {
            // The line feeds let the first line be cut out again further down.
            text += line.text + "\n";
            // Once set, the flag stays set for the remaining lines.
            warned = warned || line.text.rfind("ATTENZIONE", 0) == 0;
        }
        // Lower case catches any spelling, such as INF or NaN. The search covers whole lines, so
        // it depends on their fixed wording containing neither "inf" nor "nan".
        std::string lower = text;
        // The lines hold UTF-8 such as "già" and "€", whose bytes are negative where char is
        // signed. std::tolower is undefined for such values, hence the unsigned char parameter.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(lower.find("inf"), std::string::npos) << text;
        EXPECT_EQ(lower.find("nan"), std::string::npos) << text;
        // The unrounded share is good enough here because no case comes near 16: it is about 37
        // with the default densities and 20.5 with nitromethane at 0.5.
        EXPECT_EQ(warned, share > 16) << text;
        // The densities it weighed with are the ones it names.
        EXPECT_EQ(text.substr(0, text.find('\n')),
                  "Pesi (g/ml: Alcool " + formatGeneral(double(dAlcohol)) + ", Ricino " +
                      formatGeneral(double(dCastor)) + ", Sintetico " +
                      formatGeneral(double(dSynthetic)) + ", Nitrometano " +
                      formatGeneral(double(dNitro)) + ")");
        // This holds for a batch of 1000 ml, where the cost is above 0 exactly when some price is.
        // A batch of 0 ml with prices set prints its cost line with 0.00, as the table above
        // expects.
        EXPECT_EQ(text.find("Costo: ") != std::string::npos, cost > 0) << text;
        // With an empty text the result is the note alone. It must warn in the same cases as the
        // report, or the page would contradict itself between typing and calculating.
        const std::string note = withWeightNote("", inputs, w);
        EXPECT_EQ(note.find("oltre") != std::string::npos, share > 16) << note;
    }
}
