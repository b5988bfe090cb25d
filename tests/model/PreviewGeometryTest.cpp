#include "PreviewGeometry.h"

#include <gtest/gtest.h>

using namespace velimora;

TEST(ComputeBands, StacksNitroSyntheticCastorFromTheTubeTop) {
    struct Case {
        const char* name;
        float r, s, n;
        PreviewBands want; // castor, synthetic, nitromethane as {top, height}
    };
    const Case cases[] = {
        {"worked example", 10, 5, 2, {{264, 11}, {259, 6}, {257, 3}}},
        {"all zero", 0, 0, 0, {{257, 1}, {257, 1}, {257, 1}}},
        {"typed 150 runs past the tube", 150, 0, 0, {{257, 151}, {257, 1}, {257, 1}}},
        {"pasted -5 nitromethane lifts the bands", 10, 5, -5, {{257, 11}, {252, 6}, {257, -4}}},
        {"negative synthetic lifts castor", 10, -3, 0, {{254, 11}, {257, -2}, {257, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMixInputs in;
        in.Ricino = c.r;
        in.Sintetico = c.s;
        in.Nitrometano = c.n;
        EXPECT_EQ(ComputeBands(257, in), c.want);
    }
}

TEST(PreviewTexts, QuantityAndOilTotal) {
    TMixInputs in;
    in.Qta = 1000;
    in.Ricino = 10;
    in.Sintetico = 5;
    EXPECT_EQ(QuantityCaption(in), "ml 1000");
    EXPECT_EQ(OilTotalText(in), "ml 15 di Olio totale");
    EXPECT_EQ(OilTotalText(TMixInputs{}), "ml 0 di Olio totale");
    in.Ricino = -7;
    in.Sintetico = 2;
    EXPECT_EQ(OilTotalText(in), "ml -5 di Olio totale");
}

TEST(FormatGeneral, WholeNumbersWithoutTrailingZeros) {
    EXPECT_EQ(FormatGeneral(15.0), "15");
    EXPECT_EQ(FormatGeneral(-3.0), "-3");
    EXPECT_EQ(FormatGeneral(0.5), "0.5");
    EXPECT_EQ(FormatGeneral(123456789012345.0), "123456789012345");
}
