// The typical blends: each one a mix the fields can hold, and the blend named after the EU's limit
// the strongest whole percentage of nitromethane that stays within it.
#include "TypicalBlends.h"

#include "MixCalculation.h"
#include "MixWeights.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace velimora;

namespace {

// The nitromethane's share of the batch's weight, as the report shows it, at the default densities.
double nitroByWeight(const PercentValues& percents) {
    const MixInputs inputs = capturedInputs(1000, percents);
    const MixAmounts amounts = computeAmounts(inputs, 1000.0f);
    const WeightOptions defaults;
    return batchWeight(calculationPours(inputs, amounts, defaults), 1000.0).nitroPercent;
}

} // namespace

TEST(TypicalBlends, EachFitsTheFieldsAndLeavesAlcohol) {
    ASSERT_FALSE(typicalBlends().empty());
    for (const TypicalBlend& blend : typicalBlends()) {
        SCOPED_TRACE(blend.name);
        const PercentValues& p = blend.percents;
        EXPECT_GT(blend.quantity, 0);
        EXPECT_LE(blend.quantity, kLargestQuantity);
        EXPECT_EQ(p.alcoholOil, 0);
        for (int percent : {p.castor, p.synthetic, p.nitromethane}) {
            EXPECT_GE(percent, 0);
            EXPECT_LE(percent, 99);
        }
        EXPECT_LT(p.castor + p.synthetic + p.nitromethane, 100);
    }
}

TEST(TypicalBlends, TheEuBlendIsTheStrongestWholePercentUnderTheLimit) {
    const WeightOptions defaults;
    ASSERT_EQ(defaults.maxNitroByWeight, 16);
    const TypicalBlend* eu = nullptr;
    for (const TypicalBlend& blend : typicalBlends())
        if (std::string_view(blend.name) == "UE 16 % in peso")
            eu = &blend;
    ASSERT_NE(eu, nullptr);
    EXPECT_EQ(eu->percents.castor + eu->percents.synthetic, 18);

    PercentValues stronger = eu->percents;
    ++stronger.nitromethane;
    EXPECT_FALSE(overNitroLimit(nitroByWeight(eu->percents), defaults.maxNitroByWeight))
        << nitroByWeight(eu->percents);
    EXPECT_TRUE(overNitroLimit(nitroByWeight(stronger), defaults.maxNitroByWeight))
        << nitroByWeight(stronger);
}
