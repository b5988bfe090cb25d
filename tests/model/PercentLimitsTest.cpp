#include "PercentLimits.h"
#include "MemoryFields.h"

#include <gtest/gtest.h>

#include <string>

using namespace velimora;

namespace {

enum Last { kCastor, kSynthetic, kNitro };

struct Case {
    const char* name;
    int maxOil, maxNitro;
    int r, s, n;
    Last last;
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
};
// clang-format on

} // namespace

TEST(PercentLimits, HoldsTheFieldsWithinTheMaxima) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MemoryField r(0, 99, std::to_string(c.r));
        MemoryField s(0, 99, std::to_string(c.s));
        MemoryField n(0, 99, std::to_string(c.n));
        MemoryField* fields[] = {&r, &s, &n};
        MixOptions options;
        options.maxOil = c.maxOil;
        options.maxNitro = c.maxNitro;

        applyLimits(r, s, n, fields[c.last], options);

        EXPECT_EQ(r.text, std::to_string(c.wantR));
        EXPECT_EQ(s.text, std::to_string(c.wantS));
        EXPECT_EQ(n.text, std::to_string(c.wantN));
        EXPECT_EQ(r.selected, c.selR);
        EXPECT_EQ(s.selected, c.selS);
        EXPECT_EQ(n.selected, c.selN);
    }
}

TEST(PercentLimits, AClampToTheSameTextFiresNothingButStillSelects) {
    // Castor already 0 while synthetic alone exceeds the maximum: the write gives "0" again.
    MemoryField r(0, 99, "0");
    MemoryField s(0, 99, "25");
    MemoryField n(0, 99, "0");
    int changes = 0;
    r.onChange = [&changes](MemoryField&) { ++changes; };
    applyLimits(r, s, n, &r, MixOptions{});
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(r.selected);
}

TEST(PercentLimits, ReadsCastorThenSyntheticAndResetsTextsThatAreNoNumber) {
    MemoryField r(0, 99, "-");
    MemoryField s(0, 99, "abc");
    MemoryField n(0, 99, "");
    std::string order;
    r.onChange = [&order](MemoryField&) { order += "castor "; };
    s.onChange = [&order](MemoryField&) { order += "synthetic "; };
    n.onChange = [&order](MemoryField&) { order += "nitro "; };
    applyLimits(r, s, n, &s, MixOptions{});
    EXPECT_EQ(order, "castor synthetic nitro ");
    EXPECT_EQ(r.text + s.text + n.text, "000");
}
