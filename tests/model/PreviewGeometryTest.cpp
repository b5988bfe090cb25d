/*
 * Checks where the three component bands lie for a given tube top, and the texts for the quantity
 * and the oil total. Both are worked out from MixInputs alone, including negative and huge values.
 */
#include "PreviewGeometry.h"

#include <gtest/gtest.h>

using namespace velimora;

TEST(TubeBands, StacksNitroSyntheticCastorFromTheTubeTop) {
    struct Case {
        const char* name;
        float r, s, n;
        TubeBands want; // castor, synthetic, nitromethane as {top, height}
    };
    // A band is one unit taller than its percentage, and the next starts at its top plus that
    // percentage. From 257, nitromethane 2 gives {257, 3}, synthetic 5 gives {259, 6} and castor
    // starts at 264. Huge values stop at 2^24 either way.
    const Case cases[] = {
        {"worked example", 10, 5, 2, {{264, 11}, {259, 6}, {257, 3}}},
        {"all zero", 0, 0, 0, {{257, 1}, {257, 1}, {257, 1}}},
        {"typed 150 runs past the tube", 150, 0, 0, {{257, 151}, {257, 1}, {257, 1}}},
        {"pasted -5 nitromethane lifts the bands", 10, 5, -5, {{257, 11}, {252, 6}, {257, -4}}},
        {"negative synthetic lifts castor", 10, -3, 0, {{254, 11}, {257, -2}, {257, 1}}},
        // Values typed far out of range give bands far off the screen, with no overflow.
        {"castor of 2147483647", 2147483647.0f, 0, 0, {{257, 1 << 24}, {257, 1}, {257, 1}}},
        {"all three at the 32-bit limits",
         -2147483648.0f,
         2147483647.0f,
         2147483647.0f,
         {{1 << 24, -(1 << 24)}, {-(1 << 24), 1 << 24}, {-(1 << 24), 1 << 24}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MixInputs in;
        in.castor = c.r;
        in.synthetic = c.s;
        in.nitromethane = c.n;
        EXPECT_EQ(tubeBands(257, in), c.want);
    }
}

TEST(PreviewTexts, QuantityAndOilTotal) {
    MixInputs in;
    in.quantity = 1000;
    in.castor = 10;
    in.synthetic = 5;
    EXPECT_EQ(quantityCaption(in), "ml 1000");
    EXPECT_EQ(oilTotalText(in), "ml 15 di Olio totale");
    EXPECT_EQ(oilTotalText(MixInputs{}), "ml 0 di Olio totale");
    // The total is a plain sum that keeps its sign: -7 + 2 gives -5.
    in.castor = -7;
    in.synthetic = 2;
    EXPECT_EQ(oilTotalText(in), "ml -5 di Olio totale");
}
