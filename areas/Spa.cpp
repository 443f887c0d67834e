/*
 * Runs the spa: three kinds of numbered spots and a pool whose places share spot 11, each service
 * with a level that sets its price and capacity. EstadoDelNivel builds the free lists from the
 * levels and AlSubirNivel adds to them. BuscarDisponible reserves a spot, Entrar sends the guest
 * to it, and Estancia, started by SacarPosPis for the pool or by CorutinaEsperar, times the stay,
 * frees the spot and takes the payment. The pool uses two lists: PosicionesDisponibles holds its
 * spot once per free place, PosicionesDisponiblesPis the place numbers.
 */
#include "areas/Spa.h"

#include <algorithm>

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/MenuReparar.h"
#include "areas/PresentadorEscalera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/SavedGame.h"
#include "guests/Cobro.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "guests/GestorSliders.h"
#include "guests/NPC.h"
#include "guests/Servicios.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Spa, Inst)

namespace {

constexpr int kSpaLogro = 4;
constexpr int kEsperaSpa = 2;  // the elevator's waiting list: a spa spot is free
constexpr float kDuracionBurbujas = 3.0f;  // length of the bubbling clip
constexpr int kProbFeliz = 20;             // percent: a happy bubble at a good service
constexpr int kNivelFeliz = 2;             // a service above this level can please

// Spots of each service that exist from level 1, from level 3 and from level 5.
constexpr int kDesdeNivel1[3][2] = {{0, -1}, {3, 4}, {8, -1}};
constexpr int kDesdeNivel3[3] = {1, 5, 9};
// A -1 marks an unused slot and has to be skipped. Service 1, for example, has spots 3 and 4 from
// the start, 5 from level 3, and 6 and 7 from level 5.
constexpr int kDesdeNivel5[3][2] = {{2, -1}, {6, 7}, {10, -1}};

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

template <class T>
T* En(const std::vector<Ref<T>>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)].get() : nullptr;
}

void Avisar() {
    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(kEsperaSpa);
}

}  // namespace

// Has to agree with the tables above: 0 to 2 is service 0, 3 to 7 service 1, 8 to 10 service 2,
// and anything higher the pool.
int Spa::Servicio(int p) { return p <= 2 ? 0 : p <= 7 ? 1 : p <= 10 ? 2 : kPiscina; }

int Spa::PlazasPiscina(int L) {
    static constexpr int kPlazas[] = {0, 1, 2, 3, 5, 7};
    return kPlazas[std::clamp(L, 0, 5)];
}

// ---------------------------------------------------------------- creation

void Spa::Awake() {
    CargarNiveles();
    // PonerPrecio skips an element with no entry in Precio, so the four entries must exist before
    // EstadoDelNivel runs.
    Precio.assign(4, 0);
    Atendidos = SavedGame::GetInt(keys::kAtendidosSpa);
    // Scales the price tables in place, so this must run once, and before PonerPrecio copies from
    // them.
    for (ListaPrecios& t : PrecioMejora)
        for (float& p : t.Precio) p *= kFactorPrecio;
    const bool reparado = LeerReparado("spa");
    MostrarModelos();
    for (Ref<GameObject>& p : Posiciones) Mostrar(p.get(), false);
    // A broken spa stops here without building its free lists; that is left to EstadoDelNivel.
    if (!reparado) {
        Mostrar(ObjetoReparar.get(), true);
        Mostrar(Barman.get(), false);
        return;
    }
    EstadoDelNivel();
}

void Spa::EstadoDelNivel() {
    Mostrar(ObjetoReparar.get(), false);
    Mostrar(Barman.get(), true);
    MostrarModelos();
    for (int i = 0; i < kElements; ++i) PonerPrecio(i);
    MoverPiscina();
    PosicionesDisponibles.clear();
    PosicionesDisponiblesPis.clear();
    for (int i = 0; i < 3; ++i) {
        const int L = NivelAreas[static_cast<size_t>(i)];
        for (int p : kDesdeNivel1[i])
            if (p >= 0) AnadirPuesto(p);
        if (L >= 3) AnadirPuesto(kDesdeNivel3[i]);
        if (L >= 5)
            for (int p : kDesdeNivel5[i])
                if (p >= 0) AnadirPuesto(p);
    }
    for (int k = 0; k < PlazasPiscina(NivelAreas[kPiscina]); ++k) AnadirPlaza(k);
    // Counts the spots that exist, so it is taken while they are all still free. With all four
    // elements at level 1 it is 1 + 2 + 1 + 1 = 5.
    PosTotales = static_cast<int>(PosicionesDisponibles.size());
}

