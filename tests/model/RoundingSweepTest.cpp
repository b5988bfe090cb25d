// Checks every amount against an exact rational evaluation, rounded once to single precision,
// over a large deterministic sample of the inputs the fields admit, and the report's amount lines
// against a fixed-point rounding to one decimal. The reference computes in integers only; floats
// enter and leave it through exact conversions.

#include "FakeFields.h"
#include "MixCalculation.h"
#include "TextPage.h"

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
#include <vector>

using namespace velimora;
using velimora::testing::FakeMixFields;

namespace {

// Fixed point with 60 fraction bits. Every float the calculation meets is a multiple of 2^-60 and
// below 2^17, so products with a percentage stay far inside 127 bits.
__extension__ typedef __int128 Fix;
constexpr int kFrac = 60;
constexpr Fix kOne = Fix{1} << kFrac;

void Require(bool condition, const char* what) {
    if (!condition)
        throw std::logic_error(what);
}

std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

Fix ToFix(float f) {
    Require(std::isfinite(f), "non-finite amount");
    int exponent = 0;
    const float mantissa = std::frexp(f, &exponent); // f = mantissa * 2^exponent, exact
    const auto significand = static_cast<std::int32_t>(std::ldexp(mantissa, 24));
    const int shift = exponent - 24 + kFrac;
    if (significand == 0)
        return 0;
    Require(shift >= 0, "float below the fixed-point grid");
    Require(shift <= 100, "float too large for the fixed point");
    return Fix{significand} << shift;
}

int Whole(float f) {
    Require(f == std::trunc(f) && std::fabs(f) < 1e6f, "input is not a small whole number");
    return static_cast<int>(f);
}

int BitLength(Fix x) {
    int n = 0;
    for (; x != 0; x >>= 1)
        ++n;
    return n;
}

// The float nearest to num / den (in units of 2^-60), ties to even. The floor of the value fixes
// the float just below it; the choice against the next float up is an exact integer comparison.
float RoundToFloat(Fix num, Fix den) {
    Require(den > 0, "divisor must be positive");
    if (num == 0)
        return 0.0f;
    const bool negative = num < 0;
    const Fix magnitude = negative ? -num : num;
    const Fix floorUnits = magnitude / den;
    // From 2^-37 up, floats are spaced at least 2^-60 apart, so truncating the floor is exact.
    Require(floorUnits >= (Fix{1} << 23), "value too small for the fixed point");
    const int drop = BitLength(floorUnits) - 24;
    Require(drop <= 100, "value too large for the fixed point");
    const auto significand = static_cast<std::int32_t>(floorUnits >> drop);
    const float below = std::ldexp(static_cast<float>(significand), drop - kFrac);
    const float above = std::nextafter(below, std::numeric_limits<float>::infinity());
    const Fix twice = 2 * magnitude;
    const Fix midpoint = (ToFix(below) + ToFix(above)) * den;
    float nearest;
    if (twice != midpoint)
        nearest = twice < midpoint ? below : above;
    else
        nearest = (Bits(below) & 1u) == 0 ? below : above;
    return negative ? -nearest : nearest;
}

struct Input {
    int q, o, r, s, n;
};

std::string Describe(const Input& in) {
    std::ostringstream out;
    out << "q " << in.q << ", oil in alcohol " << in.o << ", castor " << in.r << ", synthetic "
        << in.s << ", nitromethane " << in.n;
    return out.str();
}

TMixInputs Captured(const Input& in) {
    TMixInputs c;
    c.Qta = in.q;
    c.Olio = static_cast<float>(in.o);
    c.Ricino = static_cast<float>(in.r);
    c.Sintetico = static_cast<float>(in.s);
    c.Nitrometano = static_cast<float>(in.n);
    return c;
}

// Each amount is the exact value of its formula over the floats it reads, rounded once.
TMixAmounts Exact(const TMixInputs& in, float q) {
    const Fix R = Whole(in.Ricino), S = Whole(in.Sintetico), N = Whole(in.Nitrometano);
    const Fix O = Whole(in.Olio), Q = Whole(q);
    TMixAmounts a;
    a.MlAlcool = RoundToFloat((100 - ((R + S) + N)) * Q * kOne, 100 - O);
    a.MlNitrometano = RoundToFloat(N * Q * kOne, 100);
    a.MlSoluto = RoundToFloat(Q * kOne - ToFix(a.MlNitrometano) - ToFix(a.MlAlcool), 1);
    if (R + S != 0) {
        a.MlRicino = RoundToFloat(R * ToFix(a.MlSoluto), R + S);
        a.MlSintetico = RoundToFloat(S * ToFix(a.MlSoluto), R + S);
    }
    return a;
}

// "%6.1f" of a float: its exact binary value rounded to tenths, ties to even, in integers.
std::string OneDecimal(float amount) {
    const Fix exact = ToFix(amount);
    const Fix tenths = (exact < 0 ? -exact : exact) * 10;
    Fix k = tenths >> kFrac;
    const Fix rest = tenths & (kOne - 1);
    if (rest > kOne / 2 || (rest == kOne / 2 && (k & 1) != 0))
        ++k;
    std::string text = std::to_string(static_cast<long long>(k / 10)) + '.' +
                       static_cast<char>('0' + static_cast<int>(k % 10));
    if (exact < 0)
        text.insert(0, "-");
    if (text.size() < 6)
        text.insert(0, 6 - text.size(), ' ');
    return text;
}

// The sample: random combinations over the whole admissible range, half of them with each
// percentage at most 20, near the default maxima; then every quantity for a few fixed sets.
std::vector<Input> Sample() {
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
std::string QuantityText(int q, std::mt19937& rng) {
    const std::string digits = std::to_string(q);
    const std::size_t blanks = 4 - digits.size();
    const std::size_t before = rng() % (blanks + 1);
    return std::string(before, ' ') + digits + std::string(blanks - before, ' ');
}

// Bit for bit; an exact zero has no sign, so either zero matches it (the printed line still
// has to show it unsigned).
bool Same(float got, float exact) {
    return Bits(got) == Bits(exact) || (exact == 0.0f && got == 0.0f);
}

bool SameAmounts(const TMixAmounts& got, const TMixAmounts& exact, bool split) {
    return Same(got.MlAlcool, exact.MlAlcool) && Same(got.MlNitrometano, exact.MlNitrometano) &&
           Same(got.MlSoluto, exact.MlSoluto) &&
           (!split ||
            (Same(got.MlRicino, exact.MlRicino) && Same(got.MlSintetico, exact.MlSintetico)));
}

std::string Show(const TMixAmounts& a) {
    std::ostringstream out;
    out.precision(17);
    out << "alcohol " << a.MlAlcool << ", nitromethane " << a.MlNitrometano << ", solute "
        << a.MlSoluto << ", castor " << a.MlRicino << ", synthetic " << a.MlSintetico;
    return out.str();
}

// Counts failures and keeps the first few, so a regression reports its extent in one message.
struct Mismatches {
    std::size_t count = 0;
    std::string first;
    void Add(const std::string& what) {
        if (++count <= 5)
            first += what + '\n';
    }
};

TEST(RoundingSweep, ReferenceGivesTheWorkedExamplesAmounts) {
    struct Case {
        Input in;
        float alcool, nitro, soluto, ricino, sintetico;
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
        const TMixAmounts a = Exact(Captured(c.in), static_cast<float>(c.in.q));
        SCOPED_TRACE(Describe(c.in));
        EXPECT_EQ(Bits(a.MlAlcool), Bits(c.alcool));
        EXPECT_EQ(Bits(a.MlNitrometano), Bits(c.nitro));
        EXPECT_EQ(Bits(a.MlSoluto), Bits(c.soluto));
        EXPECT_EQ(Bits(a.MlRicino), Bits(c.ricino));
        EXPECT_EQ(Bits(a.MlSintetico), Bits(c.sintetico));
    }
    // Example 3's nitromethane: the float nearest to 209.55, not the one a float 0.01 gives.
    const TMixAmounts precision = Exact(Captured({6985, 1, 9, 2, 3}), 6985.0f);
    EXPECT_EQ(Bits(precision.MlNitrometano), Bits(209.5500030517578f));
    EXPECT_EQ(OneDecimal(precision.MlAlcool), "6067.8");
    EXPECT_EQ(OneDecimal(precision.MlRicino), " 579.0");
    EXPECT_EQ(OneDecimal(precision.MlSintetico), " 128.7");
    EXPECT_EQ(OneDecimal(Exact(Captured({9999, 15, 0, 0, 0}), 9999.0f).MlAlcool), "11763.5");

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
        EXPECT_EQ(Bits(RoundToFloat(t.num, t.den)), Bits(t.nearest)) << t.nearest;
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
        EXPECT_EQ(OneDecimal(amount), text) << amount;
}

TEST(RoundingSweep, AmountsAndReportLinesMatchExactRounding) {
    const std::vector<Input> sample = Sample();
    std::mt19937 rng(7u);
    Mismatches amounts, lines;
    FakeMixFields fields;
    TextPage page;
    const TMixOptions options;
    for (const Input& in : sample) {
        const TMixInputs captured = Captured(in);
        const TMixAmounts want = Exact(captured, static_cast<float>(in.q));
        const bool split = in.r + in.s != 0;
        const TMixAmounts got = ComputeAmounts(captured, static_cast<float>(in.q));
        if (!SameAmounts(got, want, split))
            amounts.Add(Describe(in) + ": got " + Show(got) + "; exact " + Show(want));

        fields.Set(QuantityText(in.q, rng), in.o, in.r, in.s, in.n);
        TMixInputs inputs;
        Calculate(fields, page, options, inputs);
        std::vector<std::string> expected{OneDecimal(want.MlAlcool) + " ml di Alcool"};
        if (in.r != 0)
            expected.push_back(OneDecimal(want.MlRicino) + " ml di Olio di Ricino");
        if (in.s != 0)
            expected.push_back(OneDecimal(want.MlSintetico) + " ml di Olio Sintetico");
        if (in.n != 0)
            expected.push_back(OneDecimal(want.MlNitrometano) + " ml di Nitrometano");
        // The amount lines sit between the empty line that opens them and the closing one.
        const auto& all = page.Lines();
        bool same = all.size() >= expected.size() + 2 && all.back().text.empty() &&
                    all[all.size() - expected.size() - 2].text.empty();
        for (std::size_t i = 0; same && i < expected.size(); ++i) {
            const std::string& line = all[all.size() - expected.size() - 1 + i].text;
            // The alcohol line may go on with the oil already in it.
            same = i == 0 ? line.starts_with(expected[i]) : line == expected[i];
        }
        if (!same) {
            std::string report =
                Describe(in) + ": page\n" + page.Text() + "expected amount lines\n";
            for (const std::string& line : expected)
                report += line + '\n';
            lines.Add(report);
        }
    }
    EXPECT_EQ(amounts.count, 0u) << "of " << sample.size() << ", first:\n" << amounts.first;
    EXPECT_EQ(lines.count, 0u) << "of " << sample.size() << ", first:\n" << lines.first;
}

// Plausible slips in the evaluation; the sample must catch each of them.
TMixAmounts AllSingle(const TMixInputs& in, float q) {
    const float R = in.Ricino, S = in.Sintetico, N = in.Nitrometano, O = in.Olio;
    TMixAmounts a;
    a.MlAlcool = ((100.0f - ((R + S) + N)) * q) / (100.0f - O);
    a.MlNitrometano = (N * q) * 0.01f;
    a.MlSoluto = (q - a.MlNitrometano) - a.MlAlcool;
    if (R + S != 0.0f) {
        a.MlRicino = (R * a.MlSoluto) / (R + S);
        a.MlSintetico = (S * a.MlSoluto) / (R + S);
    }
    return a;
}

// Double throughout, but the hundredth taken as a single-precision 0.01.
TMixAmounts SingleHundredth(const TMixInputs& in, float q) {
    const double R = in.Ricino, S = in.Sintetico, N = in.Nitrometano, O = in.Olio, Q = q;
    TMixAmounts a;
    a.MlAlcool = static_cast<float>((100.0 - ((R + S) + N)) * Q / (100.0 - O));
    a.MlNitrometano = static_cast<float>(N * Q * static_cast<double>(0.01f));
    a.MlSoluto = static_cast<float>((Q - a.MlNitrometano) - a.MlAlcool);
    if (R + S != 0.0) {
        a.MlRicino = static_cast<float>(R * a.MlSoluto / (R + S));
        a.MlSintetico = static_cast<float>(S * a.MlSoluto / (R + S));
    }
    return a;
}

// The solute from the unrounded alcohol and nitromethane, split unrounded.
TMixAmounts UnroundedIntermediates(const TMixInputs& in, float q) {
    const double R = in.Ricino, S = in.Sintetico, N = in.Nitrometano, O = in.Olio, Q = q;
    const double alcool = (100.0 - ((R + S) + N)) * Q / (100.0 - O), nitro = N * Q / 100.0;
    const double soluto = (Q - nitro) - alcool;
    TMixAmounts a;
    a.MlAlcool = static_cast<float>(alcool);
    a.MlNitrometano = static_cast<float>(nitro);
    a.MlSoluto = static_cast<float>(soluto);
    if (R + S != 0.0) {
        a.MlRicino = static_cast<float>(R * soluto / (R + S));
        a.MlSintetico = static_cast<float>(S * soluto / (R + S));
    }
    return a;
}

TEST(RoundingSweep, SampleCatchesCommonEvaluationSlips) {
    const std::vector<Input> sample = Sample();
    const std::pair<const char*, std::function<TMixAmounts(const TMixInputs&, float)>> slips[] = {
        {"all in single precision", AllSingle},
        {"nitromethane times a single-precision 0.01", SingleHundredth},
        {"solute and split from unrounded amounts", UnroundedIntermediates},
    };
    for (const auto& [name, evaluate] : slips) {
        std::size_t caught = 0;
        for (const Input& in : sample) {
            const TMixInputs captured = Captured(in);
            const float q = static_cast<float>(in.q);
            if (!SameAmounts(evaluate(captured, q), Exact(captured, q), in.r + in.s != 0))
                ++caught;
        }
        EXPECT_GT(caught, 0u) << name;
    }
}

} // namespace
