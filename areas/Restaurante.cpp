/*
 * Runs the restaurant's upgrades and its meals. In a repaired restaurant the saved levels become
 * seats, idle cooks, meal price and cooking time. A meal then passes from step to step: BuscarMesa
 * reserves a table, Entrar assigns the guest to its seat, PedirComida finds a cook or queues the
 * table, Cocinar waits and puts out the dish, and Comer waits, frees the table and collects the
 * money. These steps share the lists of free tables, idle cooks and waiting tables, and the table
 * number links guest, seat and dish throughout.
 */
#include "areas/Restaurante.h"

#include <algorithm>

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/MenuFilas.h"
#include "areas/MenuReparar.h"
#include "areas/PresentadorEscalera.h"
#include "core/Animator.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Prefab.h"
#include "core/SavedGame.h"
#include "guests/Cobro.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "guests/GestorReacciones.h"
#include "guests/GestorSliders.h"
#include "guests/NPC.h"
#include "guests/Servicios.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Restaurante, Inst)

namespace {

constexpr int kRestauranteLogro = 1;
constexpr int kEsperaRestaurante = 1;   // the elevator's waiting list: a table is free
constexpr float kDuracionSonidoCocina = 2.0f;  // length of the cooking clip
constexpr int kProbReaccion = 30;       // percent: a reaction when the meal arrives
constexpr size_t kMesas = 16;

// Gives nullptr for an index outside the list as well as for an empty entry, so callers need a
// single null test.
template <class T>
T* En(const std::vector<Ref<T>>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)].get() : nullptr;
}

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Call it after the table is back in PosicionesDisponibles, so that a guest who was waiting can
// find it.
void Avisar() {
    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(kEsperaRestaurante);
}

}  // namespace

// ---------------------------------------------------------------- creation

void Restaurante::Awake() {
    CargarNiveles();
    Atendidos = SavedGame::GetInt(keys::kAtendidosRest);
    nPCsSillas.assign(kMesas, {});
    // One handle per rung of the cooks' element, so Cocinar can index it by cook; it stays empty
    // if that element is missing.
    Sonido.assign(areas.size() > kCocineros ? areas[kCocineros].mejoras.size() : 0, {});
    // The dining room says whether the restaurant is in service. The elements are repaired together, so
    // in a repaired restaurant a saved level 0 reads as 1; the store keeps what it has.
    const bool reparado = NivelAreas[kComedor] > 0;
    // Starts at element 1 because the dining room, element 0, is the one that decides.
    // EstadoDelNivel reads these levels, so the correction has to come first.
    for (size_t e = 1; reparado && e < NivelAreas.size(); ++e) {
        if (NivelAreas[e] > 0) continue;
        Log::Warn("saved " + keys::AreaLevel(Texto, static_cast<int>(e)) + " = " + std::to_string(NivelAreas[e]) +
                  " in a repaired restaurant; read as 1");
        NivelAreas[e] = 1;
    }
    MostrarModelos();
    for (Ref<GameObject>& a : Asientos) Mostrar(a.get(), false);
    if (!reparado) {
        Mostrar(ObjetosReparar.get(), true);
    } else {
        EstadoDelNivel();
    }
    MostrarFlecha();
}

void Restaurante::MostrarFlecha() {
    const bool primero = WroldTimeAPI::Inst && WroldTimeAPI::Inst->Primero != 0;
    Mostrar(Flecha.get(), !EnServicio() && primero);
}

// The state of the current levels: models, meal price, cooking time, cooks, seats and dishes.
void Restaurante::EstadoDelNivel() {
    Mostrar(ObjetosReparar.get(), false);
    MostrarModelos();
    const int L0 = NivelAreas[kComedor], L1 = NivelAreas[kMenu], L2 = NivelAreas[kCocina], L3 = NivelAreas[kCocineros];
    if (!DinerosLvl.empty()) DineroComida = DinerosLvl[static_cast<size_t>(std::clamp(L1, 1, static_cast<int>(DinerosLvl.size())) - 1)];
    if (!TiempoCocinando.empty())
        Tiempos[1] = TiempoCocinando[static_cast<size_t>(std::clamp(L2, 1, static_cast<int>(TiempoCocinando.size())) - 1)];
    // Both free lists are rebuilt as if no cook worked and no guest sat, so this must not run in
    // the middle of service.
    CocinerosDisponibles.clear();
    for (int k = 0; k < L3; ++k) AnadirCocinero(k);
    PosicionesDisponibles.clear();
    // Dining-room level 3 gives NumeroSillas[2] = 6, so seats 0 to 5 open.
    AnadirAsientos(0, NumeroSillas[static_cast<size_t>(std::clamp(L0, 1, 6) - 1)]);
    PrepararPlatos(L1);
}