void Spa::AnadirPuesto(int p) {
    PosicionesDisponibles.push_back(p);
    Mostrar(En(Posiciones, p), true);
}

void Spa::AnadirPlaza(int k) {
    // The place and one entry of spot 11 go in together: a pool with 3 free places has its spot in
    // PosicionesDisponibles three times.
    PosicionesDisponiblesPis.push_back(k);
    AnadirPuesto(kPuestoPiscina);
}

void Spa::PonerPrecio(int i) {
    if (static_cast<size_t>(i) >= PrecioMejora.size() || static_cast<size_t>(i) >= Precio.size()) return;
    const std::vector<float>& t = PrecioMejora[static_cast<size_t>(i)].Precio;
    if (t.empty()) return;
    const int L = NivelAreas[static_cast<size_t>(i)];
    int k;
    // The pool has a price for each level; in the other services levels 2 and 3 share entry 1, and
    // 4 and 5 share entry 2. The clamp below lets a short table stay on its last price.
    if (i == kPiscina) k = L - 1;
    else k = L == 1 ? 0 : (L == 2 || L == 3) ? 1 : (L == 4 || L == 5) ? 2 : 3;
    Precio[static_cast<size_t>(i)] = t[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(t.size()) - 1))];
}

// Spot 11 and its approach point stand where the pool of the current level stands.
void Spa::MoverPiscina() {
    const int L = NivelAreas[kPiscina];
    GameObject* donde = En(ColocarPiscina, std::clamp(L, 1, static_cast<int>(ColocarPiscina.size())) - 1);
    GameObject* puesto = En(Posiciones, kPuestoPiscina);
    GameObject* ir = En(PosIr, kPuestoPiscina);
    if (!donde || !puesto) return;
    // The old position must be read before the move: the approach point shifts by the same
    // distance and so keeps its offset from the spot.
    const Vec3 antes = puesto->position();
    puesto->SetPosition(donde->position());
    if (ir) ir->SetPosition(ir->position() + (donde->position() - antes));
}

void Spa::Start() {
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->spa = this;
    SumarAlHotel();
    if (EnServicio()) EmpezarBurbujas();
}

void Spa::EmpezarBurbujas() {
    // Stops a loop already held, so that a second call does not leave two bubbling sounds
    // overlapping.
    StopCoroutine(Burbujas);
    Burbujas = StartCoroutine(BucleBurbujas());
}

Routine Spa::BucleBurbujas() {
    for (;;) {
        const Mejora* primero = areas.size() > kPiscina && !areas[kPiscina].mejoras.empty() ? &areas[kPiscina].mejoras[0] : nullptr;
        // Looked up on each turn; the sound comes from the pool's first model, or from the spa
        // itself if there is none.
        const Vec3 donde = primero && primero->ObjetoMejora ? primero->ObjetoMejora->position() : gameObject().position();
        if (Efectos::Inst) Efectos::Inst->RealizarSonido(sound::kSpaBubbles, donde, 0.5f, 0, nullptr, 7, 1);
        co_await Seconds(kDuracionBurbujas);
    }
}

// ---------------------------------------------------------------- upgrade side

void Spa::Subir() {
    if (MenuArea::Inst) MenuArea::Inst->Subir();
    ActualizarMenu();
}

int Spa::EsperaAscensor() const { return kEsperaSpa; }

void Spa::TrasReparar() { EmpezarBurbujas(); }

