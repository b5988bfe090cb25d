// Fuel on hand. The expected figures were worked out apart from the program, in exact fractions
// (a few lines of Python, run once): V = max A x / t, or B = min(A, Q t / x), and what each
// component still lacks.
#include "FuelCorrection.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace velimora;

namespace {

// Relative: the tests multiply it by the amount concerned, so 1000 ml may be off by a millionth of
// a ml.
constexpr double kTolerance = 1e-9;

// One case for solveCorrection. Shares and added amounts run in the order alcohol, castor,
// synthetic, nitromethane, and sharesOf gives alcohol what the other three leave of 100. Without a
// quantity all the fuel is to be used. `unreachable` lists what the fuel contains but the wanted
// mix must not, since pouring more in can never take it out.
struct Solve {
    const char* name;
    double fuelMl;
    Shares fuel, wanted;
    std::optional<double> quantity;
    double fuelUsed;
    std::array<double, 4> added;
    double total;
    std::vector<Component> unreachable;
};

// A label by weight: 10 % castor, 8 % synthetic, 16 % nitromethane, the rest methanol.
const Shares kByWeight = sharesOf(10, 8, 16);
// Each weight share divided by its density, then scaled to a sum of 100. Alcohol: 66 / 0.7918 =
// 83.35, the four quotients add up to 115.91, and 83.35 / 115.91 gives 71.91 %.
const Shares kByWeightAsVolume = {71.91184213217147, 8.9773589064821, 6.971508613437817,
                                  12.139290347908608};

// clang-format off
const Solve kSolves[] = {
    {"all of it: more nitromethane", 1000, sharesOf(4, 14, 5), sharesOf(4, 14, 10), std::nullopt,
     1000, {0, 2.7777777777777715, 9.7222222222222, 56.94444444444443}, 1069.4444444444443, {}},
    {"1000 ml from 5000", 5000, sharesOf(4, 14, 8), sharesOf(2, 16, 10), 1000,
     500, {350, 0, 90, 60}, 1000, {}},
    {"all of it: castor cannot be taken out", 1000, sharesOf(4, 14, 5), sharesOf(0, 18, 10), std::nullopt,
     0, {0, 0, 0, 0}, 0, {Component::Castor}},
    {"a quantity the fuel does not fit: made fresh", 1000, sharesOf(4, 14, 5), sharesOf(0, 18, 10), 1000,
     0, {720, 0, 180, 100}, 1000, {Component::Castor}},
    {"a label by weight, all of it", 1000, kByWeightAsVolume, sharesOf(10, 8, 10), std::nullopt,
     1000, {154.91048372770504, 31.619314414265073, 27.399236648890692, 0}, 1213.929034790861, {}},
    {"less fuel than the quantity takes", 300, sharesOf(4, 14, 5), sharesOf(4, 14, 10), 1000,
     300, {720 - 231, 40 - 12, 140 - 42, 100 - 15}, 1000, {}},
    {"pure alcohol on hand", 500, sharesOf(0, 0, 0), sharesOf(10, 8, 10), std::nullopt,
     500, {0, 500.0 * 10 / 72, 500.0 * 8 / 72, 500.0 * 10 / 72}, 500.0 * 100 / 72, {}},
};
// clang-format on

struct Report {
    // Shown with a failure, to tell which case of the table it belongs to.
    const char* name;
    CorrectionRequest request;
    // Adds the block of weights and scale readings to the expected text; the lines before it stay
    // the same.
    bool weighed;
    // The full report in order, with the empty line at its end. Amounts of zero that need no
    // pouring get no line. Each figure is rounded by itself from exact values: in "all of it,
    // weighed" the scale goes from 855.9 to 920.6 although the nitromethane is listed as 64.8,
    // because the exact sum is 855.875 + 64.752 = 920.627.
    std::vector<std::string> lines;
};

// Builds a request from plain numbers. `byWeight` speaks of the fuel's label only; the wanted
// percentages are by volume in either case. A label of 10, 8 and 16 by weight therefore appears in
// the report as 9.0, 7.0 and 12.1 %. An omitted quantity asks for all of the fuel to be corrected.
CorrectionRequest request(std::int32_t fuelMl, double castor, double synthetic, double nitro,
                          bool byWeight, int wantedCastor, int wantedSynthetic, int wantedNitro,
                          std::optional<std::int32_t> quantity = std::nullopt) {
    return {fuelMl, sharesOf(castor, synthetic, nitro), byWeight,
            LimitedPercents{wantedCastor, wantedSynthetic, wantedNitro}, quantity};
}

// clang-format off
const Report kReports[] = {
    {"all of it", request(1000, 4, 14, 5, false, 4, 14, 10), false, {
        "Correzione di ml 1000 di miscela (4 % Ricino, 14 % Sintetico, 5 % Nitrometano)",
        "per avere 4 % Ricino, 14 % Sintetico, 10 % Nitrometano:",
        "   2.8 ml di Olio di Ricino da aggiungere",
        "   9.7 ml di Olio Sintetico da aggiungere",
        "  56.9 ml di Nitrometano da aggiungere",
        "1069.4 ml di miscela in tutto",
        ""}},
    {"1000 ml from 5000", request(5000, 4, 14, 8, false, 2, 16, 10, 1000), false, {
        "Correzione di ml 5000 di miscela (4 % Ricino, 14 % Sintetico, 8 % Nitrometano)",
        "per avere 2 % Ricino, 16 % Sintetico, 10 % Nitrometano:",
        " 500.0 ml della miscela che hai",
        " 350.0 ml di Alcool da aggiungere",
        "  90.0 ml di Olio Sintetico da aggiungere",
        "  60.0 ml di Nitrometano da aggiungere",
        "1000.0 ml di miscela in tutto",
        ""}},
    {"the fuel does not fit", request(1000, 4, 14, 5, false, 0, 18, 10, 1000), false, {
        "Correzione di ml 1000 di miscela (4 % Ricino, 14 % Sintetico, 5 % Nitrometano)",
        "per avere 0 % Ricino, 18 % Sintetico, 10 % Nitrometano:",
        "   0.0 ml della miscela che hai (non adatta alla miscela voluta: contiene Olio di Ricino)",
        " 720.0 ml di Alcool da aggiungere",
        " 180.0 ml di Olio Sintetico da aggiungere",
        " 100.0 ml di Nitrometano da aggiungere",
        "1000.0 ml di miscela in tutto",
        ""}},
    {"a label by weight, shown as volume", request(1000, 10, 8, 16, true, 10, 8, 10), false, {
        "Correzione di ml 1000 di miscela (9.0 % Ricino, 7.0 % Sintetico, 12.1 % Nitrometano)",
        "per avere 10 % Ricino, 8 % Sintetico, 10 % Nitrometano:",
        " 154.9 ml di Alcool da aggiungere",
        "  31.6 ml di Olio di Ricino da aggiungere",
        "  27.4 ml di Olio Sintetico da aggiungere",
        "1213.9 ml di miscela in tutto",
        ""}},
    {"a fuel with a decimal and none of one oil", request(800, 12.5, 0, 16, false, 12, 0, 20), false, {
        "Correzione di ml 800 di miscela (12.5 % Ricino, 0 % Sintetico, 16 % Nitrometano)",
        "per avere 12 % Ricino, 0 % Sintetico, 20 % Nitrometano:",
        "   0.9 ml di Olio di Ricino da aggiungere",
        "  40.2 ml di Nitrometano da aggiungere",
        " 841.2 ml di miscela in tutto",
        ""}},
    // Everything poured into one tared jug, the fuel on hand first: 1000 ml of it weigh 843.6 g.
    {"all of it, weighed", request(1000, 4, 14, 5, false, 4, 14, 10), true, {
        "Correzione di ml 1000 di miscela (4 % Ricino, 14 % Sintetico, 5 % Nitrometano)",
        "per avere 4 % Ricino, 14 % Sintetico, 10 % Nitrometano:",
        "   2.8 ml di Olio di Ricino da aggiungere",
        "   9.7 ml di Olio Sintetico da aggiungere",
        "  56.9 ml di Nitrometano da aggiungere",
        "1069.4 ml di miscela in tutto",
        "",
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 843.6 g della miscela che hai",
        "   2.7 g di Olio di Ricino",
        "   9.6 g di Olio Sintetico",
        "  64.8 g di Nitrometano",
        " 920.6 g di miscela: 0.861 g/ml, Nitrometano al 13.2 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 843.6 g dopo la miscela che hai",
        " 846.3 g dopo l'Olio di Ricino",
        " 855.9 g dopo l'Olio Sintetico",
        " 920.6 g dopo il Nitrometano",
        ""}},
    {"1000 ml from 5000, weighed", request(5000, 4, 14, 8, false, 2, 16, 10, 1000), true, {
        "Correzione di ml 5000 di miscela (4 % Ricino, 14 % Sintetico, 8 % Nitrometano)",
        "per avere 2 % Ricino, 16 % Sintetico, 10 % Nitrometano:",
        " 500.0 ml della miscela che hai",
        " 350.0 ml di Alcool da aggiungere",
        "  90.0 ml di Olio Sintetico da aggiungere",
        "  60.0 ml di Nitrometano da aggiungere",
        "1000.0 ml di miscela in tutto",
        "",
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 427.0 g della miscela che hai",
        " 277.1 g di Alcool",
        "  89.1 g di Olio Sintetico",
        "  68.2 g di Nitrometano",
        " 861.4 g di miscela: 0.861 g/ml, Nitrometano al 13.2 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 427.0 g dopo la miscela che hai",
        " 704.1 g dopo l'Alcool",
        " 793.2 g dopo l'Olio Sintetico",
        " 861.4 g dopo il Nitrometano",
        ""}},
    {"a label by weight, weighed", request(1000, 10, 8, 16, true, 10, 8, 10), true, {
        "Correzione di ml 1000 di miscela (9.0 % Ricino, 7.0 % Sintetico, 12.1 % Nitrometano)",
        "per avere 10 % Ricino, 8 % Sintetico, 10 % Nitrometano:",
        " 154.9 ml di Alcool da aggiungere",
        "  31.6 ml di Olio di Ricino da aggiungere",
        "  27.4 ml di Olio Sintetico da aggiungere",
        "1213.9 ml di miscela in tutto",
        "",
        "Pesi (g/ml: Alcool 0.7918, Ricino 0.961, Sintetico 0.99, Nitrometano 1.1371)",
        " 862.7 g della miscela che hai",
        " 122.7 g di Alcool",
        "  30.4 g di Olio di Ricino",
        "  27.1 g di Olio Sintetico",
        "1042.9 g di miscela: 0.859 g/ml, Nitrometano al 13.2 % in peso",
        "Sulla bilancia, versando tutto nello stesso recipiente tarato:",
        " 862.7 g dopo la miscela che hai",
        " 985.4 g dopo l'Alcool",
        "1015.8 g dopo l'Olio di Ricino",
        "1042.9 g dopo l'Olio Sintetico",
        ""}},
};
// clang-format on

} // namespace

