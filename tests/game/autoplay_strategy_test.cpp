// The autoplayer's strategies choose the next step from what is on offer and the gold in hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Estrategia.h"

namespace nebula::autoplay {
namespace {

// A step marked bloqueado lacks minerals, so its gold price alone does not make it affordable.
Paso Area(const std::string& n, double oro, bool bloqueado = false) {
    Paso p;
    p.tipo = Paso::Tipo::Area;
    p.nombre = n;
    p.oro = oro;
    p.bloqueado = bloqueado;
    return p;
}

// Differs from an area step only in tipo, which is what lets HabitacionesPrimero prefer it.
Paso Habitacion(const std::string& n, double oro) {
    Paso p = Area(n, oro);
    p.tipo = Paso::Tipo::MejorarHabitacion;
    return p;
}

struct Caso {
    const char* que;
    std::vector<Paso> pasos;
    // The gold in hand and the most that can be held; a price above tope can never be reached by
    // waiting.
    double oro, tope;
    std::string codiciosa, habitaciones;  // the step each buys, "" to wait
};

TEST(AutoplayStrategy, EachChoosesItsStepOrWaits) {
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
    // With 250 gold, the step at 300 drops out and b and c tie at 100, so the earlier b wins.
    const Codiciosa codiciosa;
    // With 100 gold and a cap of 1000, a room at 400 is worth waiting for, while one at 4000 is
    // not, so the area at 50 is bought.
    const HabitacionesPrimero habitaciones;
    for (const Caso& c : casos) {
        // Elegir returns an index into pasos, or a negative number to wait, which becomes the
        // empty name used in the table.
        auto nombre = [&](int i) { return i < 0 ? std::string() : c.pasos[static_cast<size_t>(i)].nombre; };
        EXPECT_EQ(nombre(codiciosa.Elegir(c.pasos, c.oro, c.tope)), c.codiciosa) << c.que;
        EXPECT_EQ(nombre(habitaciones.Elegir(c.pasos, c.oro, c.tope)), c.habitaciones) << c.que;
    }
}

// Every listed name must create a strategy that reports the same name; an unknown one gives
// nullptr, not a default.
TEST(AutoplayStrategy, KnownByNameOnly) {
    for (const std::string& n : NombresEstrategias()) EXPECT_EQ(CrearEstrategia(n)->Nombre(), n);
    EXPECT_EQ(CrearEstrategia("cheapest"), nullptr);
}

}  // namespace
}  // namespace nebula::autoplay