void Spa::AlSubirNivel(int i, int L) {
    PonerPrecio(i);
    // The list's growth tells how many spots this level opened, so PosTotales and the call to the
    // elevator need no count per case.
    const int antes = static_cast<int>(PosicionesDisponibles.size());
    if (i < kPiscina) {
        // Equality adds the spots once, at the level that opens them, so levels must rise one at a
        // time.
        if (L == 3) AnadirPuesto(kDesdeNivel3[i]);
        if (L == 5)
            for (int p : kDesdeNivel5[i])
                if (p >= 0) AnadirPuesto(p);
    } else {
        // Adds only the new places: level 4 goes from PlazasPiscina(3) = 3 to PlazasPiscina(4) =
        // 5, which is places 3 and 4.
        for (int k = PlazasPiscina(L - 1); k < PlazasPiscina(L); ++k) AnadirPlaza(k);
        MoverPiscina();
    }
    const int nuevos = static_cast<int>(PosicionesDisponibles.size()) - antes;
    PosTotales += nuevos;
    if (nuevos > 0) Avisar();
    Celebrar(static_cast<size_t>(i));
}

void Spa::ActualizarMenu() {
    if (!EnServicio()) {
        MenuFueraDeServicio(*this, &BotonesDesplegables::Spa, kSpaLogro, PrecioReparar);
        return;
    }
    PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Spa, kSpaLogro, [this](MenuArea& m) {
        PresentadorEscalera::PonerEstadistica(m, 1, 22, FormatGold(Precio[0]));
        PresentadorEscalera::PonerEstadistica(m, 2, 20, FormatGold(Precio[1]));
        PresentadorEscalera::PonerEstadistica(m, 3, 23, FormatGold(Precio[2]));
        PresentadorEscalera::PonerEstadistica(m, 4, 21, FormatGold(Precio[3]));
        PresentadorEscalera::PonerEstadistica(m, 0, 1, std::to_string(PosTotales));
    });
}

// ---------------------------------------------------------------- service side

int Spa::BuscarDisponible() {
    if (PosicionesDisponibles.empty()) return -1;
    // The pool's chance grows with its free places: in {0, 3, 11, 11} it holds two of the four
    // entries.
    const int k = engine().random.Range(0, static_cast<int>(PosicionesDisponibles.size()));
    const int p = PosicionesDisponibles[static_cast<size_t>(k)];
    PosicionesDisponibles.erase(PosicionesDisponibles.begin() + k);
    return p;
}

void Spa::Entrar(NPC& g) {
    // Without the Entrada test, a guest with no destination would match a missing entrance.
    if (!Entrada || g.Destino.get() != Entrada.get()) return;
    GameObject* puesto = En(Posiciones, g.Pos1);
    GameObject* ir = En(PosIr, g.Pos1);
    if (!puesto || !ir) {
        // No spot was reserved for it: it skips the visit rather than stand at the door.
        Log::Warn("a guest reached the spa without a spot; it goes on");
        g.Destino = nullptr;
        ++g.Acciones;
        g.Vuelta = 2;
        g.ComprobarEstado();
        return;
    }
    // Destino names the spot itself, while the walk goes to its approach point in PosIr.
    g.Destino = puesto;
    if (g.Nav) g.Nav->SetDestination(ir->position());
}

void Spa::SacarPosPis(NPC& npc) {
    if (PosicionesDisponiblesPis.empty()) {
        // Spot 11 is listed once per free place, so a guest holding it always finds one; if the lists
        // ever disagree the guest still stays, at the pool's first place.
        Log::Warn("Spa.SacarPosPis: no free pool place for a guest holding the pool");
        npc.Pos2 = 0;
    } else {
        const int k = engine().random.Range(0, static_cast<int>(PosicionesDisponiblesPis.size()));
        // Pos2 has to be set before Estancia starts, which copies it to know which place to give
        // back.
        npc.Pos2 = PosicionesDisponiblesPis[static_cast<size_t>(k)];
        PosicionesDisponiblesPis.erase(PosicionesDisponiblesPis.begin() + k);
    }
    StartCoroutine(Estancia(&npc, npc.Pos1));
}