// Works through both ways of solving. For all of 1000 ml at 77 % alcohol, a wanted 72 % needs 1000
// * 77 / 72 = 1069.4 ml, the largest such figure of the four, so alcohol is the one not added. For
// 1000 ml out of 5000, castor sets the limit: 1000 * 2 / 4 = 500 ml of fuel, and the rest is made
// up with 350 alcohol, 90 synthetic and 60 nitromethane.
TEST(FuelCorrection, SolvesForAllOfTheFuelOrForAQuantity) {
    for (const Solve& s : kSolves) {
        SCOPED_TRACE(s.name);
        const Correction c = solveCorrection(s.fuelMl, s.fuel, s.wanted, s.quantity);
        // Checked in every case, even where a quantity was given and the mix can still be made
        // fresh without the fuel.
        EXPECT_EQ(c.unreachable, s.unreachable);
        // With a quantity the case goes on, as there is still a mix to make: none of the fuel is
        // used and the full amounts are added.
        if (!s.quantity && !s.unreachable.empty())
            continue; // nothing to pour
        EXPECT_NEAR(c.fuelUsed, s.fuelUsed, kTolerance * s.fuelMl);
        EXPECT_NEAR(c.total, s.total, kTolerance * s.total);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(c.added[i], s.added[i], kTolerance * s.total) << i;
            // No tolerance here. The component that sets the limit needs nothing added, and
            // rounding in the subtraction must not leave it a hair below zero, which would mean
            // taking something out.
            EXPECT_GE(c.added[i], 0.0) << i;
        }
    }
}

