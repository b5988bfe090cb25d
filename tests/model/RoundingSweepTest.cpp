// Checks every amount against an exact rational evaluation, rounded once to single precision,
// over a large deterministic sample of the inputs the fields admit, and the report's amount lines
// against a fixed-point rounding to one decimal. The reference computes in integers only; floats
// enter and leave it through exact conversions.

#include "MixCalculation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace velimora;

namespace {

// Fixed point with 60 fraction bits. Every float the calculation meets is a multiple of 2^-60 and
// below 2^17, so products with a percentage stay far inside 127 bits.
__extension__ typedef __int128 Fix;
constexpr int kFrac = 60;
constexpr Fix kOne = Fix{1} << kFrac;

void require(bool condition, const char* what) {
    if (!condition)
        throw std::logic_error(what);
}

std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

Fix toFix(float f) {
    require(std::isfinite(f), "non-finite amount");
    int exponent = 0;
    const float mantissa = std::frexp(f, &exponent); // f = mantissa * 2^exponent, exact
    const auto significand = static_cast<std::int32_t>(std::ldexp(mantissa, 24));
    const int shift = exponent - 24 + kFrac;
    if (significand == 0)
        return 0;
    require(shift >= 0, "float below the fixed-point grid");
    require(shift <= 100, "float too large for the fixed point");
    return Fix{significand} << shift;
}

int bitLength(Fix x) {
    int n = 0;
    for (; x != 0; x >>= 1)
        ++n;
    return n;
}

// The float nearest to num / den (in units of 2^-60), ties to even. The floor of the value fixes
// the float just below it; the choice against the next float up is an exact integer comparison.
float roundToFloat(Fix num, Fix den) {
    require(den > 0, "divisor must be positive");
    if (num == 0)
        return 0.0f;
    const bool negative = num < 0;
    const Fix magnitude = negative ? -num : num;
    const Fix floorUnits = magnitude / den;
    // From 2^-37 up, floats are spaced at least 2^-60 apart, so truncating the floor is exact.
    require(floorUnits >= (Fix{1} << 23), "value too small for the fixed point");
    const int drop = bitLength(floorUnits) - 24;
    require(drop <= 100, "value too large for the fixed point");
    const auto significand = static_cast<std::int32_t>(floorUnits >> drop);
    const float below = std::ldexp(static_cast<float>(significand), drop - kFrac);
    const float above = std::nextafter(below, std::numeric_limits<float>::infinity());
    const Fix twice = 2 * magnitude;
    const Fix midpoint = (toFix(below) + toFix(above)) * den;
    float nearest;
    if (twice != midpoint)
        nearest = twice < midpoint ? below : above;
    else
        nearest = (bits(below) & 1u) == 0 ? below : above;
    return negative ? -nearest : nearest;
}

struct Input {
    int q, o, r, s, n;
};

std::string describe(const Input& in) {
    std::ostringstream out;
    out << "q " << in.q << ", oil in alcohol " << in.o << ", castor " << in.r << ", synthetic "
        << in.s << ", nitromethane " << in.n;
    return out.str();
}

// What the program captures from the fields.
MixInputs captured(const Input& in) {
    return capturedInputs(in.q, {in.o, in.r, in.s, in.n});
}

// Each amount is the exact value of its formula over the whole numbers typed, rounded once.
MixAmounts exact(const Input& in) {
    const Fix R = in.r, S = in.s, N = in.n, O = in.o, Q = in.q;
    MixAmounts a;
    a.mlAlcohol = roundToFloat((100 - ((R + S) + N)) * Q * kOne, 100 - O);
    a.mlNitromethane = roundToFloat(N * Q * kOne, 100);
    a.mlSolute = roundToFloat(Q * kOne - toFix(a.mlNitromethane) - toFix(a.mlAlcohol), 1);
    if (R + S != 0) {
        a.mlCastor = roundToFloat(R * toFix(a.mlSolute), R + S);
        a.mlSynthetic = roundToFloat(S * toFix(a.mlSolute), R + S);
    }
    return a;
}

// "%6.1f" of a float: its exact binary value rounded to tenths, ties to even, in integers.
std::string oneDecimal(float amount) {
    const Fix exact = toFix(amount);
    const Fix tenths = (exact < 0 ? -exact : exact) * 10;
    Fix k = tenths >> kFrac;
    const Fix rest = tenths & (kOne - 1);
    if (rest > kOne / 2 || (rest == kOne / 2 && (k & 1) != 0))
        ++k;
    // Appended in order: inserting the sign in front makes g++ 12 at -O3 report a false overlap.
    std::string text(exact < 0 ? "-" : "");
    text += std::to_string(static_cast<long long>(k / 10));
    text += '.';
    text += static_cast<char>('0' + static_cast<int>(k % 10));
    if (text.size() < 6)
        text.insert(0, 6 - text.size(), ' ');
    return text;
}

// The sample: random combinations over the whole admissible range, half of them with each
// percentage at most 20, near the default maxima; then every quantity for a few fixed sets.
std::vector<Input> makeSample() {
    std::vector<Input> sample;
    std::mt19937 rng(20240611u); // fixed seed; `%` keeps the draws identical on every library
    for (int i = 0; i < 300000; ++i) {
        const unsigned top = i % 2 == 0 ? 100u : 21u;
        const int q = static_cast<int>(rng() % 10000u), o = static_cast<int>(rng() % 16u);
        const int r = static_cast<int>(rng() % top), s = static_cast<int>(rng() % top);
        const int n = static_cast<int>(rng() % top);
        sample.push_back({q, o, r, s, n});
    }
    const Input sets[] = {
        {0, 1, 9, 2, 3},   {0, 2, 10, 5, 0},    {0, 0, 10, 5, 5},   {0, 15, 0, 0, 0},
        {0, 0, 0, 0, 0},   {0, 15, 99, 99, 99}, {0, 0, 60, 30, 20}, {0, 7, 13, 6, 9},
        {0, 10, 10, 0, 0}, // the oil still to add is exactly zero: only rounding residue is left
        {0, 3, 0, 1, 97},
    };
    for (const Input& set : sets)
        for (int q = 0; q <= 9999; ++q)
            sample.push_back({q, set.o, set.r, set.s, set.n});
    return sample;
}

// The quantity as typed: the digits anywhere among the four positions.
std::string quantityText(int q, std::mt19937& rng) {
    const std::string digits = std::to_string(q);
    const std::size_t blanks = 4 - digits.size();
    const std::size_t before = rng() % (blanks + 1);
    return std::string(before, ' ') + digits + std::string(blanks - before, ' ');
}

// Bit for bit; an exact zero has no sign, so either zero matches it (the printed line still
// has to show it unsigned).
bool same(float got, float exact) {
    return bits(got) == bits(exact) || (exact == 0.0f && got == 0.0f);
}

bool sameAmounts(const MixAmounts& got, const MixAmounts& exact, bool split) {
    return same(got.mlAlcohol, exact.mlAlcohol) && same(got.mlNitromethane, exact.mlNitromethane) &&
           same(got.mlSolute, exact.mlSolute) &&
           (!split ||
            (same(got.mlCastor, exact.mlCastor) && same(got.mlSynthetic, exact.mlSynthetic)));
}

std::string show(const MixAmounts& a) {
    std::ostringstream out;
    out.precision(17);
    out << "alcohol " << a.mlAlcohol << ", nitromethane " << a.mlNitromethane << ", solute "
        << a.mlSolute << ", castor " << a.mlCastor << ", synthetic " << a.mlSynthetic;
    return out.str();
}

// Counts failures and keeps the first few, so a regression reports its extent in one message.
struct Mismatches {
    std::size_t count = 0;
    std::string first;
    void add(const std::string& what) {
        if (++count <= 5)
            first += what + '\n';
    }
};

TEST(RoundingSweep, ReferenceGivesTheWorkedExamplesAmounts) {
    struct Case {
        Input in;
        float alcohol, nitro, solute, castor, synthetic;
    };
    // Amounts known to the last bit; each literal names one float.
    const Case cases[] = {
        {{1000, 2, 10, 5, 0},
         867.346923828125f,
         0,
         132.653076171875f,
         88.43538665771484f,
         44.21769332885742f},
        {{105, 0, 10, 5, 5}, 84, 5.25f, 15.75f, 10.5f, 5.25f},
        {{1000, 0, 60, 30, 20}, -100, 200, 900, 600, 300},
    };
    for (const Case& c : cases) {
        const MixAmounts a = exact(c.in);
        SCOPED_TRACE(describe(c.in));
        EXPECT_EQ(bits(a.mlAlcohol), bits(c.alcohol));
        EXPECT_EQ(bits(a.mlNitromethane), bits(c.nitro));
        EXPECT_EQ(bits(a.mlSolute), bits(c.solute));
        EXPECT_EQ(bits(a.mlCastor), bits(c.castor));
        EXPECT_EQ(bits(a.mlSynthetic), bits(c.synthetic));
    }
    // Example 3's nitromethane: the float nearest to 209.55, not the one a float 0.01 gives.
    const MixAmounts precision = exact({6985, 1, 9, 2, 3});
    EXPECT_EQ(bits(precision.mlNitromethane), bits(209.5500030517578f));
    EXPECT_EQ(oneDecimal(precision.mlAlcohol), "6067.8");
    EXPECT_EQ(oneDecimal(precision.mlCastor), " 579.0");
    EXPECT_EQ(oneDecimal(precision.mlSynthetic), " 128.7");
    EXPECT_EQ(oneDecimal(exact({9999, 15, 0, 0, 0}).mlAlcohol), "11763.5");

    // Ties between neighbouring floats go to the even one; a hair past a tie does not.
    const Fix halfUlpAtOne = kOne >> 24;
    const float ulpAtOne = std::ldexp(1.0f, -23);
    struct Tie {
        Fix num, den;
        float nearest;
    };
    const Tie ties[] = {
        {kOne + halfUlpAtOne, 1, 1.0f},
        {kOne + 3 * halfUlpAtOne, 1, 1.0f + 2 * ulpAtOne},
        {kOne + halfUlpAtOne + 1, 1, 1.0f + ulpAtOne},
        {-(kOne + 3 * halfUlpAtOne), 1, -(1.0f + 2 * ulpAtOne)},
        {((Fix{1} << 25) + 2) * kOne, 2, 16777216.0f}, // 2^24 + 1
        {((Fix{1} << 25) + 6) * kOne, 2, 16777220.0f}, // 2^24 + 3
    };
    for (const Tie& t : ties)
        EXPECT_EQ(bits(roundToFloat(t.num, t.den)), bits(t.nearest)) << t.nearest;
}

TEST(RoundingSweep, ReferenceFormatsTenthsTiesToEven) {
    const std::pair<float, const char*> cases[] = {
        {5.25f, "   5.2"},     {0.75f, "   0.8"},
        {10.5f, "  10.5"},     {0.05f, "   0.1"},
        {11763.5f, "11763.5"}, {-100.0f, "-100.0"},
        {-0.04f, "  -0.0"},    {0.0f, "   0.0"},
        {209.55f, " 209.6"},   {209.54998779296875f, " 209.5"},
        {0.25f, "   0.2"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(oneDecimal(amount), text) << amount;
}

TEST(RoundingSweep, AmountsAndReportLinesMatchExactRounding) {
    const std::vector<Input> sample = makeSample();
    std::mt19937 rng(7u);
    Mismatches amounts, lines;
    for (const Input& in : sample) {
        const MixAmounts want = exact(in);
        const bool split = in.r + in.s != 0;
        const MixAmounts got = computeAmounts(captured(in), static_cast<float>(in.q));
        if (!sameAmounts(got, want, split))
            amounts.add(describe(in) + ": got " + show(got) + "; exact " + show(want));

        const std::string quantity = quantityText(in.q, rng);
        const MixInputs inputs =
            velimora::capturedInputs(capturedQuantity(quantity).value(), {in.o, in.r, in.s, in.n});
        const std::vector<ReportLine> all = calculationReport(inputs, quantity);
        std::vector<std::string> expected{oneDecimal(want.mlAlcohol) + " ml di Alcool"};
        if (in.r != 0)
            expected.push_back(oneDecimal(want.mlCastor) + " ml di Olio di Ricino");
        if (in.s != 0)
            expected.push_back(oneDecimal(want.mlSynthetic) + " ml di Olio Sintetico");
        if (in.n != 0)
            expected.push_back(oneDecimal(want.mlNitromethane) + " ml di Nitrometano");
        // The amount lines come before the closing empty line; a line feed opens the first.
        bool same = all.size() >= expected.size() + 1 && all.back().text.empty();
        for (std::size_t i = 0; same && i < expected.size(); ++i) {
            const std::string& line = all[all.size() - expected.size() - 1 + i].text;
            // The alcohol line may go on with the oil already in it.
            same = i == 0 ? line.starts_with('\n' + expected[i]) : line == expected[i];
        }
        if (!same) {
            std::string report = describe(in) + ": report\n";
            for (const ReportLine& line : all)
                report += line.text + '\n';
            report += "expected amount lines\n";
            for (const std::string& line : expected)
                report += line + '\n';
            lines.add(report);
        }
    }
    EXPECT_EQ(amounts.count, 0u) << "of " << sample.size() << ", first:\n" << amounts.first;
    EXPECT_EQ(lines.count, 0u) << "of " << sample.size() << ", first:\n" << lines.first;
}

// Plausible slips in the evaluation; the sample must catch each of them.
MixAmounts allSingle(const MixInputs& in, float q) {
    const float R = in.castor, S = in.synthetic, N = in.nitromethane, O = in.alcoholOil;
    MixAmounts a;
    a.mlAlcohol = ((100.0f - ((R + S) + N)) * q) / (100.0f - O);
    a.mlNitromethane = (N * q) * 0.01f;
    a.mlSolute = (q - a.mlNitromethane) - a.mlAlcohol;
    if (R + S != 0.0f) {
        a.mlCastor = (R * a.mlSolute) / (R + S);
        a.mlSynthetic = (S * a.mlSolute) / (R + S);
    }
    return a;
}

// Double throughout, but the hundredth taken as a single-precision 0.01.
MixAmounts singleHundredth(const MixInputs& in, float q) {
    const double R = in.castor, S = in.synthetic, N = in.nitromethane, O = in.alcoholOil, Q = q;
    MixAmounts a;
    a.mlAlcohol = static_cast<float>((100.0 - ((R + S) + N)) * Q / (100.0 - O));
    a.mlNitromethane = static_cast<float>(N * Q * static_cast<double>(0.01f));
    a.mlSolute = static_cast<float>((Q - a.mlNitromethane) - a.mlAlcohol);
    if (R + S != 0.0) {
        a.mlCastor = static_cast<float>(R * a.mlSolute / (R + S));
        a.mlSynthetic = static_cast<float>(S * a.mlSolute / (R + S));
    }
    return a;
}

// The solute from the unrounded alcohol and nitromethane, split unrounded.
MixAmounts unroundedIntermediates(const MixInputs& in, float q) {
    const double R = in.castor, S = in.synthetic, N = in.nitromethane, O = in.alcoholOil, Q = q;
    const double alcohol = (100.0 - ((R + S) + N)) * Q / (100.0 - O), nitro = N * Q / 100.0;
    const double solute = (Q - nitro) - alcohol;
    MixAmounts a;
    a.mlAlcohol = static_cast<float>(alcohol);
    a.mlNitromethane = static_cast<float>(nitro);
    a.mlSolute = static_cast<float>(solute);
    if (R + S != 0.0) {
        a.mlCastor = static_cast<float>(R * solute / (R + S));
        a.mlSynthetic = static_cast<float>(S * solute / (R + S));
    }
    return a;
}

TEST(RoundingSweep, SampleCatchesCommonEvaluationSlips) {
    const std::vector<Input> sample = makeSample();
    const std::pair<const char*, std::function<MixAmounts(const MixInputs&, float)>> slips[] = {
        {"all in single precision", allSingle},
        {"nitromethane times a single-precision 0.01", singleHundredth},
        {"solute and split from unrounded amounts", unroundedIntermediates},
    };
    for (const auto& [name, evaluate] : slips) {
        std::size_t caught = 0;
        for (const Input& in : sample) {
            if (!sameAmounts(evaluate(captured(in), static_cast<float>(in.q)), exact(in),
                             in.r + in.s != 0))
                ++caught;
        }
        EXPECT_GT(caught, 0u) << name;
    }
}

} // namespace
