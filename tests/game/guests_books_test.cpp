// The hotel's books over a long seeded run: a complete hotel (or an unbuilt one that buys upgrades as
// gold comes in) earns for hours of game time at a large time step, then its ships are stopped and it
// drains. Afterwards every guest that came has left, every free list holds its total again, parking and
// air are back at their maximum, no guest stood in one state beyond a bound derived from the longest
// stay, the guest pools made no more pieces than were ever in use at once, and the gold gained equals the
// payments counted here from the guests' own progress, apart from the gold counter.
//
// CI runs a short version. The long one: NEBULA_HORAS_LIBRO=24 build/tests/test_game --gtest_filter='Libro*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "areas/AreaMejorable.h"
#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Jardin.h"
#include "areas/Recibidor.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/Reflect.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "guests/NPC.h"
#include "inventory/Inventario.h"
#include "rewards/GestorADS.h"
#include "platform/Log.h"
#include "driver/HotelCompleto.h"

namespace nebula {
namespace {

constexpr double kPaso = 0.5;        // seconds of game time per frame: a large step
constexpr double kHorasCortas = 1;

double Horas() {
    const char* h = std::getenv("NEBULA_HORAS_LIBRO");
    return h ? std::max(0.01, std::atof(h)) : kHorasCortas;
}

double Leer(const std::string& path) { return ReadPath(path).AsDouble(); }

// Every list of free places or idle workers, by its driver path; their totals are their contents before
// the first guest came.
const char* const kListas[] = {
    "GestorHabitaciones.HabitacionLibre", "Restaurante.PosicionesDisponibles", "Restaurante.CocinerosDisponibles",
    "Spa.PosicionesDisponibles",          "Spa.PosicionesDisponiblesPis",      "Recibidor.PosicionesDisponibles",
    "Lavanderia.EmpleadosLibres",         "Lavanderia.HabitacionesSucias",     "Restaurante.ListaDeEspera",
    "GestorAscensor.NpcEspera",
};

std::vector<std::string> Contenido(const std::string& path) {
    const Value v = ReadPath(path);
    std::vector<std::string> items;
    for (const Value& x : v.list) items.push_back(x.ToString());
    std::sort(items.begin(), items.end());
    return items;
}

// What the guests have paid, counted from their own progress each frame, and how long each stood still.
class Libro {
public:
    double pagos = 0;
    double maxEnEstado = 0;
    std::string peorEstado;
    std::vector<int> pico = std::vector<int>(8, 0);  // most guests of each look out at once

    void Observar(double t) {
        std::map<const NPC*, Foto> vistas;
        std::vector<int> uso(pico.size(), 0);
        for (const NPC* g : NPC::Activos()) {
            Foto ahora = FotoDe(*g, t);
            auto it = fotos_.find(g);
            if (it != fotos_.end()) {
                const Foto& antes = it->second;
                Cobrar(*g, antes);
                if (ahora.firma == antes.firma) ahora.desde = antes.desde;
            }
            if (t - ahora.desde > maxEnEstado) {
                maxEnEstado = t - ahora.desde;
                peorEstado = ahora.firma;
            }
            vistas[g] = ahora;
            if (static_cast<size_t>(g->Tipo) < uso.size()) ++uso[static_cast<size_t>(g->Tipo)];
        }
        fotos_ = std::move(vistas);
        for (size_t k = 0; k < uso.size(); ++k) pico[k] = std::max(pico[k], uso[k]);
    }

private:
    struct Foto {
        int Acciones = 0;
        bool Habita = false;
        std::string firma;
        double desde = 0;
    };

    static Foto FotoDe(const NPC& g, double t) {
        Foto f;
        f.Acciones = g.Acciones;
        f.Habita = g.Habita;
        f.desde = t;
        const int pose = g.anim ? g.anim->GetInteger("Estado") : -1;
        f.firma = "kind " + std::to_string(g.Estado) + ", stays " + std::to_string(g.Acciones) + ", pose " +
                  std::to_string(pose) + ", route to " + (g.Ruta.empty() ? "-" : std::to_string(g.Ruta.back())) +
                  " at " + std::to_string(g.Posicion) + (g.Destino ? ", towards " + g.Destino->name : ", placed") +
                  (g.Destruir ? ", leaving" : "");
        return f;
    }

    static double Spa(int spot) {
        const int servicio = spot <= 2 ? 0 : spot <= 7 ? 1 : spot <= 10 ? 2 : 3;
        return Leer("Spa.Precio[" + std::to_string(servicio) + "]");
    }