void Restaurante::AnadirAsientos(int desde, int hasta) {
    for (int k = desde; k < hasta; ++k) {
        if (static_cast<size_t>(k) >= Asientos.size()) break;
        PosicionesDisponibles.push_back(k);
        Mostrar(Asientos[static_cast<size_t>(k)].get(), true);
    }
}

void Restaurante::AnadirCocinero(int k) {
    if (static_cast<size_t>(k) < CocinerosAnim.size() && CocinerosAnim[static_cast<size_t>(k)])
        CocinerosAnim[static_cast<size_t>(k)]->SetBool("Idle", true);
    CocinerosDisponibles.push_back(k);
    // Moves cook 6 to the end, where IniciarComida takes its next cook, and keeps the order of the
    // others: {0, 6} plus cook 2 becomes {0, 2, 6}, so 6 goes first and then 2.
    std::stable_partition(CocinerosDisponibles.begin(), CocinerosDisponibles.end(),
                          [](int c) { return c != kCocineroPrimero; });
}

// Five dishes of menu level L ready in their own pool (a level already in use keeps its pool).
void Restaurante::PrepararPlatos(int L) {
    if (L < 1 || static_cast<size_t>(L) > Platos.size() || !Platos[static_cast<size_t>(L - 1)]) return;
    const Prefab& p = *Platos[static_cast<size_t>(L - 1)];
    // Cocinar calls this for its orders too, so without the test the pool would be loaded again
    // with them.
    if (platos_.Has(ObjectPool::KeyOf(p))) return;
    platos_.PreLoad(p, 5, PadreComida ? PadreComida : &gameObject());
}

int Restaurante::PlatosLibres(int L) const {
    if (L < 1 || static_cast<size_t>(L) > Platos.size() || !Platos[static_cast<size_t>(L - 1)]) return 0;
    return static_cast<int>(platos_.Idle(ObjectPool::KeyOf(*Platos[static_cast<size_t>(L - 1)])));
}

void Restaurante::Start() {
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->restaurante = this;
    SumarAlHotel();
}

// ---------------------------------------------------------------- upgrade side

int Restaurante::EsperaAscensor() const { return kEsperaRestaurante; }

void Restaurante::AntesDeReparar() {
    Mostrar(Flecha.get(), false);
    Mostrar(ObjetosReparar.get(), false);
}

void Restaurante::AlSubirNivel(int i, int L) {
    switch (i) {
        case kComedor:
            // Opens just the seats the new level adds: L = 3 goes from NumeroSillas[1] = 4 to
            // NumeroSillas[2] = 6, which is seats 4 and 5. At L = 1 both indexes clamp to 0 and
            // nothing is added.
            AnadirAsientos(NumeroSillas[static_cast<size_t>(std::clamp(L - 2, 0, 5))], NumeroSillas[static_cast<size_t>(std::clamp(L - 1, 0, 5))]);
            Celebrar(0);
            Avisar();
            break;
        case kMenu:
            // This also applies to meals already on the table, since Comer reads DineroComida when
            // the guest pays.
            if (static_cast<size_t>(L) <= DinerosLvl.size()) DineroComida = DinerosLvl[static_cast<size_t>(L - 1)];
            PrepararPlatos(L);
            break;
        case kCocina:
            // Orders already cooking keep their old time, as Cocinar copied it when they began.
            if (static_cast<size_t>(L) <= TiempoCocinando.size()) Tiempos[1] = TiempoCocinando[static_cast<size_t>(L - 1)];
            Celebrar(1);
            break;
        case kCocineros:
            // The new cook's model comes on with the level (MostrarModelo); it takes the oldest order.
            ComprobarListaEspera(L - 1);
            Celebrar(2);
            break;
        default:
            break;
    }
}

