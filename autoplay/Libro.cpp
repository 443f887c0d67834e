/*
 * Keeps a ledger of what guests pay by comparing active guests with snapshots from the frame
 * before, and audits the hotel when a run ends. Observar drives the ledger: it photographs the
 * guests, hands each old and new pair to Cobrar, and gathers long stands and overrun phases. For
 * the audit, Vaciar stops the ships, steps until the guests are gone, and takes the same readings
 * from the drained hotel and from a reload. Comprobar then turns the differences, and the ledger's
 * own faults, into sentences.
 */
#include "autoplay/Libro.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Jardin.h"
#include "areas/Recibidor.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "core/Reflect.h"
#include "guests/Cobro.h"
#include "guests/Fase.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "guests/NPC.h"
#include "inventory/Inventario.h"

namespace nebula::libro {
namespace {

double Leer(const std::string& path) { return ReadPath(path).AsDouble(); }

const char* const kListas[] = {
    "GestorHabitaciones.HabitacionLibre", "Restaurante.PosicionesDisponibles", "Restaurante.CocinerosDisponibles",
    "Spa.PosicionesDisponibles",          "Spa.PosicionesDisponiblesPis",      "Recibidor.PosicionesDisponibles",
    "Lavanderia.EmpleadosLibres",         "Lavanderia.HabitacionesSucias",     "Restaurante.ListaDeEspera",
    "GestorAscensor.NpcEspera",
};

// Sorted, so that the order in which places were given back does not count as a difference. It is
// the order of text ("10" before "2"), the same on both sides of the comparison.
std::vector<std::string> Contenido(const std::string& path) {
    const Value v = ReadPath(path);
    std::vector<std::string> items;
    for (const Value& x : v.list) items.push_back(x.ToString());
    std::sort(items.begin(), items.end());
    return items;
}

// Spots up to 2 take price 0, 3 to 7 price 1, 8 to 10 price 2 and the rest price 3: spot 9 reads
// Spa.Precio[2].
double PrecioSpa(int spot) {
    const int servicio = spot <= 2 ? 0 : spot <= 7 ? 1 : spot <= 10 ? 2 : 3;
    return Leer("Spa.Precio[" + std::to_string(servicio) + "]");
}

}  // namespace

// A guest seen for the first time has no snapshot yet and is only photographed. Skipped frames can
// lose payments, since Cobrar counts a stay only when the guest's counter rose by exactly one.
void Libro::Observar(double t) {
    std::map<const NPC*, Foto> vistas;
    std::vector<int> uso(pico.size(), 0);
    for (const NPC* g : NPC::Activos()) {
        Foto ahora = FotoDe(*g, t);
        auto it = fotos_.find(g);
        if (it != fotos_.end()) {
            const Foto& antes = it->second;
            Cobrar(*g, antes);
            // An unchanged signature keeps the old start, so one held from t = 10 to t = 70 is a
            // stand of 60 s.
            if (ahora.firma == antes.firma) ahora.desde = antes.desde;
        }
        if (t - ahora.desde > maxEnEstado) {
            maxEnEstado = t - ahora.desde;
            peorDesde = ahora.desde;
            peorEstado = ahora.firma;
        }
        vistas[g] = std::move(ahora);
        if (static_cast<size_t>(g->Tipo) < uso.size()) ++uso[static_cast<size_t>(g->Tipo)];
    }
    fotos_ = std::move(vistas);
    for (size_t k = 0; k < uso.size(); ++k) pico[k] = std::max(pico[k], uso[k]);
    const fases::Informe inf = fases::Consultar();
    for (const fases::Atasco& a : inf.ahora)
        if (std::ranges::none_of(atascados, [&a](const fases::Atasco& x) { return x.nombre == a.nombre && x.fase == a.fase; }))
            atascados.push_back(a);
    // Phases ended by their bound since the books were opened, each once.
    const int nuevas = inf.terminadas - terminadasAlAbrir_ - static_cast<int>(terminadas.size());
    // Takes the newest `nuevas` entries of the log: with 5 kept and 2 new, entries 3 and 4. With 7
    // new, all 5 are taken and the next loop adds 2 blanks, so that the size of `terminadas` still
    // matches the count and the next frame does not add them again.
    for (int k = std::max(0, static_cast<int>(inf.ultimas.size()) - nuevas); k < static_cast<int>(inf.ultimas.size()); ++k)
        terminadas.push_back(inf.ultimas[static_cast<size_t>(k)]);
    for (int k = static_cast<int>(inf.ultimas.size()); k < nuevas; ++k) terminadas.push_back({});
}

Libro::Libro() : terminadasAlAbrir_(fases::Consultar().terminadas) {}

std::vector<std::string> Libro::Atascos() const {
    std::vector<std::string> v;
    for (const fases::Atasco& a : atascados) v.push_back("stuck: " + a.Texto());
    for (const fases::Atasco& a : terminadas)
        v.push_back("ended by its bound: " + (a.tipo.empty() ? std::string("(more than the log keeps)") : a.Texto()));
    return v;
}

// The signature holds whatever shows progress, the place along the route included, so a guest that
// walks on is not standing. A change in one part restarts its clock.
Libro::Foto Libro::FotoDe(const NPC& g, double t) {
    Foto f;
    f.Acciones = g.Acciones;
    f.Habita = g.Habita;
    f.desde = t;
    const int pose = g.anim ? g.anim->GetInteger("Estado") : -1;
    f.firma = "kind " + std::to_string(g.Estado) + ", stays " + std::to_string(g.Acciones) + ", pose " +
              std::to_string(pose) + ", route to " + (g.Ruta.empty() ? "-" : std::to_string(g.Ruta.back())) + " at " +
              std::to_string(g.Posicion) + (g.Destino ? ", towards " + g.Destino->name : ", placed") +
              (g.Destruir ? ", leaving" : "");
    return f;
}

void Libro::Sumar(Fuente f, double oro) {
    const double pagado = oro * cobro::Multiplicador();  // the advert manager's x2 on every guest payment
    pagos += pagado;
    porFuente[f] += pagado;
}

void Libro::Cobrar(const NPC& g, const Foto& antes) {
    // Check-in: a room guest sent from the counter to its room.
    if (g.Estado == NPC::kHabitacion && g.Acciones == 0 && !antes.Habita && g.Habita)
        Sumar(kHabitacion, GestorHabitaciones::Inst->ListaHabitaciones[static_cast<size_t>(g.Habitacion)]->OroHabitacion);
    // From here on a payment needs a stay finished since the last snapshot; a guest whose counter
    // stood still has nothing new to pay.
    if (g.Acciones != antes.Acciones + 1) return;
    if (g.Estado == NPC::kRestaurante && g.Acciones == 1) Sumar(kRestaurante, Leer("Restaurante.DineroComida"));
    if (g.Estado == NPC::kSpa && g.Acciones == 1) Sumar(kSpa, PrecioSpa(g.Pos1));
    // A room guest's activity: its way back to the room starts where it was.
    if (g.Estado == NPC::kHabitacion && g.Acciones == 2 && g.Habita && !g.Ruta.empty()) {
        // The first node of the way back tells the service used: 18 the restaurant, 14 the spa, 17
        // the lobby, where only a place of type 4 pays.
        if (g.Ruta.front() == 18) Sumar(kRestaurante, Leer("Restaurante.DineroComida"));
        if (g.Ruta.front() == 14) Sumar(kSpa, PrecioSpa(g.Pos1));
        if (g.Ruta.front() == 17 && Recibidor::Inst->Posiciones.at(static_cast<size_t>(g.Pos1)).Tipo == 4)
            Sumar(kMaquina, Recibidor::Inst->PrecioMaquina);
    }
}

Totales Tomar() {
    Totales t;
    for (const char* l : kListas) t.listas[l] = Contenido(l);
    t.parking = Jardin::Inst->PlazasParking;
    t.aire = GeneradorAire::Inst->CapacidadO2;
    return t;
}

double Cota() { return fases::CotaEspera(); }

// Only entries of value 1 leave the queue; the others stay, and Vaciar waits for them to be worked
// off.
void PararNaves(GestorNave& n) {
    n.StopCoroutine(n.Naves);
    n.Naves.Clear();
    n.TiempoSpawn = {1e9f, 1e9f};
    std::erase(n.Acumulado, uint8_t{1});
}

// Running out of time is no error here: what is left over shows in the readings, and Comprobar
// reports it. A `cota` of 600 s at a `dt` of 0.25 allows 2400 frames.
Totales Vaciar(Cuentas& c, double cota, double dt, const std::function<void()>& paso,
               const std::function<void()>& recargar) {
    PararNaves(*GestorNave::Inst);
    for (int f = 0; f < static_cast<int>(cota / dt); ++f) {
        paso();
        const GestorNave& n = *GestorNave::Inst;
        if (GestorAscensor::Inst->EnHotel() == 0 && n.Acumulado.empty() && n.NaveIrse.empty() &&
            n.animNaves->GetInteger("Aterrizar") == 0 && Contenido("Lavanderia.HabitacionesSucias").empty() &&
            Contenido("Lavanderia.EmpleadosLibres").size() == static_cast<size_t>(Leer("Lavanderia.Empleados.Length")))
            break;
    }
    // The last take-off's effects come a few seconds after the guest has gone.
    for (int f = 0; f < static_cast<int>(15 / dt); ++f) paso();
    // The drained hotel is read in full before `recargar`, which loads the scene again; `asc` must
    // not be used after that.
    c.vaciado = Tomar();
    const GestorAscensor& asc = *GestorAscensor::Inst;
    c.aparecidos = asc.Aparecidos;
    c.salidos = asc.Salidos;
    c.sinSitio = asc.SinSitio;
    c.gente = GeneradorAire::Inst->CantidadGente;
    c.creados.clear();
    for (int k = 0; k < static_cast<int>(asc.PrefabsNPC.size()); ++k) c.creados.push_back(asc.Creados(k));
    recargar();
    return Tomar();
}

std::vector<std::string> Comprobar(const Cuentas& c, const Totales& total, const Libro& libro, double ganado,
                                   double cota) {
    std::vector<std::string> f;
    auto n = [](auto x) { return std::to_string(x); };
    if (c.aparecidos != c.salidos)
        f.push_back("guests still in the hotel: " + n(c.aparecidos) + " came, " + n(c.salidos) + " left");
    if (c.gente != 0) f.push_back("the air zone still counts " + n(c.gente) + " guests");
    if (c.vaciado.parking != total.parking)
        f.push_back("parking " + n(c.vaciado.parking) + " free of " + n(total.parking));
    if (c.vaciado.aire != total.aire) f.push_back("air " + n(c.vaciado.aire) + " free of " + n(total.aire));
    // The contents are compared, not just the sizes, so a list with one place twice and another
    // lost is a fault even when both counts in the message agree.
    for (const auto& [l, items] : total.listas) {
        auto it = c.vaciado.listas.find(l);
        if (it == c.vaciado.listas.end() || it->second != items)
            f.push_back(l + " holds " + n(it == c.vaciado.listas.end() ? 0 : it->second.size()) + " entries, not its " +
                        n(items.size()));
    }
    for (std::string& a : libro.Atascos()) f.push_back(std::move(a));
    if (libro.maxEnEstado > cota)
        f.push_back("a guest stood " + n(std::lround(libro.maxEnEstado)) + " s in one state (bound " +
                    n(std::lround(cota)) + " s) from t = " + n(std::lround(libro.peorDesde)) + " s: " + libro.peorEstado);
    for (size_t k = 0; k < c.creados.size(); ++k) {
        const int uso = k < libro.pico.size() ? libro.pico[k] : 0;
        // A pool may hold its pre-made guests even if fewer were ever out, so the larger of the
        // two numbers is the limit.
        if (c.creados[k] > std::max(GestorAscensor::kPreCreados, uso))
            f.push_back("look " + n(k) + ": the pool made " + n(c.creados[k]) + " guests, at most " + n(uso) +
                        " were out at once");
    }
    // The tolerance grows with the sum, for rounding: payments of 50000 allow a difference of 5,
    // and below 1 it stays at 0.0001.
    if (std::abs(ganado - libro.pagos) > 1e-4 * std::max(1.0, libro.pagos)) {
        char b[160];
        std::snprintf(b, sizeof b, "gold gained %.2f, payments counted %.2f", ganado, libro.pagos);
        f.push_back(b);
    }
    return f;
}

}  // namespace nebula::libro