    void Cobrar(const NPC& g, const Foto& antes) {
        const double multiplicador = GestorADS::Inst->x2;  // every guest payment is multiplied by it
        // Check-in: a room guest sent from the counter to its room.
        if (g.Estado == NPC::kHabitacion && g.Acciones == 0 && !antes.Habita && g.Habita)
            pagos += GestorHabitaciones::Inst->ListaHabitaciones[static_cast<size_t>(g.Habitacion)]->OroHabitacion * multiplicador;
        if (g.Acciones != antes.Acciones + 1) return;
        if (g.Estado == NPC::kRestaurante && g.Acciones == 1) pagos += Leer("Restaurante.DineroComida") * multiplicador;
        if (g.Estado == NPC::kSpa && g.Acciones == 1) pagos += Spa(g.Pos1) * multiplicador;
        // A room guest's activity: its way back to the room starts where it was.
        if (g.Estado == NPC::kHabitacion && g.Acciones == 2 && g.Habita && !g.Ruta.empty()) {
            if (g.Ruta.front() == 18) pagos += Leer("Restaurante.DineroComida") * multiplicador;
            if (g.Ruta.front() == 14) pagos += Spa(g.Pos1) * multiplicador;
            if (g.Ruta.front() == 17 && Recibidor::Inst->Posiciones.at(static_cast<size_t>(g.Pos1)).Tipo == 4)
                pagos += Recibidor::Inst->PrecioMaquina * multiplicador;
        }
    }

