#include "PercentLimits.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velimora;

namespace {

constexpr auto kCastor = LimitedField::Castor;
constexpr auto kSynthetic = LimitedField::Synthetic;
constexpr auto kNitro = LimitedField::Nitromethane;

struct Case {
    const char* name;
    int maxOil, maxNitro;
    int r, s, n;
    std::optional<LimitedField> last;
    int wantR, wantS, wantN;
    bool selR, selS, selN;
};

// Fields hold the values "typed" into them before the refresh.
// clang-format off
const Case kCases[] = {
    {"total equal to the maximum is left alone", 20,  10,  10, 10, 0,   kCastor,    10, 10, 0,  false, false, false},
    {"castor typed too high is reduced",         20,  10,  12, 10, 0,   kCastor,    10, 10, 0,  true,  false, false},
    {"synthetic typed too high is reduced",      20,  10,  10, 15, 0,   kSynthetic, 10, 10, 0,  false, true,  false},
    {"stale synthetic keeps the total above",    20,  10,  3,  25, 0,   kCastor,    0,  25, 0,  true,  false, false},
    {"nitromethane above its maximum",           20,  10,  0,  0,  12,  kNitro,     0,  0,  10, false, false, true},
    {"nitromethane maximum above the range",     20,  120, 0,  0,  150, kNitro,     0,  0,  99, false, false, true},
    {"oil maximum above the range",              150, 10,  200, 5, 0,   kCastor,    99, 5,  0,  true,  false, false},
    {"negative oil maximum",                     -1,  10,  5,  0,  0,   kCastor,    0,  0,  0,  true,  false, false},
    {"negative nitromethane maximum",            20,  -3,  0,  0,  4,   kNitro,     0,  0,  0,  false, false, true},
    {"both maxima lowered",                      10,  2,   8,  6,  5,   kCastor,    4,  6,  2,  true,  false, true},
    // Nitromethane changed last while the oils are over the maximum: the synthetic field is
    // reduced, never the nitromethane field by an oil figure.
    {"nitromethane last with oils over",         15,  10,  10, 10, 3,   kNitro,     10, 5,  3,  false, true,  false},
    // A rewrite to the value already held still selects the field (its text does not change).
    {"stale synthetic with castor already 0",    20,  10,  0,  25, 0,   kCastor,    0,  25, 0,  true,  false, false},
    {"no field changed yet: the oil limit waits", 20, 10,  15, 15, 11,  std::nullopt, 15, 15, 10, false, false, true},
    // Values typed far out of range: the difference neither overflows nor leaves the range.
    {"typed beyond 32 bits of room",             -2147483647 - 1, 10, 2147483647, 2147483647, 0, kSynthetic, 2147483647, 0, 0, false, true, false},
};
// clang-format on

} // namespace

TEST(PercentLimits, HoldsTheFieldsWithinTheMaxima) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MixOptions options;
        options.maxOil = c.maxOil;
        options.maxNitro = c.maxNitro;

        const LimitedResult got = applyLimits({c.r, c.s, c.n}, c.last, options);

        EXPECT_EQ(got.values, (LimitedPercents{c.wantR, c.wantS, c.wantN}));
        EXPECT_EQ(got.castorRewritten, c.selR);
        EXPECT_EQ(got.syntheticRewritten, c.selS);
        EXPECT_EQ(got.nitromethaneRewritten, c.selN);
    }
}
