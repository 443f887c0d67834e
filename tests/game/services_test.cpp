// The restaurant's and the spa's upgrade sides (repair, levels one rung down, seats, spots and pool
// places by level, spa prices), the cooks' order, the dishes' pools, the reception line and the
// progress bars, on the game scene built from the real data.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/MenuArea.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "core/SavedGame.h"
#include "guests/Cobro.h"
#include "guests/GestorMostrador.h"
#include "guests/GestorNave.h"
#include "guests/GestorSliders.h"
#include "guests/NPC.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "tests/game/inventory_fixture.h"

namespace nebula {
namespace {

using testing::InventoryScene;
using testing::RealData;

// Drives the restaurant, spa, reception line and progress bars through the real scene and checks
// what they leave in their lists, in the money and in the saved levels. A test usually writes
// saved levels, launches an InventoryScene, calls an area through its Inst pointer and runs frames
// until the timed work is done. Levels must be saved before the launch to be read by the areas.
// Expected prices and times come from the loaded data tables where possible, so retuning those
// tables does not break the checks.
constexpr double kFrame = 1.0 / 60;

// Entry i is saved under the area's key for upgrade i. The tests call this between making the
// scene and launching it.
void Niveles(const char* area, std::vector<int> levels) {
    for (size_t i = 0; i < levels.size(); ++i) SavedGame::SetInt(keys::AreaLevel(area, static_cast<int>(i)), levels[i]);
}

// Steps the engine in fixed frames until the summed time reaches the wanted seconds, so 2 seconds
// take about 120 frames. Callers add 0.1 where an event is due exactly at the end, so that
// rounding to whole frames cannot leave it one frame short.
void Correr(InventoryScene& s, double segundos) {
    for (double t = 0; t < segundos; t += kFrame) s.engine.Step(kFrame);
}

// Enough of everything for any final payment, with its instalments already paid.
void PagoFinalListo(AreaMejorable& a, int i) {
    Inventario& inv = *Inventario::Inst;
    inv.Dinero = 1e7f;
    for (int& m : inv.Minerales) m = 100000;
    for (int& p : inv.Plantas) p = 100000;
    // At the top level RungActual gives null and there is nothing to set. Otherwise the instalment
    // count becomes the number of phases, which leaves only the final payment.
    if (Mejora* m = a.RungActual(i)) a.Lvl[static_cast<size_t>(i)] = static_cast<int>(m->OroFases.size());
}

// Raises the area one level per pass and fills the stocks again each time, as a payment spends
// them. The target must not exceed the area's top level, because the loop ends only when the level
// is reached. A level already reached changes nothing.
void SubirA(AreaMejorable& a, int i, int nivel) {
    while (a.NivelAreas[static_cast<size_t>(i)] < nivel) {
        PagoFinalListo(a, i);
        a.MejorarArea(i);
    }
}

// Takes the list by value, so sorting leaves the scene's own list as it was. It is used where the
// contents matter and the order does not.
std::vector<int> Ordenada(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A guest object of the kind the elevator makes: tagged, walking, touching.
NPC* Huesped(InventoryScene& s, const std::string& name) {
    // The object belongs to the scene's engine, so the returned pointer must not be used after the
    // scene is gone. The caller still has to set Estado and the target.
    GameObject* o = s.engine.CreateObject(name);
    o->tag = NPC::kTag;
    o->AddComponent<NavAgent>();
    o->AddComponent<SphereCollider>()->radius = 0.3f;
    return o->AddComponent<NPC>();
}

// ---------------------------------------------------------------- repair

TEST(Restaurante, SinClavesEstaFueraDeServicioYSeReparaConElPrecioJusto) {
    InventoryScene s;
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    EXPECT_EQ(r.NivelAreas, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(r.PosicionesDisponibles.empty());
    EXPECT_TRUE(r.ObjetosReparar->activeSelf());

    Inventario& inv = *Inventario::Inst;
    // One coin short of the price, so the repair must be refused with a sound and no change of
    // level.
    inv.Dinero = static_cast<float>(r.PrecioReparar) - 1;
    // This result is dropped on purpose: it clears the sounds played so far, so that the next call
    // reports only what the repair plays.
    s.Sounds();
    r.Reparar();
    EXPECT_EQ(s.Sounds(), std::vector<int>{6});
    EXPECT_EQ(r.NivelAreas, (std::vector<int>{0, 0, 0, 0}));

    // Taken before the repair, since the hotel level is compared by its rise: four areas going
    // from 0 to 1 add 4.
    const int nivelHotel = GestorNave::Inst->NivelActual;
    inv.Dinero = static_cast<float>(r.PrecioReparar);
    r.Reparar();
    EXPECT_EQ(r.NivelAreas, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(SavedGame::GetInt(keys::AreaLevel("Restaurante", 3)), 1);
    EXPECT_EQ(inv.Dinero, 0);
    EXPECT_EQ(r.PosicionesDisponibles, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.CocinerosDisponibles, std::vector<int>{0});
    // Level 1 reads entry 0 of the tables, here and for the cooking time.
    EXPECT_EQ(r.DineroComida, RealData().services.Restaurante.DinerosLvl[0]);
    EXPECT_EQ(r.Tiempos[1], RealData().services.Restaurante.TiempoCocinando[0]);
    EXPECT_EQ(GestorNave::Inst->NivelActual, nivelHotel + 4);
    EXPECT_EQ(GestorNave::Inst->NivelRest, 4);
    EXPECT_FALSE(r.ObjetosReparar->activeSelf());
    EXPECT_EQ(r.PlatosLibres(1), 5);
    // A second repair does nothing.
    inv.Dinero = 1000;
    r.Reparar();
    EXPECT_EQ(inv.Dinero, 1000);
}

TEST(Spa, LaReparacionAbreLosPuestosDelNivelUno) {
    InventoryScene s;
    s.Launch();
    Spa& spa = *Spa::Inst;
    EXPECT_FALSE(spa.Barman->activeSelf());
    Inventario::Inst->Dinero = static_cast<float>(spa.PrecioReparar);
    spa.Reparar();
    EXPECT_EQ(spa.NivelAreas, (std::vector<int>{1, 1, 1, 1}));
    // Five spots open, and 11 is the one that stands for the pool. The pool keeps its own list of
    // places, which holds just place 0 at level 1.
    EXPECT_EQ(Ordenada(spa.PosicionesDisponibles), (std::vector<int>{0, 3, 4, 8, 11}));
    EXPECT_EQ(spa.PosicionesDisponiblesPis, std::vector<int>{0});
    EXPECT_EQ(spa.PosTotales, 5);
    EXPECT_EQ(Inventario::Inst->Dinero, 0);
    EXPECT_TRUE(spa.Barman->activeSelf());
    EXPECT_TRUE(static_cast<bool>(spa.Burbujas));
    EXPECT_EQ(GestorNave::Inst->NivelSpa, 4);
}

// The dining room decides whether the restaurant is in service; in a repaired one a saved 0 reads as 1.
TEST(Restaurante, UnGuardadoMezcladoSeLeeComoElEstadoCoherenteMasCercano) {
    struct Caso {
        std::vector<int> guardado, leido;
        size_t asientos;
    } casos[] = {{{0, 3, 2, 1}, {0, 3, 2, 1}, 0}, {{2, 0, 3, 0}, {2, 1, 3, 1}, 4}};
    // In the first case the dining room is 0, so the other levels are kept as read but no seat or
    // cook becomes available. In the second it is 2, so the two zeros read as 1 and four seats
    // open.
    for (const Caso& c : casos) {
        InventoryScene s;
        Niveles("Restaurante", c.guardado);
        s.Launch();
        const Restaurante& r = *Restaurante::Inst;
        EXPECT_EQ(r.NivelAreas, c.leido);
        EXPECT_EQ(r.PosicionesDisponibles.size(), c.asientos);
        EXPECT_EQ(r.CocinerosDisponibles.size(), c.asientos ? 1u : 0u);
        // The correction exists only in the component. In the second case the area holds 1 while
        // the saved value is still 0.
        EXPECT_EQ(SavedGame::GetInt(keys::AreaLevel("Restaurante", 1)), c.guardado[1]) << "the store keeps its value";
    }
}

// ---------------------------------------------------------------- levels one rung down

TEST(Restaurante, ElNivelLSePagaYSeMuestraConElPeldanoLMenosUno) {
    InventoryScene s;
    // Only the kitchen stands above level 1. Its level 3 must lead to rung index 2 for the model
    // and the price, while the menu row still prints 3.
    Niveles("Restaurante", {1, 1, 3, 1});
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    auto& cocina = r.areas[Restaurante::kCocina].mejoras;
    EXPECT_EQ(r.RungActual(Restaurante::kCocina), &cocina[2]);
    EXPECT_TRUE(cocina[2].ObjetoMejora->activeSelf());
    EXPECT_FALSE(cocina[3].ObjetoMejora->activeSelf());
    EXPECT_EQ(r.NivelMaximo(Restaurante::kCocina), static_cast<int>(cocina.size()));

    r.ActualizarMenu();
    const BotonDesplegable& fila = MenuArea::Inst->Botones[Restaurante::kCocina];
    EXPECT_EQ(fila.Nivel->text, "3");
    // No instalment has been paid yet, so the row shows the first phase of the rung.
    EXPECT_EQ(fila.PrecioEtapa->text, PlainNumber(cocina[2].OroFases[0]));

    // The top level is mejoras.Length: it shows the last rung's model and has no row.
    SubirA(r, Restaurante::kCocina, static_cast<int>(cocina.size()));
    EXPECT_TRUE(cocina.back().ObjetoMejora->activeSelf());
    EXPECT_EQ(r.RungActual(Restaurante::kCocina), nullptr);
    EXPECT_FALSE(fila.Objeto->activeSelf());
    // The top level equals the number of rungs, so one rung down is the last entry of the time
    // table.
    EXPECT_EQ(r.Tiempos[1], RealData().services.Restaurante.TiempoCocinando.back());
}

TEST(Restaurante, ElComedorDeCuatroACincoAnadeLosAsientosOchoAOnce) {
    InventoryScene s;
    // Dining level 4 gives eight seats, 0 to 7. Going to 5 must add 8 to 11 without losing the
    // earlier ones, and seat 12 marks the limit by staying hidden.
    Niveles("Restaurante", {4, 1, 1, 1});
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    EXPECT_EQ(r.PosicionesDisponibles.size(), 8u);
    const int nivelRest = GestorNave::Inst->NivelRest;
    SubirA(r, Restaurante::kComedor, 5);
    EXPECT_EQ(Ordenada(r.PosicionesDisponibles), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(r.Asientos[11]->activeSelf());
    EXPECT_FALSE(r.Asientos[12]->activeSelf());
    EXPECT_EQ(GestorNave::Inst->NivelRest, nivelRest + 1);
}

TEST(Restaurante, LosCocinerosContratadosSiguenALaVista) {
    InventoryScene s;
    Niveles("Restaurante", {1, 1, 1, 2});
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    SubirA(r, Restaurante::kCocineros, 3);
    auto& cocineros = r.areas[Restaurante::kCocineros].mejoras;
    // Hired cooks add up: at level 3 the models 0, 1 and 2 are all in view, and the later ones
    // stay hidden.
    for (size_t k = 0; k < cocineros.size(); ++k) EXPECT_EQ(cocineros[k].ObjetoMejora->activeSelf(), k < 3) << k;
    EXPECT_EQ(Ordenada(r.CocinerosDisponibles), (std::vector<int>{0, 1, 2}));
}

TEST(Spa, LosPreciosSonSeisVecesLaTablaPorGruposDeNivel) {
    // Services 0–2: level 1 → entry 0, 2–3 → 1, 4–5 → 2, 6 → 3; the pool by its level − 1.
    const struct {
        int nivel, entrada, entradaPiscina;
    } casos[] = {{1, 0, 0}, {2, 1, 1}, {3, 1, 2}, {4, 2, 3}, {5, 2, 4}, {6, 3, 4}};
    const auto& tablas = RealData().services.Spa.PrecioMejora;
    for (const auto& c : casos) {
        InventoryScene s;
        // The pool is saved at 5 at most, which is why the last case expects pool entry 4 while
        // the other services are at level 6.
        Niveles("Spa", {c.nivel, c.nivel, c.nivel, std::min(c.nivel, 5)});
        s.Launch();
        const Spa& spa = *Spa::Inst;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(spa.Precio[i], 6 * tablas[i][static_cast<size_t>(c.entrada)]) << "level " << c.nivel << " service " << i;
        EXPECT_EQ(spa.Precio[3], 6 * tablas[3][static_cast<size_t>(c.entradaPiscina)]) << "pool level " << c.nivel;
        // A new scene is launched for each case from the same loaded data. If the factor were
        // applied to an already scaled table, the second launch would show 36 times the entry.
        EXPECT_EQ(spa.PrecioMejora[0].Precio[0], 6 * tablas[0][0]) << "the tables are scaled once";
    }
}

TEST(Spa, CadaNivelAnadeSusPuestosYPlazas) {
    InventoryScene s;
    Niveles("Spa", {2, 2, 2, 3});
    s.Launch();
    Spa& spa = *Spa::Inst;
    EXPECT_EQ(spa.PosTotales, 7);  // spots 0, 3, 4, 8 and three pool places
    EXPECT_EQ(std::count(spa.PosicionesDisponibles.begin(), spa.PosicionesDisponibles.end(), 11), 3);

    // From level 3 to 4 the pool grows from three places to five. Spot 11 is listed once per free
    // place, so it must now appear five times, and the total goes from 7 to 9.
    SubirA(spa, Spa::kPiscina, 4);
    EXPECT_EQ(Ordenada(spa.PosicionesDisponiblesPis), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(std::count(spa.PosicionesDisponibles.begin(), spa.PosicionesDisponibles.end(), 11), 5);
    EXPECT_EQ(spa.PosTotales, 9);
    // The shared pool spot moves with the pool's level: level 4 uses entry 3.
    EXPECT_EQ(spa.Posiciones[11]->position(), spa.ColocarPiscina[3]->position());

    // Service 1 gains spot 5 at level 3, which makes ten places, and spots 6 and 7 by level 5,
    // which makes twelve.
    SubirA(spa, 1, 3);
    EXPECT_EQ(spa.PosTotales, 10);
    EXPECT_TRUE(spa.Posiciones[5]->activeSelf());
    SubirA(spa, 1, 5);
    EXPECT_EQ(spa.PosTotales, 12);
    EXPECT_EQ(Ordenada(spa.PosicionesDisponibles),
              (std::vector<int>{0, 3, 4, 5, 6, 7, 8, 11, 11, 11, 11, 11}));
}

// ---------------------------------------------------------------- cooks and dishes

TEST(Restaurante, ElSiguientePedidoEsDelUltimoCocineroLibreYElSeisSiempreElPrimero) {
    InventoryScene s;
    Niveles("Restaurante", {6, 1, 1, 7});
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    // The free list is set by hand so that the order is known. The order takes the cook at the
    // back, 5, and leaves 2.
    r.CocinerosDisponibles = {2, 5};
    r.PedirComida(0);
    EXPECT_EQ(r.CocinerosDisponibles, std::vector<int>{2});

    // Cooks 2, 5 and 6 become idle in every order: 6 is always the next to cook.
    const std::vector<std::vector<int>> ordenes{{2, 5, 6}, {6, 2, 5}, {5, 6, 2}};
    for (const auto& orden : ordenes) {
        r.CocinerosDisponibles.clear();
        r.ListaDeEspera.clear();
        // With no table waiting, each call puts a cook back among the free ones. In the order 6,
        // 2, 5 a plain append would leave 5 at the back, so this shows that 6 keeps its place
        // there.
        for (int c : orden) r.ComprobarListaEspera(c);
        EXPECT_EQ(r.CocinerosDisponibles.back(), 6);
    }
}

TEST(Restaurante, ConUnSoloCocineroLasMesasEsperanEnElOrdenEnQueSeSentaron) {
    InventoryScene s;
    Niveles("Restaurante", {2, 1, 1, 1});
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    // Table 3 gets the only cook at once, so just 0 and 2 are left waiting, in the order they
    // asked.
    for (int mesa : {3, 0, 2}) r.PedirComida(mesa);
    EXPECT_TRUE(r.CocinerosDisponibles.empty());
    EXPECT_EQ(r.ListaDeEspera, (std::vector<int>{0, 2}));
    // After one cooking time table 3 has its dish and the cook has moved on to table 0, which
    // leaves table 2 waiting. The next cooking time takes table 2 off the list as well.
    Correr(s, r.Tiempos[1] + 0.1);
    EXPECT_EQ(r.ListaDeEspera, std::vector<int>{2});
    EXPECT_EQ(r.PlatosEnMesa(), 1);
    Correr(s, r.Tiempos[1]);
    EXPECT_TRUE(r.ListaDeEspera.empty());
    // Long enough for the last dish to be cooked and then to leave the table, so the cook is idle
    // and no dish is out.
    Correr(s, r.Tiempos[1] + r.Tiempos[0]);
    EXPECT_EQ(r.CocinerosDisponibles, std::vector<int>{0});
    EXPECT_EQ(r.PlatosEnMesa(), 0);
    EXPECT_EQ(r.Atendidos, 3);
}

TEST(Restaurante, UnPlatoServidoAntesDeMejorarLaCartaVuelveASuPropioPool) {
    InventoryScene s;
    Niveles("Restaurante", {1, 1, 1, 1});
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    r.PedirComida(0);
    Correr(s, r.Tiempos[1] + 0.1);
    ASSERT_EQ(r.PlatosEnMesa(), 1);
    // One of the five dishes of level 1 is on the table, so four are free.
    EXPECT_EQ(r.PlatosLibres(1), 4);
    // The menu is upgraded while that dish is still out. When its time on the table ends it must
    // return to pool 1; put into pool 2 it would leave 1 short and 2 with six.
    SubirA(r, Restaurante::kMenu, 2);
    EXPECT_EQ(r.PlatosLibres(2), 5);
    Correr(s, r.Tiempos[0] + 0.1);
    EXPECT_EQ(r.PlatosLibres(1), 5);
    EXPECT_EQ(r.PlatosLibres(2), 5);
}

TEST(Servicios, LosContadoresDeAtendidosSeDetienenEnSuTope) {
    InventoryScene s;
    Niveles("Restaurante", {1, 1, 1, 1});
    s.Launch();
    Restaurante& r = *Restaurante::Inst;
    // Starting at the limit, one more dish served must leave the counter at 60.
    r.Atendidos = Restaurante::kMaxAtendidos;
    r.PedirComida(0);
    Correr(s, r.Tiempos[1] + 0.1);
    EXPECT_EQ(r.Atendidos, 60);
}

// ---------------------------------------------------------------- spa stays

TEST(Spa, TresHuespedesEnUnaPiscinaDeTresPlazasTienenCadaUnoLaSuya) {
    InventoryScene s;
    Niveles("Spa", {1, 1, 1, 3});
    s.Launch();
    Spa& spa = *Spa::Inst;
    std::vector<NPC*> g;
    for (int k = 0; k < 3; ++k) {
        g.push_back(Huesped(s, "Huesped" + std::to_string(k)));
        g.back()->Estado = NPC::kSpa;
        g.back()->Pos1 = Spa::kPuestoPiscina;
        // The test takes the pool spot out of the free list by hand, one copy of 11 per guest,
        // before SacarPosPis gives the guest a place in Pos2. At pool level 3 there are three
        // copies, enough for the three guests.
        spa.PosicionesDisponibles.erase(std::find(spa.PosicionesDisponibles.begin(), spa.PosicionesDisponibles.end(), 11));
        spa.SacarPosPis(*g.back());
    }
    EXPECT_EQ(Ordenada({g[0]->Pos2, g[1]->Pos2, g[2]->Pos2}), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(spa.PosicionesDisponiblesPis.empty());
    const float antes = Inventario::Inst->Dinero;
    Correr(s, spa.TiempoSegundos[3] + 0.1);
    EXPECT_EQ(Ordenada(spa.PosicionesDisponiblesPis), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(std::count(spa.PosicionesDisponibles.begin(), spa.PosicionesDisponibles.end(), 11), 3);
    // Each of the three guests pays twice the pool price, six prices in all.
    EXPECT_EQ(Inventario::Inst->Dinero, antes + 3 * 2 * spa.Precio[3]);
    EXPECT_EQ(spa.Atendidos, 3);
    for (NPC* n : g) EXPECT_TRUE(n->Destruir);
}

// ---------------------------------------------------------------- the reception line

class Fila : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can use m and room
    // without checking them. The room's price is fixed at 10 so that payments are known numbers.
    void SetUp() override {
        s.Launch();
        m = s.engine.FindComponent<GestorMostrador>();
        ASSERT_NE(m, nullptr);
        ASSERT_FALSE(GestorHabitaciones::Inst->ListaHabitaciones.empty());
        room = GestorHabitaciones::Inst->ListaHabitaciones[0];
        room->OroHabitacion = 10;
    }
    // Destino is set to the far end of the line before Unirse, which then replaces it with the
    // guest's place in the queue. The guest gets room index 0 even when the state is the spa.
    NPC* EnFila(const std::string& name, int estado) {
        NPC* g = Huesped(s, name);
        g->Estado = estado;
        g->Habitacion = 0;
        g->Destino = m->LejosFila;
        m->Unirse(*g);
        return g;
    }
    // Read anew on each call, so a wait follows the reception's current service time.
    float Servicio() const { return Recibidor::Inst->TiempoMostrador; }

    // The scene owns what m and room point to, so both are valid only while s lives.
    InventoryScene s;
    GestorMostrador* m = nullptr;
    Habitacion* room = nullptr;
};

TEST_F(Fila, AlServirAlPrimeroLosDemasAvanzanUnPuesto) {
    NPC* a = EnFila("A", NPC::kHabitacion);
    NPC* b = EnFila("B", NPC::kHabitacion);
    NPC* c = EnFila("C", NPC::kHabitacion);
    EXPECT_EQ(a->Destino.get(), m->PosicionesCola[0].get());
    EXPECT_EQ(b->Destino.get(), m->PosicionesCola[1].get());
    EXPECT_EQ(c->Destino.get(), m->PosicionesCola[2].get());
    // Walking back onto the entry does not queue a guest twice.
    b->Destino = m->LejosFila;
    m->Unirse(*b);
    EXPECT_EQ(m->NPCs.size(), 3u);
    // Undoes the test's own change of target, since the repeated join is not expected to set it.
    b->Destino = m->PosicionesCola[1];

    const float antes = Inventario::Inst->Dinero;
    m->Llegar(*a);
    EXPECT_TRUE(m->Atendiendo);
    m->Llegar(*a);  // one service at a time
    Correr(s, Servicio() + 0.1);
    // The gain is 20, twice the room's price of 10. It is paid once although the guest arrived
    // twice, because the second arrival fell into a running service.
    EXPECT_EQ(Inventario::Inst->Dinero, antes + 20);
    EXPECT_TRUE(a->Habita);
    EXPECT_EQ(a->Ruta.front(), 17);
    EXPECT_EQ(a->Ruta.back(), 0);
    ASSERT_EQ(m->NPCs.size(), 2u);
    EXPECT_EQ(m->NPCs[0].get(), b);
    EXPECT_EQ(b->Destino.get(), m->PosicionesCola[0].get());
    EXPECT_EQ(c->Destino.get(), m->PosicionesCola[1].get());
    EXPECT_EQ(Recibidor::Inst->Atendidos, 1);
}

TEST_F(Fila, UnHuespedDelSpaNoPagaYUnaHabitacionNoPasaDelTope) {
    NPC* spa = EnFila("Spa", NPC::kSpa);
    NPC* hab = EnFila("Hab", NPC::kHabitacion);
    const float tope = static_cast<float>(Oficina::Inst->MaxMoney);
    // The spa guest is served first and must leave the money alone. The room guest's 20 would then
    // pass the limit by 15, so the money stops at the limit, and that value is saved.
    Inventario::Inst->Dinero = tope - 5;
    m->Llegar(*spa);
    Correr(s, Servicio() + 0.1);
    EXPECT_EQ(Inventario::Inst->Dinero, tope - 5);
    EXPECT_EQ(spa->Ruta, (Recorrido{17, 8, 14}));
    EXPECT_FALSE(spa->Habita);
    m->Llegar(*hab);
    Correr(s, Servicio() + 0.1);
    EXPECT_EQ(Inventario::Inst->Dinero, tope);
    EXPECT_EQ(SavedGame::GetFloat(keys::kDinero), tope);
}

TEST_F(Fila, MasHuespedesQuePuestosEsperanEnElUltimo) {
    std::vector<NPC*> g;
    // Two guests more than there are places, so the last two share the final place with the guest
    // who filled it.
    const size_t n = m->PosicionesCola.size() + 2;
    for (size_t k = 0; k < n; ++k) g.push_back(EnFila("G" + std::to_string(k), NPC::kSpa));
    EXPECT_EQ(g.back()->Destino.get(), m->PosicionesCola.back().get());
    EXPECT_EQ(g[n - 2]->Destino.get(), m->PosicionesCola.back().get());
    // Each pass serves whoever is at the front, so there must be exactly as many passes as guests;
    // one more would read the front of an empty line.
    for (size_t k = 0; k < n; ++k) {
        m->Llegar(*m->NPCs.front());
        Correr(s, Servicio() + 0.1);
    }
    EXPECT_TRUE(m->NPCs.empty());
    EXPECT_EQ(m->Servidos, static_cast<int>(n));
}

TEST_F(Fila, ElMostradorCuentaHastaCientoCincuenta) {
    // Starts at the limit, so the next guest served must not move the count.
    Recibidor::Inst->Atendidos = 150;
    NPC* a = EnFila("A", NPC::kSpa);
    m->Llegar(*a);
    Correr(s, Servicio() + 0.1);
    EXPECT_EQ(Recibidor::Inst->Atendidos, 150);
}

// ---------------------------------------------------------------- progress bars

TEST(GestorSliders, DiezBarrasALaVezAgrandanElPoolQueLasConserva) {
    InventoryScene s;
    s.Launch();
    GestorSliders& gs = *GestorSliders::Inst;
    EXPECT_EQ(gs.Creadas(), 5);
    std::vector<int> barras;
    // The pool starts with five bars, so the sixth request makes it grow. All ten stay in the pool
    // after they are returned.
    for (int k = 0; k < 10; ++k) barras.push_back(gs.Colocar({static_cast<float>(k), 0, 2}, 4));
    EXPECT_EQ(gs.Creadas(), 10);
    EXPECT_EQ(gs.EnUso(), 10);
    // The bars are returned after 2 of their 4 seconds, so giving back an unfinished bar is
    // covered too.
    Correr(s, 2);
    for (int b : barras) gs.Devolver(b);
    gs.Devolver(barras[0]);  // a second return is ignored
    EXPECT_EQ(gs.Creadas(), 10);
    EXPECT_EQ(gs.Libres(), 10);
    EXPECT_EQ(gs.EnUso(), 0);
}

TEST(GestorSliders, UnaBarraSeLlenaConElTiempoDeLaEstanciaSobreSuPunto) {
    InventoryScene s;
    s.Launch();
    GestorSliders& gs = *GestorSliders::Inst;
    const int b = gs.Colocar({-20, 0, 3}, 4);
    GameObject* bar = nullptr;
    // Only one bar is in use, so the one active child is the bar just placed.
    for (GameObject* c : gs.PadreSliders->children())
        if (c->activeSelf()) bar = c;
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->position().x, -20 + gs.Rectificacion.x, 1e-4);
    // The offset is two-dimensional: its y shifts the bar along the world's z.
    EXPECT_NEAR(bar->position().z, 3 + gs.Rectificacion.y, 1e-4);
    auto* slider = bar->GetComponent<Slider>();
    EXPECT_EQ(slider->value, 0);
    Correr(s, 2);
    // Half of the 4 seconds has passed. The tolerance of 0.02 covers a few frames, as one frame
    // fills about 0.004.
    EXPECT_NEAR(slider->value, 0.5, 0.02);
    // Five seconds in total, one more than the stay: the bar stops at 1 and remains visible until
    // it is returned.
    Correr(s, 3);
    EXPECT_EQ(slider->value, 1);
    gs.Devolver(b);
    EXPECT_FALSE(bar->activeSelf());
}

}  // namespace
}  // namespace nebula
