// The upgrade-price equation: weight series, the gold of a table split into rising instalments,
// the minerals by rung, the room price lists, the budgets and the fixed corrections.
#include <gtest/gtest.h>

#include <numeric>

#include "areas/Almacen.h"
#include "areas/DineroMejorar.h"
#include "areas/Habitacion.h"
#include "areas/Naves.h"
#include "areas/Recibidor.h"

namespace nebula {
namespace {

// The rungs start without prices; their number matters, because it decides how a budget is shared
// out and how fast the minerals rise.
AreaMejora Tabla(size_t rungs) {
    AreaMejora t;
    t.nombreArea = "prueba";
    t.mejoras.resize(rungs);
    return t;
}

// Each pair is a mineral index and an amount. The size check stops this helper before it indexes a
// short list, but the calling test carries on.
void ExpectMinerals(const Mejora& m, Vec2 first, Vec2 second) {
    ASSERT_EQ(m.Mineral.size(), 2u);
    EXPECT_EQ(m.Mineral[0].x, first.x);
    EXPECT_EQ(m.Mineral[0].y, first.y);
    EXPECT_EQ(m.Mineral[1].x, second.x);
    EXPECT_EQ(m.Mineral[1].y, second.y);
}

TEST(PriceEquation, WeightSeriesStartAsPublished) {
    const DineroMejorar d;
    const struct {
        // A reference into d, so d has to outlive the table of cases.
        const std::vector<float>& series;
        std::vector<float> first;
    } cases[] = {
        {d.ResultadoEcSpa, {2.236f, 4.243f, 6.245f, 8.246f}},
        {d.ResultadoEcuacion, {13.16f, 74.22f, 204.51f, 419.81f, 733.37f, 1156.84f}},
        {d.ResultadoEcHab, {4.123f, 16.062f, 36.042f, 64.031f, 100.025f, 144.021f, 196.018f}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.series.size(), 15u);
        // Only the listed beginning of each 15-entry series is compared, with a tolerance that
        // covers the rounding of the listed decimals.
        for (size_t k = 0; k < c.first.size(); ++k) EXPECT_NEAR(c.series[k], c.first[k], 0.006f) << "entry " << k;
    }
}

// Each rung gets the budget times its weight over the sum of the weights in use. The first six
// general weights add up to 2601.91, so rung 4 gets 140000 × 733.37 / 2601.91 ≈ 39460.
TEST(PriceEquation, SixRungGeneralTableMatchesTheWorkedExample) {
    DineroMejorar d;
    AreaMejora t = Tabla(6);
    d.PonerTabla(t, 140000, false);

    const float resultado[] = {707.9f, 3993.8f, 11004.0f, 22588.4f, 39460.1f, 62245.8f};
    ASSERT_EQ(d.Resultado.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_NEAR(d.Resultado[i], resultado[i], 0.06f) << "rung " << i;
    EXPECT_NEAR(std::accumulate(d.Resultado.begin(), d.Resultado.end(), 0.0f), 140000.0f, 0.5f);

    // The 707.9 of rung 0 over five payments averages 141.6. The payments rise by 2% of that
    // average, from 135.9 to 147.2, and the last of them is Oro.
    EXPECT_EQ(t.mejoras[0].OroFases, (std::vector<float>{135.9f, 138.8f, 141.6f, 144.4f}));
    EXPECT_EQ(t.mejoras[0].Oro, 147.2f);
    ExpectMinerals(t.mejoras[0], {0, 10}, {1, 4});

    EXPECT_EQ(t.mejoras[1].OroFases, (std::vector<float>{625.7f, 639.0f, 652.3f, 665.6f, 678.9f}));
    EXPECT_EQ(t.mejoras[1].Oro, 692.3f);
    // Rung i uses minerals 2i and 2i + 1. Their amounts climb from 10 to 60 and from 4 to 20 in
    // four steps here, so rung 1 takes 10 + 50 / 4 = 22.5, cut to 22, and 4 + 16 / 4 = 8.
    ExpectMinerals(t.mejoras[1], {2, 22}, {3, 8});

    const Mejora& r4 = t.mejoras[4];
    ASSERT_EQ(r4.OroFases.size(), 8u);
    EXPECT_EQ(r4.OroFases.front(), 4034.0f);
    EXPECT_EQ(r4.OroFases.back(), 4648.0f);
    // The average of nine payments is 39460.1 / 9 ≈ 4384.5, and 1.08 times that is 4735.2; the
    // price is rounded to 4735, which is why an exact comparison holds.
    EXPECT_EQ(r4.Oro, 4735.0f);
    ExpectMinerals(r4, {8, 60}, {9, 20});

    // Every rung, the never-bought top included, has i + 4 instalments and takes no plants.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(t.mejoras[i].OroFases.size(), i + 4);
        EXPECT_TRUE(t.mejoras[i].Vegetales.empty());
    }
}

TEST(PriceEquation, SpaTablesDivideTheMineralRangeByOneRungMore) {
    DineroMejorar d;
    AreaMejora t = Tabla(5);  // a = N − 1 = 4
    // Set beforehand to show that pricing a table clears the plants a rung already had.
    t.mejoras[2].Vegetales = {Vec2{1, 3}};
    d.PonerTabla(t, 70000, true);
    ExpectMinerals(t.mejoras[0], {0, 10}, {1, 4});
    // Halfway up the four steps: 10 + 50 × 2 / 4 = 35 and 4 + 16 × 2 / 4 = 12.
    ExpectMinerals(t.mejoras[2], {4, 35}, {5, 12});
    ExpectMinerals(t.mejoras[4], {8, 60}, {9, 20});
    EXPECT_TRUE(t.mejoras[2].Vegetales.empty());
    EXPECT_NEAR(std::accumulate(d.Resultado.begin(), d.Resultado.end(), 0.0f), 70000.0f, 0.5f);
}

TEST(PriceEquation, RoomPricesByRegistryPosition) {
    const DineroMejorar d;
    Habitacion h;
    d.PonerHab(h, 0);
    // The seven room weights add up to 560.322. A budget of 950 gives the first price as 950 ×
    // 4.123 / 560.322 ≈ 6.99.
    EXPECT_EQ(h.PreciosMejora, (std::vector<float>{6.99f, 27.23f, 61.11f, 108.6f, 169.6f, 244.2f, 332.3f}));
    // Later positions scale the same weights by their budget; beyond position 6 the budget stays.
    Habitacion six, eight;
    d.PonerHab(six, 6);
    d.PonerHab(eight, 8);
    EXPECT_NEAR(six.PreciosMejora[6], 43950.0f * 196.018f / 560.322f, 1.0f);
    EXPECT_NEAR(eight.PreciosMejora[6], 55950.0f * 196.018f / 560.322f, 1.0f);
}

// The element counts as well as the area: Recibidor has 140000 for element 0 but only 23333 for
// element 1.
TEST(PriceEquation, BudgetsOfTheAreas) {
    const DineroMejorar d;
    const struct {
        const char* area;
        int e;
        float budget;
    } cases[] = {
        {"Recibidor", 0, 140000},     {"Recibidor", 1, 23333},      {"Recibidor", 2, 23217},
        {"Recibidor", 3, 31111},      {"Recibidor", 4, 140000},     {"Jardin", 2, 140000},
        {"Oficina", 0, 141625.4f},    {"Oficina", 1, 139365.8f},    {"Almacen", 0, 140582.4f},
        {"Naves", 0, 138458.6f},      {"Naves", 1, 141392.4f},      {"Naves", 2, 140000},
        {"Spa", 0, 68915},            {"Spa", 2, 70879.2f},         {"Spa", 1, 70000},
        {"Restaurante", 3, 143557.7f}, {"Lavanderia", 1, 137835.6f}, {"Invernadero", 2, 138256.4f},
    };
    for (const auto& c : cases) EXPECT_NEAR(d.Presupuesto(c.area, c.e), c.budget, 0.05f) << c.area << " " << c.e;
}

TEST(PriceEquation, AirGeneratorsArePricedOnTheRoomSeriesAndKeepTheirMinerals) {
    DineroMejorar d;
    AreaMejora t = Tabla(5);
    t.mejoras[1].Mineral = {Vec2{3, 7}};
    d.PonerGen(t, 0);
    // Five rungs use only the first five room weights, which add up to 220.283; rung 1 therefore
    // gets 4000 × 16.062 / 220.283 ≈ 291.7.
    const float sum = 4.123f + 16.062f + 36.042f + 64.031f + 100.025f;
    EXPECT_NEAR(d.Resultado[1], 4000.0f * 16.062f / sum, 0.05f);
    ASSERT_EQ(t.mejoras[1].Mineral.size(), 1u);
    EXPECT_EQ(t.mejoras[1].Mineral[0].y, 7);
    // The second call must replace Resultado: if it added to the earlier 4000, the total would not
    // be 42200.
    d.PonerGen(t, 7);
    EXPECT_NEAR(std::accumulate(d.Resultado.begin(), d.Resultado.end(), 0.0f), 42200.0f, 0.1f);
}

TEST(PriceEquation, FixedCorrectionsAreAppliedLast) {
    Recibidor rec;
    Almacen alm;
    Naves nav;
    rec.areas.assign(5, Tabla(6));
    alm.areas.assign(1, Tabla(7));
    nav.areas.assign(3, Tabla(6));
    DineroMejorar d;
    // Calcular takes no arguments, so the areas must exist and hold their tables before this call.
    d.Calcular();
    ExpectMinerals(rec.areas[3].mejoras[1], {2, 22}, {3, 8});  // the pair's indexes only
    // The general rule gives rung 2 of a six-rung table 35 and 12, as element 2 still shows below;
    // the correction raises them to 45 and 16.
    ExpectMinerals(rec.areas[3].mejoras[2], {4, 45}, {5, 16});
    ExpectMinerals(rec.areas[2].mejoras[2], {4, 35}, {5, 12});  // other elements untouched
    // Without the correction, rung 5 of seven would take 60 and 20 of minerals 10 and 11.
    ExpectMinerals(alm.areas[0].mejoras[5], {8, 55}, {9, 20});
    // Here the amounts are the general ones and only the indexes move, from 4 and 5 to 2 and 3.
    ExpectMinerals(nav.areas[0].mejoras[2], {2, 35}, {3, 12});
    ExpectMinerals(nav.areas[0].mejoras[3], {4, 55}, {5, 11});
    // The reception's element 1 is priced from its own budget.
    EXPECT_NEAR(rec.areas[1].mejoras[0].Oro, 23333.0f / 140000.0f * 147.2f, 0.2f);
}

}  // namespace
}  // namespace nebula