    std::map<const NPC*, Foto> fotos_;
};

// The longest a guest may stand in one state: every guest the hotel can hold ahead of it, each taking
// the longest stay there is plus the longest walk and a room's whole cleaning.
double Cota() {
    double estancia = 0;
    for (const TiposMueble& t : Inventario::Inst->ListaTiposMueble)
        for (const ClaseMueble& c : t.ListaClaseMueble) estancia = std::max(estancia, double(t.Tiempo * c.ReduccionTiempo));
    for (float s : Recibidor::Inst->Time) estancia = std::max(estancia, double(s));
    estancia = std::max(estancia, double(Recibidor::Inst->TiempoMostrador));
    for (int k = 0; k < 4; ++k) estancia = std::max(estancia, Leer("Spa.TiempoSegundos[" + std::to_string(k) + "]"));
    estancia = std::max(estancia, Leer("Restaurante.Tiempos[0]") + Leer("Restaurante.Tiempos[1]"));
    const double limpieza = Leer("Lavanderia.Tiempos[0]") + Leer("Lavanderia.Tiempos[1]") + Leer("Lavanderia.Tiempos[2]");
    constexpr double kPaseoMasLargo = 150.0 / 3.5;  // the longest route's length over the walking speed
    const int parking = Jardin::kPlazasIniciales + Jardin::kPlazasPorNivel * Jardin::Inst->NivelAreas.at(0);
    const double huespedes = std::max(parking, GeneradorAire::Inst->MaxO2);
    return huespedes * (estancia + kPaseoMasLargo + limpieza);
}

struct Totales {
    std::map<std::string, std::vector<std::string>> listas;
    int parking = 0, aire = 0;
};

Totales Tomar() {
    Totales t;
    for (const char* l : kListas) t.listas[l] = Contenido(l);
    t.parking = Jardin::Inst->PlazasParking;
    t.aire = GeneradorAire::Inst->CapacidadO2;
    return t;
}

// Stops the ships: no timer runs and none will fire, and no landing waits in the queue.
void PararNaves(GestorNave& n) {
    n.StopCoroutine(n.Naves);
    n.Naves.Clear();
    n.TiempoSpawn = {1e9f, 1e9f};
    std::erase(n.Acumulado, uint8_t{1});
}

struct Cuentas {
    Totales vaciado;  // the drained hotel
    int aparecidos = 0, salidos = 0, sinSitio = 0, gente = 0;
    std::vector<int> creados;
};

// The drained hotel's figures, then its totals as a fresh load of the same saved hotel builds them.
Totales Vaciar(test::PartidaHeadless& p, Cuentas& c, double cota, const std::function<void()>& paso) {
    PararNaves(*GestorNave::Inst);
    for (int f = 0; f < static_cast<int>(cota / kPaso); ++f) {
        paso();
        const GestorNave& n = *GestorNave::Inst;
        if (GestorAscensor::Inst->EnHotel() == 0 && n.Acumulado.empty() && n.NaveIrse.empty() &&
            n.animNaves->GetInteger("Aterrizar") == 0 && Contenido("Lavanderia.HabitacionesSucias").empty() &&
            Contenido("Lavanderia.EmpleadosLibres").size() == static_cast<size_t>(Leer("Lavanderia.Empleados.Length")))
            break;
    }
    // The last take-off's effects come a few seconds after the guest has gone.
    for (int f = 0; f < static_cast<int>(15 / kPaso); ++f) paso();
    c.vaciado = Tomar();
    const GestorAscensor& asc = *GestorAscensor::Inst;
    c.aparecidos = asc.Aparecidos;
    c.salidos = asc.Salidos;
    c.sinSitio = asc.SinSitio;
    c.gente = GeneradorAire::Inst->CantidadGente;
    for (int k = 0; k < static_cast<int>(asc.PrefabsNPC.size()); ++k) c.creados.push_back(asc.Creados(k));
    p.app.Quit();
    p.app.Launch();
    test::HastaEscenaJuego(p.hp, p.app, p.dt);
    for (int i = 0; i < 3; ++i) p.app.Step(p.dt);
    return Tomar();
}

void ComprobarLibro(const Cuentas& c, const Totales& total, const Libro& libro, double ganado, double cota, double horas) {
    EXPECT_GT(c.aparecidos, 0);
    EXPECT_EQ(c.aparecidos, c.salidos) << "guests still in the hotel";
    EXPECT_EQ(c.gente, 0);
    EXPECT_EQ(c.vaciado.parking, total.parking);
    EXPECT_EQ(c.vaciado.aire, total.aire);
    for (const auto& [l, items] : total.listas) EXPECT_EQ(c.vaciado.listas.at(l), items) << l;
    EXPECT_LE(libro.maxEnEstado, cota) << "longest in one state: " << libro.peorEstado;
    for (size_t k = 0; k < c.creados.size(); ++k)
        EXPECT_LE(c.creados[k], std::max(GestorAscensor::kPreCreados, libro.pico[k])) << "look " << k;
    EXPECT_NEAR(ganado, libro.pagos, 1e-4 * std::max(1.0, libro.pagos));
    std::printf("[books] %.1f game hours: %d guests, %d with nowhere to wait, gold %.0f, longest in one state %.0f s "
                "(bound %.0f s: %s)\n",
                horas, c.aparecidos, c.sinSitio, ganado, libro.maxEnEstado, cota, libro.peorEstado.c_str());
}

TEST(LibroDelHotel, UnHotelCompletoCuadraTrasHorasDeHuespedes) {
    Log::SetEcho(false);
    test::PartidaHeadless p(20260310, true, kPaso);
    ASSERT_TRUE(test::HotelCompleto());
    // A multiplier other than the usual 2, so that a payment that doubles on its own does not balance.
    ASSERT_EQ(GestorADS::Inst->x2, 2);
    GestorADS::Inst->x2 = 3;
    const Totales total = Tomar();
    ASSERT_EQ(GestorNave::Inst->Aterrizajes, 0);
    const double cota = Cota();
    Libro libro;
    Inventario& inv = *Inventario::Inst;
    double ganado = 0;
    // The gold goes to the books each frame, so the cap is never in reach.
    auto paso = [&] {
        inv.Dinero = 0;
        p.Paso();
        ganado += inv.Dinero;
        libro.Observar(p.app.engine().time.time);
    };
    const int frames = static_cast<int>(Horas() * 3600 / kPaso);
    for (int f = 0; f < frames; ++f) paso();
    Cuentas c;
    const Totales fresco = Vaciar(p, c, cota, paso);
    EXPECT_EQ(fresco.listas, total.listas) << "a fresh load builds the lists the hotel started with";
    ComprobarLibro(c, fresco, libro, ganado, cota, Horas());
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
    Libro libro;
    const double oro0 = inv.Dinero;
    double gastado = 0;
    auto paso = [&] {
        p.Paso();
        libro.Observar(p.app.engine().time.time);
    };
    const int frames = static_cast<int>(Horas() * 3600 / kPaso);
    const int cada = static_cast<int>(30 / kPaso);
    for (int f = 0; f < frames; ++f) {
        paso();
        if (f % cada == 0) gastado += Comprar(inv);
    }
    ASSERT_LT(inv.Dinero, 0.99 * Leer("Oficina.MaxMoney")) << "the gold cap was in reach";
    // The hotel only grew: its final size bounds every wait.
    const double cota = Cota();
    Cuentas c;
    const Totales fresco = Vaciar(p, c, cota, paso);
    // The reloaded gold is the last that was saved.
    ComprobarLibro(c, fresco, libro, Inventario::Inst->Dinero - oro0 + gastado, cota, Horas());
    EXPECT_GT(GestorNave::Inst->NivelActual, 0) << "nothing was bought";
}

}  // namespace
}  // namespace nebula
