#include "guests/GestorMostrador.h"

#include <algorithm>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Recibidor.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/SavedGame.h"
#include "guests/Cobro.h"
#include "guests/GestorRutas.h"
#include "guests/GestorSliders.h"
#include "guests/NPC.h"
#include "inventory/Keys.h"

namespace nebula {
namespace {

GestorMostrador*& Vivo() {
    static GestorMostrador* vivo = nullptr;
    return vivo;
}

// No static instance of its own (its triggers hold it): the driver reaches the scene's one.
const bool kRegistrado = [] {
    InstanceRegistry::Register("GestorMostrador", []() -> Component* { return Vivo(); });
    return true;
}();

NPC* Huesped(Collider& other) {
    GameObject& o = other.gameObject();
    return o.tag == NPC::kTag ? o.GetComponent<NPC>() : nullptr;
}

void Andar(NPC& g, int desde, int hasta) {
    const Recorrido* ruta = GestorRutas::Ruta(desde, hasta);
    if (!ruta) return;
    g.Destino = nullptr;
    g.Ruta = *ruta;
    g.Posicion = 0;
    g.SeguirRuta();
}

}  // namespace

GestorMostrador* GestorMostrador::Actual() { return Vivo(); }

void GestorMostrador::Quitar(NPC& g) {
    const auto it = std::ranges::find_if(NPCs, [&g](const Ref<NPC>& n) { return n.get() == &g; });
    if (it == NPCs.end()) return;
    const bool primero = it == NPCs.begin();
    NPCs.erase(it);
    // While a service runs, its end moves the line up; the service of a guest that left serves nobody.
    if (Atendiendo && !primero) return;
    if (Atendiendo) {
        StopCoroutine(servicio_);
        servicio_.Clear();
        if (GestorSliders::Inst && barra_) GestorSliders::Inst->Devolver(barra_);
        barra_ = 0;
        Atendiendo = false;
    }
    for (size_t i = 0; i < NPCs.size(); ++i) {
        NPCs[i]->IrA(Lugar(i));
        NPCs[i]->Pose(NPC::kAndando);
    }
}

void GestorMostrador::Awake() {
    Vivo() = this;
    NPCs.clear();
    Atendiendo = false;
    // Payments are tallied per scene, like the guests, who are not saved either.
    cobro::Reiniciar();
}

void GestorMostrador::OnDestroy() {
    if (Vivo() == this) Vivo() = nullptr;
}

GameObject* GestorMostrador::Lugar(size_t i) const {
    if (PosicionesCola.empty()) return nullptr;
    return PosicionesCola[std::min(i, PosicionesCola.size() - 1)].get();
}

void GestorMostrador::Unirse(NPC& g) {
    if (!LejosFila || g.Destino.get() != LejosFila.get()) return;
    // A guest already in line that walks back onto the entry (the line moved up) keeps its place.
    for (const Ref<NPC>& n : NPCs)
        if (n.get() == &g) return;
    NPCs.emplace_back(&g);
    g.Pasar(Fase::EnCola);
    GameObject* lugar = Lugar(NPCs.size() - 1);
    g.IrA(lugar);
    if (lugar == LejosFila.get()) g.Pose(NPC::kDePie);
}

void GestorMostrador::Llegar(NPC& g) {
    if (!g.Destino || g.Destino.get() != Lugar(0)) return;
    g.Destino = nullptr;
    g.Pose(NPC::kDePie);
    ComprarHabitacion();
}

void GestorMostrador::ComprarHabitacion() {
    if (Atendiendo) return;  // one service at a time; the next starts when the first moves up
    Atendiendo = true;
    servicio_ = StartCoroutine(Servicio());
}

Routine GestorMostrador::Servicio() {
    const Recibidor* rec = Recibidor::Inst;
    const float T = rec ? rec->TiempoMostrador : 1;
    GameObject* mostrador = Lugar(0);
    const Vec3 donde = mostrador ? mostrador->position() : gameObject().position();
    barra_ = GestorSliders::Inst ? GestorSliders::Inst->Colocar(donde, T) : 0;
    co_await Seconds(T);
    if (GestorSliders::Inst) GestorSliders::Inst->Devolver(barra_);
    barra_ = 0;
    if (Recibidor* r = Recibidor::Inst; r && r->Atendidos < kMaxAtendidos) {
        ++r->Atendidos;
        SavedGame::SetInt(keys::kAtendidosRec, r->Atendidos);
    }
    // Guests returned to their pool meanwhile are no longer in line.
    std::erase_if(NPCs, [](const Ref<NPC>& n) { return !n || !n->gameObject().activeInHierarchy(); });
    if (!NPCs.empty()) {
        NPC& g = *NPCs.front();
        if (g.Estado == NPC::kSpa) {
            g.Pasar(Fase::AServicio);
            Andar(g, GestorRutas::Nodos().Recepcion, GestorRutas::Nodos().EntradaSpa);
        } else {
            g.Pasar(Fase::AHabitacion);
            g.Habita = true;
            Andar(g, GestorRutas::Nodos().Recepcion, g.Habitacion);
            const GestorHabitaciones* h = GestorHabitaciones::Inst;
            const Habitacion* room = h && g.Habitacion >= 0 && static_cast<size_t>(g.Habitacion) < h->ListaHabitaciones.size()
                                         ? h->ListaHabitaciones[static_cast<size_t>(g.Habitacion)] : nullptr;
            if (room) cobro::Cobrar(room->OroHabitacion, {donde.x, 0, donde.z}, Fuente::PagoHabitacion);
        }
        g.Pose(NPC::kAndando);
        NPCs.erase(NPCs.begin());
        ++Servidos;
    }
    for (size_t i = 0; i < NPCs.size(); ++i) {
        NPC& n = *NPCs[i];
        n.IrA(Lugar(i));
        n.Pose(NPC::kAndando);
    }
    Atendiendo = false;
    servicio_.Clear();
    // A first guest already standing on the counter spot (it got there while the counter was busy) is
    // served at once; anyone else walks there and is served on touching it.
    if (!NPCs.empty() && mostrador) {
        const Vec3 a = NPCs.front()->gameObject().position(), b = mostrador->position();
        if ((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z) < 0.01f) Llegar(*NPCs.front());
    }
}

void GestorMostrador::Reflect(Reflector& r) {
    r.Field("NPCs", NPCs);
    r.Field("PosicionesCola", PosicionesCola);
    r.Field("LejosFila", LejosFila);
    r.Field("Atendiendo", Atendiendo);
    r.Field("Servidos", Servidos);
    r.Property("Cobrado", [] { return cobro::Total(); });
    r.Property("Pagos", [] { return static_cast<int>(cobro::Pagos()); });
    r.Method("ComprarHabitacion", [this] { ComprarHabitacion(); });
}

void LejosFila::OnTriggerEnter(Collider& other) {
    if (NPC* g = Huesped(other); g && gestorMostrador) gestorMostrador->Unirse(*g);
}

void CercaFila::OnTriggerEnter(Collider& other) {
    if (NPC* g = Huesped(other); g && gestorMostrador) gestorMostrador->Llegar(*g);
}

}  // namespace nebula
