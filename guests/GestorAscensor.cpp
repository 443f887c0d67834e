/*
 * Moves guests from per-look pools into the hotel and back. AparecerNPC takes one out and Activar
 * sends it towards the airlock a frame later; SacarPos then picks a destination and reserves it,
 * or Esperar seats the guest in the lobby and queues it. AcabarEspera gives a freed place to the
 * head of that queue. A guest flagged Destruir that touches the elevator's trigger goes through
 * Salir, which recycles it and releases its ship. Lobby spots are shared with Recibidor: one taken
 * from its free list here must be put back when the wait ends.
 */
#include "guests/GestorAscensor.h"

#include <algorithm>

#include "areas/GestorHabitaciones.h"
#include "areas/Recibidor.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "guests/Fase.h"
#include "guests/GestorNave.h"
#include "guests/GestorRutas.h"
#include "guests/NPC.h"
#include "guests/Servicios.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorAscensor, Inst)

namespace {
constexpr size_t kEsperasRecordadas = 16;
}  // namespace

// The pools are static and outlive the component, which is why Awake has to replace them for each
// scene.
ObjectPool& GestorAscensor::Pools() {
    static ObjectPool pools;
    return pools;
}

void GestorAscensor::Awake() {
    // The pieces of an earlier scene are gone with it.
    Pools() = ObjectPool{};
    NPC::OlvidarActivos();
    ColocarPorcentaje();
    // Sized before the preload because the creation hook indexes it. A null template is skipped
    // but keeps its slot, so indices still match each guest's Tipo.
    creados_.assign(PrefabsNPC.size(), 0);
    const Vec3 aqui = PadrePrefabs ? PadrePrefabs->position() : gameObject().position();
    for (size_t t = 0; t < PrefabsNPC.size(); ++t) {
        if (!PrefabsNPC[t]) continue;
        Pools().onCreate = [this, t, aqui](GameObject* piece) {
            piece->SetPosition(aqui);
            ++creados_[t];
        };
        Pools().PreLoad(*PrefabsNPC[t], kPreCreados, PadrePrefabs);
    }
    // The hook captures this component and one look's index; left in place, it would count later
    // pieces under the wrong look, or run after the component is gone.
    Pools().onCreate = nullptr;
}

int GestorAscensor::Ociosos(int tipo) const {
    if (tipo < 0 || static_cast<size_t>(tipo) >= PrefabsNPC.size() || !PrefabsNPC[static_cast<size_t>(tipo)]) return 0;
    return static_cast<int>(Pools().Idle(ObjectPool::KeyOf(*PrefabsNPC[static_cast<size_t>(tipo)])));
}

int GestorAscensor::Creados(int tipo) const {
    return tipo >= 0 && static_cast<size_t>(tipo) < creados_.size() ? creados_[static_cast<size_t>(tipo)] : 0;
}

// Only the proportions matter, not a sum of 100: products of 2, 1 and 4 give weights 100, 25 and
// 100. Without a GestorNave the earlier weights stay.
void GestorAscensor::ColocarPorcentaje() {
    const GestorNave* n = GestorNave::Inst;
    if (!n) return;
    Porcentajes = {50 * n->ProductoHotel, 25 * n->ProductoRest, 25 * n->ProductoSpa};
}

void GestorAscensor::AparecerNPC(int nave) {
    if (PrefabsNPC.empty()) return;
    // The draw indexes PrefabsNPC directly, so it relies on the integer Range leaving out its
    // upper end.
    const int tipo = engine().random.Range(0, static_cast<int>(PrefabsNPC.size()));
    const Prefab& plantilla = *PrefabsNPC[static_cast<size_t>(tipo)];
    // A piece made now (the pool ran dry) starts at the elevator like those made up front.
    Pools().onCreate = [this, tipo](GameObject* piece) {
        piece->SetPosition(PadrePrefabs ? PadrePrefabs->position() : gameObject().position());
        ++creados_[static_cast<size_t>(tipo)];
    };
    GameObject* o = Pools().GetObject(plantilla);
    Pools().onCreate = nullptr;
    if (!o) return;
    NPC* g = o->GetComponent<NPC>();
    if (!g) return;
    g->Tipo = tipo;
    if (g->Nav) g->Nav->SetEnabled(false);
    o->SetPosition(gameObject().position());
    o->SetEulerAngles({0, 90, 0});
    // Counted before Activar has run, so EnHotel includes the guest from this frame on; Salir
    // makes the matching count.
    ++Aparecidos;
    StartCoroutine(Activar(g, nave));
}

