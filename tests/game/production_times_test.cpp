#include <gtest/gtest.h>

#include "production/Tiempos.h"

namespace nebula {
namespace {

// From one hour up the label is hours:minutes, below that minutes:seconds, so 3725 s gives 1:02
// and 125 s gives 2:05. Negative waits show as 0:00.
TEST(ProductionTimes, CountdownLabels) {
    const struct {
        int s;
        const char* label;
        const char* cofre;
    } cases[] = {
        {3725, "1:02", "1:02"},   {125, "2:05", "2:05"}, {59, "0:59", "0:59"}, {0, "0:00", "0:00"},
        {-5, "0:00", "0:00"},     {3600, "1:00", "1:00"}, {3599, "59:59", "59:59"},
        // A day and a bit: days are not shown; the chest form looks at the hours component only.
        {86400 + 3661, "1:01", "1:01"}, {86400 + 61, "0:01", "1:01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tiempos::Etiqueta(c.s), c.label) << c.s;
        EXPECT_EQ(tiempos::EtiquetaCofre(c.s), c.cofre) << c.s;
    }
}

TEST(ProductionTimes, GemsForTheRestOfAWait) {
    const struct {
        int s, gemas;
    } cases[] = {{121, 2}, {120, 1}, {1, 1}, {0, 0}, {-30, 0}, {240, 2}, {241, 3},
                 // Rounding up the longest wait an int holds must not carry past the top.
                 {2147483647, 17895698}};
    for (const auto& c : cases) EXPECT_EQ(tiempos::GemasPara(c.s, 120), c.gemas) << c.s;
}

TEST(ProductionTimes, WholeSecondsCutTheFractionOff) {
    const DateTime t0 = *DateTime::ParseSaveText("10/03/2026 09:30:00");
    EXPECT_EQ(tiempos::SegundosEntre(t0 + TimeSpan::Seconds(1.999), t0), 1);
    // The cut goes towards zero: -1.5 s gives -1, where rounding down would give -2.
    EXPECT_EQ(tiempos::SegundosEntre(t0 - TimeSpan::Seconds(1.5), t0), -1);
    EXPECT_EQ(tiempos::SegundosEntre(t0 + TimeSpan::Minutes(10), t0), 600);
}

// Saved dates may lie centuries from now; what is left of a timer stays within 0 … its time.
TEST(ProductionTimes, SpansBetweenFarDatesAndWhatATimerHasLeft) {
    const DateTime now = *DateTime::ParseSaveText("10/04/2026 10:00:00");
    auto at = [](const char* text) { return *DateTime::ParseSaveText(text); };
    EXPECT_EQ(tiempos::SegundosEntre(now, at("01/01/1900 00:00:00")), 3984804000);
    EXPECT_EQ(tiempos::SegundosEntre(at("01/01/1900 00:00:00"), now), -3984804000);
    const struct {
        const char* desde;
        int total, left;
    } cases[] = {
        {"01/01/1900 00:00:00", 30, 0},       {"01/01/0001 00:00:00", 300, 0},
        {"01/01/2100 00:00:00", 100, 100},    {"31/12/9999 23:59:59", 300, 300},
        {"10/04/2026 09:58:20", 300, 200},    {"10/04/2026 10:00:50", 300, 300},
        {"10/04/2026 09:55:00", 300, 0},      {"10/04/2026 09:00:00", 5400, 1800},
        {"10/04/2026 09:00:00", 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(tiempos::Restante(c.total, now, at(c.desde)), c.left) << c.desde << " " << c.total;
}

TEST(ProductionTimes, SavedTypeAndDateTexts) {
    const DateTime t0 = *DateTime::ParseSaveText("10/03/2026 09:30:00");
    const std::string saved = tiempos::EscribirTipoFecha(3, t0);
    EXPECT_EQ(saved, "3-10/03/2026 09:30:00");
    const auto back = tiempos::LeerTipoFecha(saved);
    // Stops here on an empty result, which the next lines would otherwise dereference.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tipo, 3);
    EXPECT_EQ(back->fecha, t0);
    // Anything that does not split into exactly a whole number and a date reads as nothing.
    for (const char* bad : {"", "3", "x-10/03/2026 09:30:00", "3-", "-1-10/03/2026 09:30:00", "3-31/02/2026 09:30:00",
                            "3-10/03/2026 09:30:00-1", "3.5-10/03/2026 09:30:00"})
        EXPECT_FALSE(tiempos::LeerTipoFecha(bad)) << bad;
}

}  // namespace
}  // namespace nebula
