// The autoplayer's strategies choose the next step from what is on offer and the gold in hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Estrategia.h"

namespace nebula::autoplay {
namespace {

// Builds a plain area step. Setting bloqueado marks a step held back by something other than gold;
// falta, the text naming what is short, keeps its default until a case sets it.
Paso Area(const std::string& n, double oro, bool bloqueado = false) {
    Paso p;
    p.tipo = Paso::Tipo::Area;
    p.nombre = n;
    p.oro = oro;
    p.bloqueado = bloqueado;
    return p;
}

// Reuses Area and then overwrites the type, so a room step differs from an area step of equal
// price only in tipo.
Paso Habitacion(const std::string& n, double oro) {
    Paso p = Area(n, oro);
    p.tipo = Paso::Tipo::MejorarHabitacion;
    return p;
}

// Expected choices are step names rather than indexes, so names within one row must differ: in the
// tie row only the name tells "b" from "c", both at 100.
struct Caso {
    const char* que;
    std::vector<Paso> pasos;
    double oro, tope;
    std::string codiciosa, habitaciones;  // the step each buys, "" to wait
};

TEST(AutoplayStrategy, EachChoosesItsStepOrWaits) {
    // The cap decides whether a dear room is worth waiting for. With 100 in hand and a cap of
    // 1000, a room at 400 makes rooms-first wait, while one at 4000 lies beyond the cap and "a" at
    // 50 is bought.
    const Caso casos[] = {
        {"nothing on offer", {}, 500, 1000, "", ""},
        {"cheapest affordable; ties go to the earlier step",
         {Area("a", 300), Area("b", 100), Area("c", 100), Habitacion("r", 200)}, 250, 1000, "b", "r"},
        {"a step short of minerals is never bought, however cheap",
         {Area("locked", 10, true), Area("b", 90)}, 100, 1000, "b", "b"},
        {"rooms first saves for a room it cannot afford yet",
         {Area("a", 50), Habitacion("r", 400)}, 100, 1000, "a", ""},
        {"a room above the gold cap cannot be saved for: the rest is bought",
         {Area("a", 50), Habitacion("r", 4000)}, 100, 1000, "a", "a"},
        {"nothing affordable: both wait", {Area("a", 500), Habitacion("r", 600)}, 100, 1000, "", ""},
    };
    const Codiciosa codiciosa;
    const Diaria diaria;
    const HabitacionesPrimero habitaciones;
    for (const Caso& c : casos) {
        // Elegir answers with an index into the steps, negative to wait; this turns it into the
        // name the table holds.
        auto nombre = [&](int i) { return i < 0 ? std::string() : c.pasos[static_cast<size_t>(i)].nombre; };
        EXPECT_EQ(nombre(codiciosa.Elegir(c.pasos, c.oro, c.tope)), c.codiciosa) << c.que;
        EXPECT_EQ(nombre(diaria.Elegir(c.pasos, c.oro, c.tope)), c.codiciosa) << c.que;  // buys like greedy
        EXPECT_EQ(nombre(habitaciones.Elegir(c.pasos, c.oro, c.tope)), c.habitaciones) << c.que;
    }
}

// The daily player's day: three or four sessions in order, apart, within the day, a short morning
// first; less play than the full day's, and both kinds of day come up.
TEST(AutoplayStrategy, TheDailyPlayerPlaysThreeOrFourShortSessions) {
    int tres = 0, cuatro = 0;
    double diaria = 0, completa = 0;
    for (int dia = 0; dia < 30; ++dia) {
        const std::vector<Sesion> d = SesionesDiarias(3, dia);
        // Fatal on purpose: front() and back() below need a list that is not empty.
        ASSERT_TRUE(d.size() == 3 || d.size() == 4) << dia;
        (d.size() == 3 ? tres : cuatro)++;
        EXPECT_LE(d.front().minutos, 12) << dia;
        for (size_t i = 0; i < d.size(); ++i) {
            EXPECT_GT(d[i].minutos, 0);
            if (i) {
                // Times are minutes of the day. A session starting at 480 and lasting 10 needs the
                // next to start after 520.
                EXPECT_GT(d[i].inicio, d[i - 1].inicio + d[i - 1].minutos + 30) << dia << " " << i;
            }
            diaria += d[i].minutos;
        }
        EXPECT_LT(d.back().inicio + d.back().minutos, 24 * 60);
        for (const Sesion& s : SesionesDelDia(3, dia)) completa += s.minutos;
    }
    EXPECT_GT(tres, 0);
    EXPECT_GT(cuatro, 0);
    // Both sums cover the same thirty days, so totals are compared and a single daily-player day
    // may still be the longer one.
    EXPECT_LT(diaria, completa);
    EXPECT_EQ(CrearEstrategia("daily")->Sesiones(3, 5).size(), SesionesDiarias(3, 5).size());
}

TEST(AutoplayStrategy, WhatAStepLacksIsNamedByItsFirstShortfall) {
    // The first entry of falta decides: "plant 1 0/2, mineral 0 1/4" gives "plants" although a
    // mineral is short too.
    const std::pair<Paso, std::string> casos[] = {
        {Area("gold alone", 100), "gold"},
        {[] { Paso p = Area("m", 100, true); p.falta = "mineral 3 40/60"; return p; }(), "minerals"},
        {[] { Paso p = Area("p", 100, true); p.falta = "plant 1 0/2, mineral 0 1/4"; return p; }(), "plants"},
        {[] { Paso p = Area("r", 100, true); p.falta = "requirement 9, mineral 2 0/5"; return p; }(), "requirement"},
    };
    for (const auto& [paso, moneda] : casos) EXPECT_EQ(Carencia(paso), moneda) << paso.nombre;
}

// Each listed name must build a strategy that reports the same name; an unknown name yields null,
// so callers must check before using the result.
TEST(AutoplayStrategy, KnownByNameOnly) {
    for (const std::string& n : NombresEstrategias()) EXPECT_EQ(CrearEstrategia(n)->Nombre(), n);
    EXPECT_EQ(CrearEstrategia("cheapest"), nullptr);
}

}  // namespace
}  // namespace nebula::autoplay
