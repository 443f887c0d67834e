// The gold counter's text and the price rounding, as tables of the rules' edge cases.
#include <gtest/gtest.h>

#include "inventory/GoldFormat.h"

namespace nebula {
namespace {

struct GoldCase {
    float gold;
    const char* shown;
};

TEST(GoldDisplay, CutsEachRangeAsTheCounterRuleSays) {
    const GoldCase cases[] = {
        {0, "0"},           {0.57f, "0.57"},     // cut on the digits the float shows, not on its binary value
        {12.5f, "12.5"},    {99.999f, "99.99"},  // cut, not rounded
        {99.99f, "99.99"},  {100, "100"},          {700, "700"},        {999.99f, "999.9"},
        {1000, "1000"},     {1234.99f, "1234"},    {99999.9f, "99999"}, {100000, "100K"},
        {123456, "123.4K"}, {999999.9f, "999.9K"}, {1000000, "1M"},     {1234567, "1.23M"},
        {1299999, "1.29M"}, {25000000, "25M"},     {-3.456f, "-3.45"},  // a development setting may go below
                                                                        // zero
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGold(c.gold), c.shown) << "gold " << c.gold;
}

struct PriceCase {
    float value;
    float rounded;
};

TEST(PriceRounding, RoundsHalvesToTheEvenNeighbour) {
    const PriceCase cases[] = {
        {62.125f, 62.12f},  // half, 2 below the tie is even
        {62.375f, 62.38f},  // half, 8 is even
        {250.25f, 250.2f}, {250.75f, 250.8f},
        {135.94f, 135.9f}, {99.996f, 100.0f},  // rounded in the below-100 range, lands on 100
        {1000.5f, 1000},   {1001.5f, 1002},
        {4034.4f, 4034},   {7.0f, 7.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(RoundPrice(c.value), c.rounded) << "value " << c.value;
}

TEST(PlainNumber, WritesUpToSevenSignificantDigitsWithoutTrailingZeros) {
    EXPECT_EQ(PlainNumber(700), "700");
    EXPECT_EQ(PlainNumber(12.5f), "12.5");
    EXPECT_EQ(PlainNumber(6.6f), "6.6");
    EXPECT_EQ(PlainNumber(1234567), "1234567");
}

}  // namespace
}  // namespace nebula
