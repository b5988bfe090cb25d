#include "PercentLimits.h"
#include "FakeFields.h"

#include <gtest/gtest.h>

using namespace velimora;
using velimora::testing::FakeField;

namespace {

enum Last { kRicino, kSintetico, kNitrometano };

struct Case {
    const char* name;
    int maxOlio, maxNitro;
    int r, s, n;
    Last last;
    int wantR, wantS, wantN;
    bool selR, selS, selN;
};

// Fields hold the values "typed" into them before the refresh.
const Case kCases[] = {
    {"total equal to the maximum is left alone", 20, 10, 10, 10, 0, kRicino, 10, 10, 0, false,
     false, false},
    {"castor typed too high is reduced", 20, 10, 12, 10, 0, kRicino, 10, 10, 0, true, false, false},
    {"synthetic typed too high is reduced", 20, 10, 10, 15, 0, kSintetico, 10, 10, 0, false, true,
     false},
    {"stale synthetic keeps the total above", 20, 10, 3, 25, 0, kRicino, 0, 25, 0, true, false,
     false},
    {"nitromethane above its maximum", 20, 10, 0, 0, 12, kNitrometano, 0, 0, 10, false, false,
     true},
    {"nitromethane maximum above the range", 20, 120, 0, 0, 150, kNitrometano, 0, 0, 99, false,
     false, true},
    {"oil maximum above the range", 150, 10, 200, 5, 0, kRicino, 99, 5, 0, true, false, false},
    {"negative oil maximum", -1, 10, 5, 0, 0, kRicino, 0, 0, 0, true, false, false},
    {"negative nitromethane maximum", 20, -3, 0, 0, 4, kNitrometano, 0, 0, 0, false, false, true},
    {"both maxima lowered", 10, 2, 8, 6, 5, kRicino, 4, 6, 2, true, false, true},
    // Nitromethane changed last while the oils are over the maximum: the synthetic field is
    // reduced, never the nitromethane field by an oil figure.
    {"nitromethane last with oils over", 15, 10, 10, 10, 3, kNitrometano, 10, 5, 3, false, true,
     false},
};

} // namespace

TEST(ApplyLimits, HoldsTheFieldsWithinTheMaxima) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        FakeField r("CSERicino", 0, 99, std::to_string(c.r));
        FakeField s("CSESintetico", 0, 99, std::to_string(c.s));
        FakeField n("CSENitrometano", 0, 99, std::to_string(c.n));
        FakeField* fields[] = {&r, &s, &n};
        TMixOptions options;
        options.MaxOlio = c.maxOlio;
        options.MaxNitro = c.maxNitro;

        ApplyLimits(r, s, n, fields[c.last], options);

        EXPECT_EQ(r.text, std::to_string(c.wantR));
        EXPECT_EQ(s.text, std::to_string(c.wantS));
        EXPECT_EQ(n.text, std::to_string(c.wantN));
        EXPECT_EQ(r.selected, c.selR);
        EXPECT_EQ(s.selected, c.selS);
        EXPECT_EQ(n.selected, c.selN);
    }
}

TEST(ApplyLimits, AClampToTheSameTextFiresNothingButStillSelects) {
    // Castor already 0 while synthetic alone exceeds the maximum: the write gives "0" again.
    FakeField r("CSERicino", 0, 99, "0");
    FakeField s("CSESintetico", 0, 99, "25");
    FakeField n("CSENitrometano", 0, 99, "0");
    TMixOptions options;
    ApplyLimits(r, s, n, &r, options);
    EXPECT_EQ(r.changes, 0);
    EXPECT_TRUE(r.selected);
}

TEST(ApplyLimits, ReadsCastorThenSyntheticAndResetsTextsThatAreNoNumber) {
    FakeField r("CSERicino", 0, 99, "-");
    FakeField s("CSESintetico", 0, 99, "abc");
    FakeField n("CSENitrometano", 0, 99, "");
    std::string order;
    for (FakeField* f : {&r, &s, &n})
        f->onChange = [&order](FakeField& f) { order += f.Name() + ' '; };
    ApplyLimits(r, s, n, &s, TMixOptions{});
    EXPECT_EQ(order, "CSERicino CSESintetico CSENitrometano ");
    EXPECT_EQ(r.text + s.text + n.text, "000");
}

TEST(ApplyLimits, OnlyTheCastorFieldIsRecognisedByName) {
    // The comparison is exact: a differently spelt name is not the castor field, so the castor
    // field is taken as the "other" one and the result is 20 - 12 instead of 20 - 10.
    FakeField r("csericino", 0, 99, "12");
    FakeField s("CSESintetico", 0, 99, "10");
    FakeField n("CSENitrometano", 0, 99, "0");
    ApplyLimits(r, s, n, &r, TMixOptions{});
    EXPECT_EQ(r.text, "8");
}