// The route is copied into the guest and its position reset before SeguirRuta starts the walk.
// With no route the guest stays where it is in Llegando, and the door still opens.
Routine GestorAscensor::Activar(NPC* g, int nave) {
    co_await NextFrame();
    if (g->Nav) g->Nav->SetEnabled(true);
    g->gameObject().SetActive(true);
    g->Nave = nave;
    g->Pasar(Fase::Llegando);
    g->Pose(NPC::kAndando);
    g->CascoPuesto = true;
    if (g->Casco) g->Casco->SetActive(true);
    if (const Recorrido* ruta = GestorRutas::Ruta(GestorRutas::Nodos().Elevador, GestorRutas::Nodos().Esclusa)) {
        g->Ruta = *ruta;
        g->Posicion = 0;
        g->SeguirRuta();
    }
    BajarAscensor();
}

// Guests that have not been told to leave pass through the elevator untouched.
void GestorAscensor::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (o.tag != NPC::kTag) return;
    NPC* g = o.GetComponent<NPC>();
    if (!g || !g->Destruir) return;
    Salir(*g);
}

void GestorAscensor::Salir(NPC& g) {
    // Read before the reset, so finding the right pool does not depend on what ResetearVariables
    // leaves in the guest.
    const int tipo = g.Tipo;
    g.ResetearVariables();
    g.Pasar(Fase::Fuera);
    g.CascoPuesto = true;
    if (g.Casco) g.Casco->SetActive(true);
    if (g.Nav) g.Nav->SetEnabled(false);
    if (tipo >= 0 && static_cast<size_t>(tipo) < PrefabsNPC.size() && PrefabsNPC[static_cast<size_t>(tipo)])
        Pools().RecicleObject(*PrefabsNPC[static_cast<size_t>(tipo)], &g.gameObject());
    if (animAscensor) animAscensor->SetBool("Open", false);
    ++Salidos;
    if (GestorNave::Inst) GestorNave::Inst->DespegarNave(g.Nave);
}

// Only looks and reserves nothing, so the caller must take the place before anything else can. A
// single free kind is returned without using up a random draw.
int GestorAscensor::DondeIr() {
    ListaInt.clear();
    const GestorHabitaciones* h = GestorHabitaciones::Inst;
    if (h && !h->HabitacionLibre.empty()) ListaInt.push_back(NPC::kHabitacion);
    if (servicios::MesaLibre()) ListaInt.push_back(NPC::kRestaurante);
    if (servicios::SpaLibre()) ListaInt.push_back(NPC::kSpa);
    if (ListaInt.empty()) return NPC::kEspera;
    if (ListaInt.size() == 1) return ListaInt[0];
    float W = 0;
    for (int k : ListaInt) W += Porcentajes[static_cast<size_t>(k)];
    return Elegir(ListaInt, Porcentajes, engine().random.Range(0.0f, W));
}

// With lista {0, 2} and pesos {100, 25, 50}, r = 99 gives 0 and r = 120 passes 100 but is below
// 150, giving 2. The fallback covers r equal to the total and weights that are all zero. The list
// must not be empty.
int GestorAscensor::Elegir(const std::vector<int>& lista, const std::vector<float>& pesos, float r) {
    float suma = 0;
    for (int k : lista) {
        suma += pesos[static_cast<size_t>(k)];
        if (r < suma) return k;
    }
    return lista.front();
}