// Cooks stay: at level L the models of cooks 0 … L − 1 are on.
void Restaurante::MostrarModelo(int i) {
    if (i != kCocineros) {
        AreaMejorable::MostrarModelo(i);
        return;
    }
    auto& rungs = areas[static_cast<size_t>(i)].mejoras;
    for (size_t k = 0; k < rungs.size(); ++k)
        Mostrar(rungs[k].ObjetoMejora.get(), static_cast<int>(k) < NivelAreas[static_cast<size_t>(i)]);
}

void Restaurante::ActualizarMenu() {
    if (EnServicio()) {
        Mostrar(MenuArea::Inst ? MenuArea::Inst->BotonRestaurar : nullptr, false);
        PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Rest, kRestauranteLogro, [this](MenuArea& m) {
            PresentadorEscalera::PonerEstadistica(m, 1, 1, std::to_string(NumeroSillas[static_cast<size_t>(std::clamp(NivelAreas[kComedor], 1, 6) - 1)]));
            PresentadorEscalera::PonerEstadistica(m, 2, 32, FormatGold(DineroComida));
            PresentadorEscalera::PonerEstadistica(m, 3, 24, PlainNumber(Tiempos[1]));
            PresentadorEscalera::PonerEstadistica(m, 4, 10, std::to_string(NivelAreas[kCocineros]));
            PresentadorEscalera::OcultarTexto(m, 0);
        });
        return;
    }
    MenuFueraDeServicio(*this, &BotonesDesplegables::Rest, kRestauranteLogro, PrecioReparar);
}

// ---------------------------------------------------------------- service side

int Restaurante::BuscarMesa() {
    if (PosicionesDisponibles.empty()) return -1;
    const int k = engine().random.Range(0, static_cast<int>(PosicionesDisponibles.size()));
    const int mesa = PosicionesDisponibles[static_cast<size_t>(k)];
    // Taking the table off the list now reserves it while the guest is still on its way; Comer
    // puts it back after the meal.
    PosicionesDisponibles.erase(PosicionesDisponibles.begin() + k);
    return mesa;
}

void Restaurante::Entrar(NPC& g, const GameObject&) {
    // Ignores another touch by a guest already let in. The Destino test also matters for the next
    // line: En gives nullptr for a missing entrance, which a guest with no destination would
    // match.
    if (g.Restaurant || !g.Destino) return;
    if (g.Destino.get() != En(Entradas, 0) && g.Destino.get() != En(Entradas, 1)) return;
    GameObject* asiento = En(Asientos, g.Pos1);
    if (!asiento || static_cast<size_t>(g.Pos1) >= nPCsSillas.size()) {
        // No table was reserved for it: it skips the meal rather than stand at the door.
        Log::Warn("a guest reached the restaurant without a table; it goes on");
        // Closes the visit with the same Acciones, Vuelta and ComprobarEstado steps as Comer, but
        // with no table to free and no payment.
        g.Destino = nullptr;
        ++g.Acciones;
        g.Vuelta = 1;
        g.ComprobarEstado();
        return;
    }
    g.Restaurant = true;
    // Filled in before the guest is sent to the seat, since the cooking steps carry only the table
    // number and Comer finds its guest through this entry.
    nPCsSillas[static_cast<size_t>(g.Pos1)] = &g;
    g.IrA(asiento);
}

void Restaurante::PedirComida(int Mesa) {
    if (CocinerosDisponibles.empty()) ListaDeEspera.push_back(Mesa);
    else IniciarComida(Mesa);
}

void Restaurante::IniciarComida(int Mesa) {
    // Repeats PedirComida's test because this method can also be called directly, and back() needs
    // a cook in the list.
    if (CocinerosDisponibles.empty()) {
        ListaDeEspera.push_back(Mesa);
        return;
    }
    const int c = CocinerosDisponibles.back();
    CocinerosDisponibles.pop_back();
    if (static_cast<size_t>(c) < CocinerosAnim.size() && CocinerosAnim[static_cast<size_t>(c)])
        CocinerosAnim[static_cast<size_t>(c)]->SetBool("Idle", false);
    StartCoroutine(Cocinar(c, Mesa));
}