TEST(FuelCorrection, ALabelByWeightTurnsIntoVolumeWithTheDensities) {
    // Ties the hand-worked constant to the default densities, so a change to those densities needs
    // new figures in the tables above as well.
    const Shares volume = volumeShares(kByWeight, kDefaultDensities);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(volume[i], kByWeightAsVolume[i], 1e-12) << i;

    // Densities no liquid has, as a hand-edited settings file may hold: still shares of 100.
    for (const ComponentValues& odd :
         {ComponentValues{0.7918, 1e-310, 0.99, 1.1371}, ComponentValues{1e-308, 1e308, 5e-324, 1},
          ComponentValues{1e308, 1e308, 1e308, 1e308}}) {
        // Plain division would break down on these values: 81 / 1e-308 is beyond the range of a
        // double and becomes infinite, and infinity divided by an infinite sum is not a number.
        // Likewise 1 / 1e-310 is infinite, and zero castor times that is not a number either.
        const Shares shares = volumeShares(sharesOf(0, 8, 11), odd);
        double sum = 0;
        for (double share : shares) {
            EXPECT_TRUE(std::isfinite(share));
            EXPECT_GE(share, 0.0);
            sum += share;
        }
        EXPECT_NEAR(sum, 100.0, 1e-9);
        // Compared exactly, because a component the label does not have must not turn up as a tiny
        // trace.
        EXPECT_EQ(shares[1], 0.0); // no castor, whatever its density
    }
}

TEST(FuelCorrection, TheReportSaysWhatToPourInTheReportsStyle) {
    for (const Report& r : kReports) {
        SCOPED_TRACE(r.name);
        WeightOptions weights;
        // Only this option is set; the densities stay at their defaults, on which the expected
        // grams and the conversion of labels by weight rest.
        weights.inReport = r.weighed;
        // The solver and the report get the same densities, since a label by weight is turned into
        // volume with them and the report's figures must agree with the solution.
        const std::vector<ReportLine> report =
            correctionReport(r.request, solveCorrection(r.request, weights.densities), weights);
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < report.size(); ++i) {
            const ReportLine& line = report[i];
            lines.push_back(line.text);
            // The first two lines form the heading, larger and underlined. All lines after them,
            // the empty ones included, use the small size without underline.
            EXPECT_EQ(line.fontSize, i < 2 ? 12 : 10) << i;
            EXPECT_EQ(line.underlined, i < 2) << i;
        }
        // Compared as a whole after the loop, so a missing or extra line fails too and the failure
        // shows both reports.
        EXPECT_EQ(lines, r.lines);
    }
}