void GestorAscensor::SacarPos(NPC& g) {
    const int k = DondeIr();
    switch (k) {
        case NPC::kHabitacion:
            // No null test is needed: DondeIr offers a room only when the manager exists and has a
            // free one, and nothing runs in between.
            g.Habitacion = GestorHabitaciones::Inst->SacarHabitacion();
            g.Pasar(Fase::ACola);
            g.IrA(Cola);
            break;
        case NPC::kRestaurante:
            g.Pos1 = servicios::BuscarMesa();
            g.Pasar(Fase::AServicio);
            g.IrA(servicios::EntradaRestaurante(0));
            break;
        case NPC::kSpa:
            g.Pos1 = servicios::BuscarDisponibleSpa();
            // Spa guests queue at reception like room guests; the counter later tells them apart
            // by Estado. Restaurant guests skip the line.
            g.Pasar(Fase::ACola);
            g.IrA(Cola);
            break;
        default:
            Esperar(g);
            // Returns early because Esperar sets Estado itself.
            return;
    }
    g.Estado = k;
}

// Nothing is free: the guest sits on a lobby spot 0-9 until a place frees. With no such spot free either
// it has nowhere to wait, and it goes back to its ship rather than stand in the way.
void GestorAscensor::Esperar(NPC& g) {
    g.Estado = NPC::kEspera;
    Recibidor* rec = Recibidor::Inst;
    // Holds indices into PosicionesDisponibles, not spot numbers. With spots {12, 4, 7} available
    // it becomes {1, 2}; drawing the second gives index 2, so spot 7 is taken and {12, 4} remains.
    std::vector<size_t> libres;
    if (rec)
        for (size_t i = 0; i < rec->PosicionesDisponibles.size(); ++i)
            if (rec->PosicionesDisponibles[i] < kPuestosEspera) libres.push_back(i);
    if (libres.empty()) {
        ++SinSitio;
        g.Pasar(Fase::Saliendo);
        // Without this flag the elevator's trigger would let the guest pass and never recycle it.
        g.Destruir = true;
        // Back the way it came: the elevator's route to the airlock, walked backwards.
        const Recorrido* ida = GestorRutas::Ruta(GestorRutas::Nodos().Elevador, GestorRutas::Nodos().Esclusa);
        g.Ruta = ida ? Recorrido(ida->rbegin(), ida->rend()) : Recorrido{};
        g.Posicion = 0;
        g.SeguirRuta();
        return;
    }
    const size_t i = libres[static_cast<size_t>(engine().random.Range(0, static_cast<int>(libres.size())))];
    PosRec = rec->PosicionesDisponibles[i];
    rec->PosicionesDisponibles.erase(rec->PosicionesDisponibles.begin() + static_cast<std::ptrdiff_t>(i));
    g.Pos1 = PosRec;
    g.Pasar(Fase::AEspera);
    g.IrA(NPC::PuntoPuesto(PosRec));
    NpcEspera.emplace_back(&g);
}