// Gives a cook who is newly added or just done the oldest waiting order; with none, the cook joins
// the idle list. A cook who gets an order here skips that list, so tables wait only while no cook
// is idle.
void Restaurante::ComprobarListaEspera(int Cocinero) {
    if (!ListaDeEspera.empty()) {
        const int m = ListaDeEspera.front();
        ListaDeEspera.erase(ListaDeEspera.begin());
        if (static_cast<size_t>(Cocinero) < CocinerosAnim.size() && CocinerosAnim[static_cast<size_t>(Cocinero)])
            CocinerosAnim[static_cast<size_t>(Cocinero)]->SetBool("Idle", false);
        StartCoroutine(Cocinar(Cocinero, m));
        return;
    }
    AnadirCocinero(Cocinero);
}

Routine Restaurante::BucleSonido(int c) {
    // Runs until stopped: Cocinar keeps the handle and must end it, or the sound would go on
    // repeating after the meal is cooked.
    for (;;) {
        if (Efectos::Inst) Efectos::Inst->RealizarSonido(sound::kCooking, gameObject().position(), 0.5f, 0, nullptr, 7, 1);
        co_await Seconds(kDuracionSonidoCocina);
    }
    (void)c;
}

Routine Restaurante::Cocinar(int c, int m) {
    const size_t ci = static_cast<size_t>(c);
    if (ci < Sonido.size()) {
        // Ends a loop still held for this cook before its handle is overwritten, because a loop
        // without its handle could no longer be stopped.
        StopCoroutine(Sonido[ci]);
        Sonido[ci] = StartCoroutine(BucleSonido(c));
    }
    // Copied once so that the wait and the progress bar agree even if the kitchen level rises
    // meanwhile.
    const float T = Tiempos[1];
    const Mejora* rung = areas.size() > kCocineros && ci < areas[kCocineros].mejoras.size() ? &areas[kCocineros].mejoras[ci] : nullptr;
    const Vec3 sobre = rung && rung->ObjetoMejora ? rung->ObjetoMejora->position() : gameObject().position();
    const int barra = GestorSliders::Inst ? GestorSliders::Inst->Colocar(sobre, T) : 0;
    co_await Seconds(T);
    if (ci < Sonido.size()) StopCoroutine(Sonido[ci]);
    // The meal counts when it is cooked, not when it is paid, and is saved at once. At
    // kMaxAtendidos the count stops but service goes on.
    if (Atendidos < kMaxAtendidos) {
        ++Atendidos;
        SavedGame::SetInt(keys::kAtendidosRest, Atendidos);
    }
    if (GestorSliders::Inst) GestorSliders::Inst->Devolver(barra);
    // The menu level is read after the wait, so an upgrade during cooking already brings the new
    // dish.
    const int L1 = NivelAreas[kMenu];
    GameObject* plato = nullptr;
    if (L1 >= 1 && static_cast<size_t>(L1) <= Platos.size() && Platos[static_cast<size_t>(L1 - 1)]) {
        PrepararPlatos(L1);
        plato = platos_.GetObject(*Platos[static_cast<size_t>(L1 - 1)]);
    }
    if (plato) {
        if (GameObject* punto = En(PosicionComida, m)) {
            plato->SetPosition(punto->position());
            plato->SetEulerAngles(punto->eulerAngles());
        }
        plato->SetActive(true);
        ++enMesa_;
    }
    // The dish's index goes along (2 at menu level 3) because the menu level may rise during the
    // meal, and the dish must return to the pool it came from.
    StartCoroutine(Comer(m, plato, L1 - 1));
    // The cook does not wait for the guest to finish: the next order starts while this one is
    // being eaten.
    ComprobarListaEspera(c);
}