void Spa::CorutinaEsperar(NPC& nPC) { StartCoroutine(Estancia(&nPC, nPC.Pos1)); }

Routine Spa::Estancia(NPC* npc, int p) {
    Ref<NPC> g = npc;
    const int t = Servicio(p);
    const bool piscina = t == kPiscina;
    // The place is copied, like the spot p, so the right ones are freed even if the guest has been
    // given others by the end of the wait.
    const int plaza = npc->Pos2;
    bool feliz = false;
    // Needs a draw of 0 to 19 out of 0 to 99 and a service at level 3 or more; feliz remembers it,
    // so that only a bubble shown here is removed.
    if (engine().random.Range(0, 100) < kProbFeliz && NivelAreas[static_cast<size_t>(t)] > kNivelFeliz) {
        feliz = true;
        npc->EmocionFeliz();
    }
    const float T = static_cast<size_t>(t) < TiempoSegundos.size() ? static_cast<float>(TiempoSegundos[static_cast<size_t>(t)]) : 1;
    GameObject* sobre = piscina ? En(PosPiscina, plaza) : En(Posiciones, p);
    npc->Pasar(Fase::EnSpa, T + fases::kMargen);
    // Read after Pasar, so that it belongs to the stay just begun; the comparison after the wait
    // tells whether the guest is still in it.
    const uint32_t serie = npc->SerieFase();
    const int barra = GestorSliders::Inst ? GestorSliders::Inst->Colocar(sobre ? sobre->position() : npc->gameObject().position(), T) : 0;
    co_await Seconds(T);
    if (GestorSliders::Inst) GestorSliders::Inst->Devolver(barra);
    if (Atendidos < kMaxAtendidos) {
        ++Atendidos;
        SavedGame::SetInt(keys::kAtendidosSpa, Atendidos);
    }
    // Freed whether or not the guest is still here, or the spot would be lost. The count above
    // likewise includes stays that were cut short.
    PosicionesDisponibles.push_back(p);
    if (piscina) PosicionesDisponiblesPis.push_back(plaza);
    // A guest that left meanwhile (its stay ended by its bound) is no longer this stay's.
    if (g && g->SerieFase() == serie) {
        // The position is taken and the payment made before IrAntiguaPos and ComprobarEstado run.
        // The price is the one in force when the stay ends, so an upgrade meanwhile already
        // counts.
        const Vec3 donde = g->gameObject().position();
        cobro::Cobrar(Precio[static_cast<size_t>(t)], {donde.x, 0, donde.z}, Fuente::PagoSpa);
        g->IrAntiguaPos();
        ++g->Acciones;
        g->Vuelta = 2;
        g->ComprobarEstado();
        if (feliz) servicios::QuitarReaccion(*g);
    }
    // Comes last, when the spot is already back on the list for a guest who was waiting.
    Avisar();
}

// ---------------------------------------------------------------- reflection

void Spa::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("PrecioReparar", PrecioReparar);
    r.Field("ObjetoReparar", ObjetoReparar);
    r.Field("Barman", Barman);
    r.Field("PrecioMejora", PrecioMejora);
    r.Field("Precio", Precio);
    r.Field("Posiciones", Posiciones);
    r.Field("PosIr", PosIr);
    r.Field("ColocarPiscina", ColocarPiscina);
    r.Field("PosicionesDisponibles", PosicionesDisponibles);
    r.Field("PosicionesDisponiblesPis", PosicionesDisponiblesPis);
    r.Field("PosTotales", PosTotales);
    r.Field("Atendidos", Atendidos);
    r.Field("Entrada", Entrada);
    r.Field("PosPiscina", PosPiscina);
    r.Field("TiempoSegundos", TiempoSegundos);
    r.Property("Burbujas", [this] { return static_cast<bool>(Burbujas); });
    r.Property("EnServicio", [this] { return EnServicio(); });
    r.Method("Subir", [this] { Subir(); });
    r.Method("Reparar", [this] { Reparar(); });
    r.Method("BuscarDisponible", [this] { return BuscarDisponible(); });
}

}  // namespace nebula