// Serves at most one guest per call, and the kind that was freed decides where it goes, not the
// weights. A kind outside 0 to 2 is recorded in Esperas but moves nobody.
void GestorAscensor::AcabarEspera(int Cual) {
    Esperas.push_back(Cual);
    if (Esperas.size() > kEsperasRecordadas) Esperas.erase(Esperas.begin());
    // Guests returned to the pool since they queued are no longer waiting.
    std::erase_if(NpcEspera, [](const Ref<NPC>& g) { return !g || !g->gameObject().activeInHierarchy(); });
    if (NpcEspera.empty()) return;
    // The freed place may already be taken again in the same frame; then the guest keeps waiting.
    const GestorHabitaciones* h = GestorHabitaciones::Inst;
    // Leaving here comes before any change to the guest, so it keeps both its lobby spot and its
    // turn.
    if ((Cual == 0 && (!h || h->HabitacionLibre.empty())) || (Cual == 1 && !servicios::MesaLibre()) ||
        (Cual == 2 && !servicios::SpaLibre()) || Cual < 0 || Cual > 2)
        return;
    NPC& g = *NpcEspera.front();
    // Its lobby spot goes back whether it had sat down or was still walking to it.
    if (!g.Destino) g.IrAntiguaPos();
    // Must come before the switch, which overwrites Pos1 with the new table or spa place.
    if (Recibidor::Inst && g.Pos1 >= 0) Recibidor::Inst->PosicionesDisponibles.push_back(g.Pos1);
    g.PararEmocion();
    switch (Cual) {
        case 2:
            g.Pos1 = servicios::BuscarDisponibleSpa();
            g.Estado = NPC::kSpa;
            g.Pasar(Fase::AServicio);
            // A waiting guest goes to the spa by a direct route, without the reception line that
            // SacarPos sends new spa guests to.
            if (const GestorRutas* red = GestorRutas::Inst) {
                g.Ruta = red->Rutas[17][14];
                g.Posicion = 0;
                g.Destino = nullptr;
                g.SeguirRuta();
            }
            break;
        case 1:
            g.Pos1 = servicios::BuscarMesa();
            g.Estado = NPC::kRestaurante;
            g.Pasar(Fase::AServicio);
            g.IrA(Rest);
            break;
        default:
            g.Habitacion = GestorHabitaciones::Inst->SacarHabitacion();
            g.Estado = NPC::kHabitacion;
            g.Pasar(Fase::ACola);
            g.IrA(Cola);
            break;
    }
    NpcEspera.erase(NpcEspera.begin());
}

void GestorAscensor::BajarAscensor() {
    if (animAscensor) animAscensor->SetBool("Open", true);
    if (Efectos::Inst) Efectos::Inst->RealizarSonido(sound::kElevatorDoorOpen, gameObject().position(), 1, 0, nullptr, 20, 1);
    // A new arrival restarts the closing time: openings at 0 s and 1 s leave one close, at 2.5 s,
    // instead of a door shutting on the second guest at 1.5 s.
    StopCoroutine(Cerrando);
    Cerrando = StartCoroutine(CerrarTras());
}

Routine GestorAscensor::CerrarTras() {
    co_await Seconds(kCerrarPuerta);
    if (Efectos::Inst) Efectos::Inst->RealizarSonido(sound::kElevatorDoorClose, gameObject().position(), 1, 0, nullptr, 20, 1);
    if (animAscensor) animAscensor->SetBool("Open", false);
    // Clears its own handle so that the reflected Cerrando reads false once the door has closed.
    Cerrando.Clear();
}

void GestorAscensor::Reflect(Reflector& r) {
    r.Field("PadrePrefabs", PadrePrefabs);
    r.Property("PrefabsNPC", [this] { return static_cast<int>(PrefabsNPC.size()); });
    r.Field("Porcentajes", Porcentajes);
    r.Field("ListaInt", ListaInt);
    r.Field("Cola", Cola);
    r.Field("Rest", Rest);
    r.Field("NpcEspera", NpcEspera);
    r.Field("PosRec", PosRec);
    r.Field("animAscensor", animAscensor);
    r.Property("Cerrando", [this] { return static_cast<bool>(Cerrando); });
    r.Field("Aparecidos", Aparecidos);
    r.Field("Salidos", Salidos);
    r.Field("SinSitio", SinSitio);
    // Runs the whole query for one number, and that number covers the process, unlike the traffic
    // figures above, which belong to this component.
    r.Property("TerminadasPorCota", [] { return fases::Consultar().terminadas; });
    r.Field("Esperas", Esperas);
    r.Property("EnHotel", [this] { return EnHotel(); });
    r.Method("AparecerNPC", [this](int n) { AparecerNPC(n); });
    r.Method("ColocarPorcentaje", [this] { ColocarPorcentaje(); });
    r.Method("DondeIr", [this] { return DondeIr(); });
    r.Method("AcabarEspera", [this](int c) { AcabarEspera(c); });
    r.Method("BajarAscensor", [this] { BajarAscensor(); });
    r.Method("Ociosos", [this](int t) { return Ociosos(t); });
    r.Method("Creados", [this](int t) { return Creados(t); });
}

}  // namespace nebula