Routine Restaurante::Comer(int m, GameObject* plato, int nivelPlato) {
    const size_t mi = static_cast<size_t>(m);
    NPC* g = mi < nPCsSillas.size() ? nPCsSillas[mi].get() : nullptr;
    bool reaccion = false;
    if (g) {
        g->PararEmocion();
        // The draw runs from 0 to 99, so 0 to 29 bring a reaction. Menu levels below 4 give
        // kComidaBaja, 4 and up kComidaAlta; the flag makes sure that only a reaction started here
        // is taken away later.
        if (engine().random.Range(0, 100) < kProbReaccion) {
            reaccion = true;
            servicios::Reaccionar(*g, NivelAreas[kMenu] < 4 ? GestorReacciones::kComidaBaja : GestorReacciones::kComidaAlta);
        }
        g->Pose(NPC::kComiendo);
    }
    const float T = Tiempos[0];
    GameObject* asiento = En(Asientos, m);
    const int barra = GestorSliders::Inst ? GestorSliders::Inst->Colocar(asiento ? asiento->position() : gameObject().position(), T) : 0;
    co_await Seconds(T);
    g = mi < nPCsSillas.size() ? nPCsSillas[mi].get() : nullptr;  // still there, unless it was removed
    if (g && reaccion) servicios::QuitarReaccion(*g);
    if (GestorSliders::Inst) GestorSliders::Inst->Devolver(barra);
    Vec3 donde = asiento ? asiento->position() : gameObject().position();
    if (g) {
        g->Pose(NPC::kAndando);
        ++g->Acciones;
        g->Vuelta = 1;
        g->ComprobarEstado();
        donde = g->gameObject().position();
    }
    // The seat is cleared and the table listed even if the guest was removed during the meal;
    // otherwise the table would never be free again.
    if (mi < nPCsSillas.size()) nPCsSillas[mi] = nullptr;
    PosicionesDisponibles.push_back(m);
    if (plato && nivelPlato >= 0 && static_cast<size_t>(nivelPlato) < Platos.size() && Platos[static_cast<size_t>(nivelPlato)]) {
        platos_.RecicleObject(*Platos[static_cast<size_t>(nivelPlato)], plato);
        --enMesa_;
    }
    Avisar();
    // A guest removed during the meal pays nothing, though the meal already counted in Atendidos.
    if (g) cobro::Cobrar(DineroComida, {donde.x, 0, donde.z}, Fuente::PagoRestaurante);
}

// ---------------------------------------------------------------- reflection

void Restaurante::ReflectServicio(Reflector& r) {
    r.Field("Entradas", Entradas);
    r.Field("PosicionComida", PosicionComida);
    r.Field("PadreComida", PadreComida);
    r.Field("nPCsSillas", nPCsSillas);
    r.Field("ListaDeEspera", ListaDeEspera);
    r.Field("CocinerosAnim", CocinerosAnim);
    // Shown as a number: how many of the cooks' handles test true.
    r.Property("Sonido", [this] {
        int n = 0;
        for (const RoutineHandle& h : Sonido) n += h ? 1 : 0;
        return n;
    });
    r.Property("PlatosEnMesa", [this] { return PlatosEnMesa(); });
    r.Method("PlatosLibres", [this](int L) { return PlatosLibres(L); });
    r.Method("BuscarMesa", [this] { return BuscarMesa(); });
    r.Method("IniciarComida", [this](int m) { IniciarComida(m); });
    r.Method("ComprobarListaEspera", [this](int c) { ComprobarListaEspera(c); });
    r.Method("PedirComida", [this](int m) { PedirComida(m); });
}

void Restaurante::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("PrecioReparar", PrecioReparar);
    r.Field("ObjetosReparar", ObjetosReparar);
    r.Field("Flecha", Flecha);
    // NumeroSillas is const, so it goes out through a getter instead of a field.
    r.Property("NumeroSillas", [this] { return NumeroSillas; });
    r.Field("Asientos", Asientos);
    r.Field("DinerosLvl", DinerosLvl);
    r.Field("DineroComida", DineroComida);
    r.Field("TiempoCocinando", TiempoCocinando);
    r.Field("Tiempos", Tiempos);
    r.Field("PosicionesDisponibles", PosicionesDisponibles);
    r.Field("CocinerosDisponibles", CocinerosDisponibles);
    r.Field("Atendidos", Atendidos);
    r.Property("EnServicio", [this] { return EnServicio(); });
    r.Method("Reparar", [this] { Reparar(); });
    ReflectServicio(r);
}

}  // namespace nebula
