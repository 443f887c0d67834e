// The hotel's books over a long seeded run: a complete hotel (or an unbuilt one that buys upgrades as
// gold comes in) earns for hours of game time at a large time step, then its ships are stopped and it
// drains. Afterwards every guest that came has left, every free list holds its total again, parking and
// air are back at their maximum, no guest stood in one state beyond a bound derived from the longest
// stay, the guest pools made no more pieces than were ever in use at once, and the gold gained equals the
// payments the books count from the guests' own progress, apart from the gold counter.
//
// CI runs a short version. The long one: NEBULA_HORAS_LIBRO=24 build/tests/test_game --gtest_filter='Libro*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "areas/AreaMejorable.h"
#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "core/Reflect.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "rewards/GestorADS.h"
#include "platform/Log.h"
#include "autoplay/Libro.h"
#include "driver/HotelCompleto.h"

namespace nebula {
namespace {

constexpr double kPaso = 0.5;        // seconds of game time per frame: a large step
constexpr double kHorasCortas = 1;

double Horas() {
    const char* h = std::getenv("NEBULA_HORAS_LIBRO");
    return h ? std::max(0.01, std::atof(h)) : kHorasCortas;
}

using libro::Cuentas;
using libro::Libro;
using libro::Totales;

double Leer(const std::string& path) { return ReadPath(path).AsDouble(); }

Totales Vaciar(test::PartidaHeadless& p, Cuentas& c, double cota, const std::function<void()>& paso) {
    return libro::Vaciar(c, cota, kPaso, paso, [&p] {
        p.app.Quit();
        p.app.Launch();
        test::HastaEscenaJuego(p.hp, p.app, p.dt);
        for (int i = 0; i < 3; ++i) p.app.Step(p.dt);
    });
}

void ComprobarLibro(const Cuentas& c, const Totales& total, const Libro& registro, double ganado, double cota, double horas) {
    EXPECT_GT(c.aparecidos, 0);
    for (const std::string& fallo : libro::Comprobar(c, total, registro, ganado, cota)) ADD_FAILURE() << fallo;
    std::printf("[books] %.1f game hours: %d guests, %d with nowhere to wait, gold %.0f, longest in one state %.0f s "
                "(bound %.0f s: %s)\n",
                horas, c.aparecidos, c.sinSitio, ganado, registro.maxEnEstado, cota, registro.peorEstado.c_str());
}

TEST(LibroDelHotel, UnHotelCompletoCuadraTrasHorasDeHuespedes) {
    Log::SetEcho(false);
    test::PartidaHeadless p(20260310, true, kPaso);
    ASSERT_TRUE(test::HotelCompleto());
    // A multiplier other than the usual 2, so that a payment that doubles on its own does not balance.
    ASSERT_EQ(GestorADS::Inst->x2, 2);
    GestorADS::Inst->x2 = 3;
    const Totales total = libro::Tomar();
    ASSERT_EQ(GestorNave::Inst->Aterrizajes, 0);
    const double cota = libro::Cota();
    Libro registro;
    Inventario& inv = *Inventario::Inst;
    double ganado = 0;
    // The gold goes to the books each frame, so the cap is never in reach.
    auto paso = [&] {
        inv.Dinero = 0;
        p.Paso();
        ganado += inv.Dinero;
        registro.Observar(p.app.engine().time.time);
    };
    const int frames = static_cast<int>(Horas() * 3600 / kPaso);
    for (int f = 0; f < frames; ++f) paso();
    Cuentas c;
    const Totales fresco = Vaciar(p, c, cota, paso);
    EXPECT_EQ(fresco.listas, total.listas) << "a fresh load builds the lists the hotel started with";
    ComprobarLibro(c, fresco, registro, ganado, cota, Horas());
}

// The early game: every room open, the restaurant and the spa still closed, the reception at level 0 and
// ships every 5–10 s. Room guests often end their first stay with no table, spa spot or lobby spot free.
TEST(LibroDelHotel, UnHotelTempranoConNavesSeguidasCuadra) {
    Log::SetEcho(false);
    for (const uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        test::PartidaHeadless p(seed, &test::GuardarHotelTemprano, kPaso);
        ASSERT_EQ(GestorHabitaciones::Inst->HabitacionLibre.size(), 8u);
        ASSERT_EQ(Leer("Restaurante.PosicionesDisponibles.Count"), 0);
        ASSERT_EQ(Leer("Spa.PosicionesDisponibles.Count"), 0);
        GestorNave::Inst->TiempoSpawn = {5, 10};
        Libro registro;
        Inventario& inv = *Inventario::Inst;
        double ganado = 0;
        auto paso = [&] {
            inv.Dinero = 0;
            p.Paso();
            ganado += inv.Dinero;
            registro.Observar(p.app.engine().time.time);
        };
        const int frames = static_cast<int>(Horas() * 3600 / kPaso);
        for (int f = 0; f < frames; ++f) paso();
        const double cota = libro::Cota();
        Cuentas c;
        const Totales fresco = Vaciar(p, c, cota, paso);
        ComprobarLibro(c, fresco, registro, ganado, cota, Horas());
    }
}

// A player who buys every upgrade it can afford, every half minute of game time; minerals and plants are
// given in plenty so that gold is what holds it back. Returns the gold spent.
double Comprar(Inventario& inv) {
    double gastado = 0;
    auto pagar = [&](auto&& compra) {
        const double antes = inv.Dinero;
        compra();
        gastado += std::max(0.0, antes - inv.Dinero);
    };
    for (Habitacion* h : GestorHabitaciones::Inst->ListaHabitaciones) {
        pagar([h] { h->Restaurar(); });
        pagar([h] { h->MejorarHabitacion(); });
    }
    for (AreaMejorable* a : AreaMejorable::Todas())
        for (size_t i = 0; i < a->areas.size(); ++i)
            if (a != GeneradorAire::Inst) pagar([a, i] { a->MejorarArea(static_cast<int>(i)); });
    GeneradorAire& aire = *GeneradorAire::Inst;
    pagar([&] { aire.AnadirGen(); });
    for (int g = 0; g < GeneradorAire::kGeneradores; ++g) pagar([&] { aire.Mejora(g); });
    return gastado;
}

TEST(LibroDelHotel, UnHotelSinConstruirQueCompraMejorasCuadra) {
    Log::SetEcho(false);
    test::PartidaHeadless p(20260311, false, kPaso);
    // Past the opening dialogue, so that ships come on their own.
    p.hp.store->SetInt(keys::kPrimero, 1);
    p.app.Quit();
    p.app.Launch();
    test::HastaEscenaJuego(p.hp, p.app, p.dt);
    Inventario& inv = *Inventario::Inst;
    for (int& m : inv.Minerales) m = 1000000;
    for (int& pl : inv.Plantas) pl = 1000000;
    Libro registro;
    const double oro0 = inv.Dinero;
    double gastado = 0;
    auto paso = [&] {
        p.Paso();
        registro.Observar(p.app.engine().time.time);
    };
    const int frames = static_cast<int>(Horas() * 3600 / kPaso);
    const int cada = static_cast<int>(30 / kPaso);
    for (int f = 0; f < frames; ++f) {
        paso();
        if (f % cada == 0) gastado += Comprar(inv);
    }
    ASSERT_LT(inv.Dinero, 0.99 * Leer("Oficina.MaxMoney")) << "the gold cap was in reach";
    // The hotel only grew: its final size bounds every wait.
    const double cota = libro::Cota();
    Cuentas c;
    const Totales fresco = Vaciar(p, c, cota, paso);
    // The reloaded gold is the last that was saved.
    ComprobarLibro(c, fresco, registro, Inventario::Inst->Dinero - oro0 + gastado, cota, Horas());
    EXPECT_GT(GestorNave::Inst->NivelActual, 0) << "nothing was bought";
}

}  // namespace
}  // namespace nebula
