#include "Units.h"
#include "Exceptions.h"
#include "MixCalculation.h"
#include "MixWeights.h"
#include "UnitReport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace velimora;

namespace {

std::vector<std::string> texts(const std::vector<ReportLine>& lines) {
    std::vector<std::string> result;
    for (const ReportLine& line : lines)
        result.push_back(line.text);
    return result;
}

MixInputs mix(int alcoholOil, int castor, int synthetic, int nitro, std::int32_t ml = 0) {
    return capturedInputs(ml, {alcoholOil, castor, synthetic, nitro});
}

// An exact fraction, printed as "%*.*f" would print its value, halves away from zero. At an
// exact half either neighbour is right (the program rounds a binary value), so both are given.
// Products of the factors and the percentages run past 64 bits.
__extension__ typedef __int128 Wide;

struct Printed {
    std::string below;
    std::string above;
};

std::string digits(Wide units, int decimals, int width) {
    std::string text;
    Wide whole = units;
    for (int i = 0; i < decimals; ++i)
        whole /= 10;
    std::string fraction;
    Wide rest = units;
    for (int i = 0; i < decimals; ++i) {
        fraction.insert(fraction.begin(), static_cast<char>('0' + static_cast<int>(rest % 10)));
        rest /= 10;
    }
    if (whole == 0)
        text = "0";
    while (whole > 0) {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    }
    if (decimals > 0)
        text += "." + fraction;
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

Printed printed(Wide numerator, Wide denominator, int decimals, int width = 0) {
    Wide scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const Wide scaled = numerator * scale;
    const Wide down = scaled / denominator;
    const Wide twiceRest = 2 * (scaled % denominator);
    if (twiceRest == denominator)
        return {digits(down, decimals, width), digits(down + 1, decimals, width)};
    const Wide nearest = twiceRest > denominator ? down + 1 : down;
    return {digits(nearest, decimals, width), digits(nearest, decimals, width)};
}

// The millilitres in a gallon as a fraction, written out from the definitions.
struct Gallon {
    UnitSystem units;
    Wide ml; // over `scale`
    Wide scale;
    Wide ounces; // fluid ounces in a gallon
    const char* ounce;
};
const Gallon kUs{UnitSystem::UsGallons, 3785411784, 1000000, 128, "fl oz US"};
const Gallon kImperial{UnitSystem::ImperialGallons, 454609, 100, 160, "fl oz imp."};

// The line an amount of `share` (a fraction of the quantity) gets, in fluid ounces and ml.
void expectAmount(const std::string& line, const Gallon& g, std::int32_t hundredths,
                  Wide shareNumerator, Wide shareDenominator, const std::string& name) {
    // Ounces: hundredths / 100 * ounces * share. Millilitres: hundredths / 100 * ml / scale *
    // share.
    const Printed ounces =
        printed(Wide{hundredths} * g.ounces * shareNumerator, 100 * shareDenominator, 2, 7);
    const Printed ml =
        printed(Wide{hundredths} * g.ml * shareNumerator, 100 * g.scale * shareDenominator, 1);
    const std::string tail = " " + std::string(g.ounce) + " di " + name + " (";
    bool matched = false;
    for (const std::string& o : {ounces.below, ounces.above})
        for (const std::string& m : {ml.below, ml.above})
            matched = matched || line == o + tail + m + " ml)";
    EXPECT_TRUE(matched) << line << " / expected " << ounces.below << tail << ml.below << " ml)";
}

} // namespace

// The worked examples, to the printed digit, and a litre quantity that reports as the same
// millilitres would.
TEST(UnitReport, workedExamples) {
    const MixInputs in = mix(0, 4, 14, 10);
    EXPECT_EQ(
        texts(unitReportLines(in, UnitSystem::UsGallons, 100)),
        (std::vector<std::string>{"Preparazione di 1 gal US di miscela al 18 % di olio (3785.4 ml)",
                                  "   4 % Olio di Ricino", "  14 % Olio di Sintetico",
                                  "  10 % Nitrometano", "\n  92.16 fl oz US di Alcool (2725.5 ml)",
                                  "   5.12 fl oz US di Olio di Ricino (151.4 ml)",
                                  "  17.92 fl oz US di Olio Sintetico (530.0 ml)",
                                  "  12.80 fl oz US di Nitrometano (378.5 ml)", ""}));
    EXPECT_EQ(texts(unitReportLines(in, UnitSystem::ImperialGallons, 100)),
              (std::vector<std::string>{
                  "Preparazione di 1 gal imp. di miscela al 18 % di olio (4546.1 ml)",
                  "   4 % Olio di Ricino", "  14 % Olio di Sintetico", "  10 % Nitrometano",
                  "\n 115.20 fl oz imp. di Alcool (3273.2 ml)",
                  "   6.40 fl oz imp. di Olio di Ricino (181.8 ml)",
                  "  22.40 fl oz imp. di Olio Sintetico (636.5 ml)",
                  "  16.00 fl oz imp. di Nitrometano (454.6 ml)", ""}));

    const MixInputs litres = mix(2, 10, 5, 3, 2500);
    const std::vector<ReportLine> inLitres = unitReportLines(litres, UnitSystem::Litres, 250);
    const std::vector<ReportLine> inMl = reportLines(litres, computeAmounts(litres, 2500.0f));
    EXPECT_EQ(
        inLitres.front(),
        (ReportLine{"Preparazione di 2.5 l di miscela al 15 % di olio (2500.0 ml)", 12, true}));
    EXPECT_EQ(std::vector<ReportLine>(inLitres.begin() + 1, inLitres.end()),
              std::vector<ReportLine>(inMl.begin() + 1, inMl.end()));
    // Millilitres are the report as ever.
    EXPECT_EQ(unitReportLines(litres, UnitSystem::Millilitres, 2500), inMl);
}

// Every amount of a gallon report against the same mix in exact fractions: quantities across
// the field's range, with and without oil in the alcohol, the impure alcohol's line included.
TEST(UnitReport, gallonAmountsMatchExactFractions) {
    struct Percents {
        int alcoholOil, castor, synthetic, nitro;
    };
    const Percents mixes[] = {{0, 4, 14, 10},  {0, 20, 0, 0}, {2, 10, 5, 2},
                              {15, 7, 13, 30}, {3, 0, 0, 30}, {12, 33, 0, 25}};
    for (const Gallon& g : {kUs, kImperial})
        for (std::int32_t hundredths = 1; hundredths <= 9999; hundredths += 97)
            for (const Percents& p : mixes) {
                const MixInputs in = mix(p.alcoholOil, p.castor, p.synthetic, p.nitro);
                const std::vector<std::string> lines =
                    texts(unitReportLines(in, g.units, hundredths));
                // Shares of the quantity: alcohol A / (100 - O), nitro N / 100, and the oils
                // splitting what is left, 1 - N / 100 - A / (100 - O), as R : S.
                const Wide A = 100 - p.castor - p.synthetic - p.nitro, O = p.alcoholOil;
                const Wide R = p.castor, S = p.synthetic, N = p.nitro;
                const Wide restNumerator = 100 * (100 - O) - N * (100 - O) - 100 * A;
                const Wide restDenominator = 100 * (100 - O);
                std::size_t at = 1 + (R != 0) + (S != 0) + (N != 0);
                ASSERT_EQ(lines.size(), at + 1 + (R != 0) + (S != 0) + (N != 0) + 1);
                const std::string alcoholName = O == 0 ? std::string("Alcool")
                                                       : "Alcool (impuro) al " +
                                                             std::to_string(p.alcoholOil) +
                                                             " % di Olio già incluso";
                ASSERT_EQ(lines[at].front(), '\n');
                expectAmount(lines[at++].substr(1), g, hundredths, A, 100 - O, alcoholName);
                if (R != 0)
                    expectAmount(lines[at++], g, hundredths, R * restNumerator,
                                 (R + S) * restDenominator, "Olio di Ricino");
                if (S != 0)
                    expectAmount(lines[at++], g, hundredths, S * restNumerator,
                                 (R + S) * restDenominator, "Olio Sintetico");
                if (N != 0)
                    expectAmount(lines[at++], g, hundredths, N, 100, "Nitrometano");
                // The header's millilitres.
                const Printed ml = printed(Wide{hundredths} * g.ml, 100 * g.scale, 1);
                EXPECT_TRUE(lines.front().ends_with("(" + ml.below + " ml)") ||
                            lines.front().ends_with("(" + ml.above + " ml)"))
                    << lines.front();
            }
}

// Quantities as the fields show them and as the files keep them; the factors are exact.
TEST(Units, conversions) {
    EXPECT_EQ(millilitresOf(UnitSystem::UsGallons, 100), 3785.411784);
    EXPECT_EQ(millilitresOf(UnitSystem::ImperialGallons, 100), 4546.09);
    EXPECT_EQ(millilitresOf(UnitSystem::Litres, 250), 2500.0);
    EXPECT_EQ(millilitresOf(UnitSystem::Millilitres, 2500), 2500.0);
    EXPECT_EQ(millilitresOf(UnitSystem::UsGallons, 25), 946.352946); // a quart
    EXPECT_EQ(fluidOuncesPerGallon(UnitSystem::UsGallons), 128);
    EXPECT_EQ(fluidOuncesPerGallon(UnitSystem::ImperialGallons), 160);
    EXPECT_EQ(fluidOuncesPerGallon(UnitSystem::Litres), 0);

    struct Case {
        UnitSystem units;
        std::int32_t steps;
        const char* text;
        std::int32_t ml; // kept in a file, rounded
    };
    const Case cases[] = {{UnitSystem::UsGallons, 1250, "12.5", 47318},
                          {UnitSystem::UsGallons, 25, "0.25", 946},
                          {UnitSystem::UsGallons, 1, "0.01", 38},
                          {UnitSystem::ImperialGallons, 9999, "99.99", kLargestStoredMl},
                          {UnitSystem::Litres, 300, "3", 3000},
                          {UnitSystem::Litres, 207, "2.07", 2070},
                          {UnitSystem::Millilitres, 1000, "1000", 1000}};
    for (const Case& c : cases) {
        EXPECT_EQ(stepsText(c.units, c.steps), c.text);
        const std::int32_t ml = stepsOf(UnitSystem::Millilitres, millilitresOf(c.units, c.steps));
        EXPECT_EQ(ml, c.ml) << c.text;
        // What a file keeps shows again as typed.
        EXPECT_EQ(stepsOf(c.units, ml), c.steps) << c.text;
    }
    // Every quantity a gallon field takes comes back from its whole millilitres.
    for (UnitSystem units : {UnitSystem::UsGallons, UnitSystem::ImperialGallons})
        for (std::int32_t steps = 1; steps <= 9999; ++steps)
            ASSERT_EQ(stepsOf(units, stepsOf(UnitSystem::Millilitres, millilitresOf(units, steps))),
                      steps);
}

TEST(Units, keys) {
    for (UnitSystem units :
         {UnitSystem::Litres, UnitSystem::UsGallons, UnitSystem::ImperialGallons})
        EXPECT_EQ(unitsOfKey(unitsKey(units)), units);
    EXPECT_EQ(unitsKey(UnitSystem::UsGallons), "usgal");
    for (const char* unknown : {"", "ml", "gal", "USGAL", "l "})
        EXPECT_EQ(unitsOfKey(unknown), std::nullopt) << unknown;
}

// The cost of a gallon batch: per litre as ever, per gallon of its own system.
TEST(UnitReport, costPerGallon) {
    WeightOptions weights;
    weights.inReport = true;
    weights.prices.alcohol = 10;
    const MixInputs in = mix(0, 0, 0, 0);
    struct Case {
        UnitSystem units;
        const char* line;
    };
    const Case cases[] = {
        {UnitSystem::UsGallons, "Costo: 37.85 € (10.00 € al litro, 37.85 € al gallone US)"},
        {UnitSystem::ImperialGallons,
         "Costo: 45.46 € (10.00 € al litro, 45.46 € al gallone imperiale)"},
        {UnitSystem::Litres, "Costo: 10.00 € (10.00 € al litro)"}};
    for (const Case& c : cases) {
        // One gallon, or one litre.
        const auto q = static_cast<float>(millilitresOf(c.units, 100));
        const std::vector<std::string> lines = texts(
            calculationWeightLines(in, q, computeAmounts(in, q), weights, italian(), c.units));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], c.line);
    }
}
