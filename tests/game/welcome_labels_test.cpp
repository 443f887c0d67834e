// The welcome-back panel's labels and its offer: time away as hours and two-digit minutes plus
// two-digit seconds, gold cut (never rounded) to fewer decimals as it grows and in thousands with
// " K" from 100,000; the offer 0.7 × 2 × gold per second × seconds, never below 0.
#include <gtest/gtest.h>

#include "startup/MenuInicial.h"

namespace nebula {
namespace {

TEST(WelcomeLabels, TimeAway) {
    struct Case {
        int seconds;
        const char* hours;
        const char* secs;
    };
    const Case cases[] = {
        {0, "0:00", ":00"},       {59, "0:00", ":59"},       {3 * 3600 + 7 * 60 + 5, "3:07", ":05"},
        {3600, "1:00", ":00"},    {14400, "4:00", ":00"},    {14399, "3:59", ":59"},
        {-20, "0:00", ":00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(MenuInicial::TextoHoras(c.seconds), c.hours);
        EXPECT_EQ(MenuInicial::TextoSegundos(c.seconds), c.secs);
    }
}

TEST(WelcomeLabels, GoldIsCutNotRounded) {
    struct Case {
        float gold;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},           {-3, "0"},               {15.129f, "15.12"},    {99.999f, "99.99"},
        {15.1f, "15.1"},    {7, "7"},                {100, "100"},          {123.46f, "123.4"},
        {999.99f, "999.9"}, {1000, "1000"},          {15120, "15120"},      {99999.9f, "99999"},
        {100000, "100 K"},  {123456, "123 K"},       {999999, "999 K"},     {1000000, "1000 K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        EXPECT_EQ(MenuInicial::TextoOro(c.gold), c.text);
    }
}

TEST(WelcomeLabels, Offer) {
    EXPECT_EQ(MenuInicial::Recompensa(1.5f, 7200), 15120.0f);
    EXPECT_EQ(MenuInicial::TextoOro(MenuInicial::Recompensa(1.5f, 7200)), "15120");
    EXPECT_EQ(MenuInicial::Recompensa(1.5f, 0), 0.0f);
    EXPECT_EQ(MenuInicial::Recompensa(-0.5f, 7200), 0.0f);
}

}  // namespace
}  // namespace nebula
