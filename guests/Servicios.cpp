/*
 * Forwards what guests ask of the restaurant, spa, bars, bubbles, coins and laundry to the service
 * singletons, reading Inst afresh on each call. It keeps no state of its own: a reservation lives
 * in the service's list of free positions, and callers hold just an index. A table or spot is
 * searched for, held by that index and later handed back, which also calls AcabarEspera on the
 * elevator manager, with 1 for tables and 2 for the spa.
 */
#include "guests/Servicios.h"

#include <algorithm>

#include "areas/GestorHabitaciones.h"
#include "areas/Lavanderia.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "guests/Fase.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorExtraOro.h"
#include "guests/GestorReacciones.h"
#include "guests/GestorSliders.h"
#include "guests/NPC.h"

namespace nebula::servicios {

bool MesaLibre() { return Restaurante::Inst && !Restaurante::Inst->PosicionesDisponibles.empty(); }

int BuscarMesa() { return MesaLibre() ? Restaurante::Inst->BuscarMesa() : -1; }

// Entry 0 is the hotel door and entry 1 the end of the route, in the order BuildRestaurante adds
// them. An entry can itself be null when the map lacks that point.
GameObject* EntradaRestaurante(int k) {
    const Restaurante* r = Restaurante::Inst;
    return r && k >= 0 && static_cast<size_t>(k) < r->Entradas.size() ? r->Entradas[static_cast<size_t>(k)].get() : nullptr;
}

bool CocineroLibre() { return Restaurante::Inst && !Restaurante::Inst->CocinerosDisponibles.empty(); }

// Part of the seating: the meal starts at once with a free cook, or the table waits for one.
void PedirComida(int mesa) {
    Restaurante* r = Restaurante::Inst;
    if (!r) return;
    if (r->CocinerosDisponibles.empty()) r->ListaDeEspera.push_back(mesa);
    else r->IniciarComida(mesa);
}

float TiempoCocina() { return Restaurante::Inst && Restaurante::Inst->Tiempos.size() > 1 ? Restaurante::Inst->Tiempos[1] : 0; }

// Tiempos[0] is the eating time and Tiempos[1] the cooking time. With 4 tables, 10 s to cook and
// 20 s to eat, the bound is 4 × 10 + 20 = 60 s plus the margin. An empty seat list counts as one
// table.
double CotaMesa() {
    const Restaurante* r = Restaurante::Inst;
    if (!r || r->Tiempos.size() < 2) return fases::kCotaPaseo;
    const double mesas = static_cast<double>(std::max<size_t>(r->nPCsSillas.size(), 1));
    return mesas * r->Tiempos[1] + r->Tiempos[0] + fases::kMargen;
}

// The chair is cleared only if it still holds this guest. A table found in the cooks' queue leaves
// it and becomes free even with the guest seated, because no meal has started that could free it
// later.
void DevolverMesa(NPC& g, bool sentado) {
    Restaurante* r = Restaurante::Inst;
    if (!r || g.Pos1 < 0) return;
    const size_t m = static_cast<size_t>(g.Pos1);
    if (m < r->nPCsSillas.size() && r->nPCsSillas[m].get() == &g) r->nPCsSillas[m] = nullptr;
    const auto espera = std::ranges::find(r->ListaDeEspera, g.Pos1);
    if (espera != r->ListaDeEspera.end()) r->ListaDeEspera.erase(espera);
    else if (sentado) return;  // cooking or eating: the meal's end frees the table
    // A table listed twice could be reserved by two guests at once.
    if (std::ranges::find(r->PosicionesDisponibles, g.Pos1) == r->PosicionesDisponibles.end())
        r->PosicionesDisponibles.push_back(g.Pos1);
    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(1);
}

bool SpaLibre() { return Spa::Inst && !Spa::Inst->PosicionesDisponibles.empty(); }

int BuscarDisponibleSpa() { return SpaLibre() ? Spa::Inst->BuscarDisponible() : -1; }

GameObject* PuestoSpa(int spot) {
    const Spa* s = Spa::Inst;
    return s && spot >= 0 && static_cast<size_t>(spot) < s->Posiciones.size() ? s->Posiciones[static_cast<size_t>(spot)].get() : nullptr;
}

GameObject* PuntoIrSpa(int spot) {
    const Spa* s = Spa::Inst;
    return s && spot >= 0 && static_cast<size_t>(spot) < s->PosIr.size() ? s->PosIr[static_cast<size_t>(spot)].get() : nullptr;
}

void DevolverPuestoSpa(int spot) {
    Spa* s = Spa::Inst;
    if (!s || spot < 0 || static_cast<size_t>(spot) >= s->Posiciones.size()) return;
    // The spot is appended without a lookup, so a caller hands back each reservation once.
    s->PosicionesDisponibles.push_back(spot);
    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(2);
}

GameObject* PlazaPiscina(int plaza) {
    const Spa* s = Spa::Inst;
    return s && plaza >= 0 && static_cast<size_t>(plaza) < s->PosPiscina.size() ? s->PosPiscina[static_cast<size_t>(plaza)].get() : nullptr;
}

void EntrarPiscina(NPC& g) {
    if (Spa::Inst) Spa::Inst->SacarPosPis(g);
}

void EsperarSpa(NPC& g) {
    if (Spa::Inst) Spa::Inst->CorutinaEsperar(g);
}

int TomarBarra(Vec3 punto, float segundos) {
    return GestorSliders::Inst ? GestorSliders::Inst->Colocar(punto, segundos) : 0;
}

void DevolverBarra(int barra) {
    if (GestorSliders::Inst) GestorSliders::Inst->Devolver(barra);
}

namespace {

// With an empty id list the current bubble stays. Otherwise the old one goes first, so a guest
// left without a new bubble has none. Guest and bubble then point at each other.
void Burbuja(NPC& g, const std::vector<int>& ids) {
    GestorReacciones* gr = GestorReacciones::Inst;
    if (!gr || ids.empty()) return;
    QuitarReaccion(g);
    const int id = ids[static_cast<size_t>(g.engine().random.Range(0, static_cast<int>(ids.size())))];
    Reaccion* r = gr->GetObject(gr->PrefabReaccion, id, g.gameObject().position());
    if (!r) return;
    r->nPC = &g;
    g.reaccion = r;
}

}  // namespace

void Feliz(NPC& g) {
    if (GestorReacciones::Inst) Burbuja(g, GestorReacciones::Inst->ReaccionFeliz);
}

void Enfado(NPC& g) {
    if (GestorReacciones::Inst) Burbuja(g, GestorReacciones::Inst->ReaccionEnfado);
}

void Reaccionar(NPC& g, int id) { Burbuja(g, {id}); }

void QuitarReaccion(NPC& g) {
    if (Reaccion* r = g.reaccion.get()) r->Parar();
    g.reaccion = nullptr;
}

void Moneda(Vec3 punto) {
    // The floor's x and z become the pop-up's x and y: (3, 0, 5) turns into (3, 5, 0).
    if (GestorExtraOro* g = GestorExtraOro::Inst) g->GetObject(g->GoldPre, {punto.x, punto.z, 0});
}

void Ensuciar(int habitacion) {
    // The laundry shows the dirt and keeps a room from being queued twice.
    if (Lavanderia* lav = Lavanderia::Inst) lav->Ensuciar(habitacion);
}

}  // namespace nebula::servicios
