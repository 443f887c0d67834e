/*
 * Runs a machine of four slots that turns plants into wood over time. A slot is free, pending or
 * ready: ColocarPlanta starts it, FinFecha moves it from Pendientes to Recoger when its time is
 * up, and FuncionHueco collects it or finishes it early for gems. The saved type and start date
 * decide what a slot is after loading; Segundos is a working copy for the labels and the gem
 * price. Start, Subir and FocusRecuperado recompute the waits from the date, while Cont ticks the
 * labels. Start has to scale the plant table before it judges the saved slots.
 */
#include "production/GestorMaquinaMadera.h"

#include <algorithm>

#include "areas/Almacen.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/InterfazPrincipal.h"
#include "presentation/SoundIds.h"
#include "presentation/Tutorial.h"
#include "production/Tiempos.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorMaquinaMadera, Inst)

namespace {

constexpr int kTutoPoner = 15;
constexpr int kTutoRecoger = 16;
constexpr int kTiposEnMenu = 10;

void Ver(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

bool Contiene(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The step reaches the tutorial only while MaqMad is false, so placing and collecting after that
// leave the tutorial alone.
void Tuto(int paso) {
    if (WroldTimeAPI::Inst && !WroldTimeAPI::Inst->MaqMad && Tutorial::Inst) Tutorial::Inst->Cambio(paso);
}

}  // namespace

void GestorMaquinaMadera::Awake() {
    for (int i = 0; i < kHuecos; ++i) {
        Nivel[static_cast<size_t>(i)] = 1;
        SavedGame::SetInt(keys::MaquinaMadera(i), 1);
    }
}

// Reads the table that Start has scaled. An unknown type or a missing inventory gives 0, which the
// callers treat as no waiting time.
int GestorMaquinaMadera::Procesar(int tipo) const {
    const Inventario* inv = Inventario::Inst;
    return inv && tipo >= 0 && static_cast<size_t>(tipo) < inv->ListaTiposPlantas.size()
               ? inv->ListaTiposPlantas[static_cast<size_t>(tipo)].TiempoProcesar
               : 0;
}

int GestorMaquinaMadera::Material(int tipo) const {
    const Inventario* inv = Inventario::Inst;
    return inv && tipo >= 0 && static_cast<size_t>(tipo) < inv->ListaTiposPlantas.size()
               ? inv->ListaTiposPlantas[static_cast<size_t>(tipo)].Material
               : 0;
}

// Turns on the one look whose index equals etapa and turns the others off. A negative i becomes a
// huge size_t and is rejected by the same range test.
void GestorMaquinaMadera::Mirar(int i, int etapa) {
    if (static_cast<size_t>(i) >= tiposBotones.size()) return;
    auto& e = tiposBotones[static_cast<size_t>(i)].Etapas;
    for (size_t k = 0; k < e.size(); ++k) Ver(e[k], static_cast<int>(k) == etapa);
}

void GestorMaquinaMadera::Start() {
    if (Maquinas.size() > 1) {
        Ver(Maquinas[1], true);
        Ver(Maquinas[0], false);
    }
    if (Inventario* inv = Inventario::Inst)
        for (size_t t = 0; t < inv->Plantas.size() && t < inv->ListaTiposPlantas.size(); ++t) {
            InfoPlanta& p = inv->ListaTiposPlantas[t];
            // The shared table is changed in place, so later readers see the scaled values.
            // Fractions are cut off: 100 seconds become 60, and a material of 12 becomes 14 (14.4
            // before the cut).
            p.TiempoProcesar = static_cast<int>(0.6f * static_cast<float>(p.TiempoProcesar));
            p.Material = static_cast<int>(1.2f * static_cast<float>(p.Material));
        }
    if (Menus.size() > 1) {
        Ver(Menus[0], true);
        Ver(Menus[1], false);
    }
    const DateTime now = tiempos::Ahora();
    // Without an inventory this is 0, so any saved slot fails the range test below and reads as
    // free, while its saved text stays untouched.
    const int tipos = Inventario::Inst ? static_cast<int>(Inventario::Inst->ListaTiposPlantas.size()) : 0;
    for (int i = 0; i < kHuecos; ++i) {
        const std::string key = keys::MaquinaMaderaSlot(i);
        const std::string texto = SavedGame::GetString(key);
        if (texto.empty()) {
            Mirar(i, 0);
            continue;
        }
        const auto leido = tiempos::LeerTipoFecha(texto);
        if (!leido || leido->tipo < 0 || leido->tipo >= tipos) {
            // A text this game never writes: the slot reads as free, and stays so in the store
            // until the player fills it again.
            Log::Warn("saved " + key + " = \"" + texto + "\" is no plant type and date; the slot reads as free");
            Mirar(i, 0);
            continue;
        }
        // The slot must be filled before ComprobarHueco, which reads the type and date from it.
        huecos[static_cast<size_t>(i)] = {false, leido->tipo, leido->fecha};
        ComprobarHueco(i, now);
    }
    PonerDatosSubir();
    Ver(Gestor, true);
    CheckMadera();
}

// Fills the choice rows from the scaled table, so it has to follow the scaling in Start. It stops
// at the shortest of the menu size, the rows and the plant types.
void GestorMaquinaMadera::PonerDatosSubir() {
    const Inventario* inv = Inventario::Inst;
    if (!inv) return;
    for (int t = 0; t < kTiposEnMenu && static_cast<size_t>(t) < infoInventario.size() &&
                    static_cast<size_t>(t) < inv->ListaTiposPlantas.size();
         ++t) {
        InfoInv& row = infoInventario[static_cast<size_t>(t)];
        if (row.Recursos) row.Recursos->text = std::to_string(Material(t));
        if (row.Tiempo) row.Tiempo->text = tiempos::Etiqueta(Procesar(t));
        if (row.Cantidad && static_cast<size_t>(t) < inv->Plantas.size())
            row.Cantidad->text = std::to_string(inv->Plantas[static_cast<size_t>(t)]);
    }
}

// RecogerYa is set before CheckAlerta is called, so the main interface can already find the new
// state.
void GestorMaquinaMadera::SenalLista(bool on) {
    if (animMad) animMad->SetBool("Sacar", on);
    Ver(Exclamacion, on);
    RecogerYa = on;
    if (InterfazPrincipal::Inst) InterfazPrincipal::Inst->CheckAlerta();
}

// Sorts a loaded slot into ready or pending. A plant of 600 seconds started 700 seconds ago goes
// to Recoger; one started 200 seconds ago gets a wait of 400 and goes to Pendientes. Segundos is
// not set here: Subir fills it when the menu opens.
void GestorMaquinaMadera::ComprobarHueco(int i, DateTime now) {
    const HueMaqMad& h = huecos[static_cast<size_t>(i)];
    const int left = tiempos::Restante(Procesar(h.Tipo), now, h.Fecha);
    if (left <= 0) {
        Recoger.push_back(i);
        Mirar(i, 2);
        if (static_cast<size_t>(i) < CantRecompensa.size() && CantRecompensa[static_cast<size_t>(i)])
            CantRecompensa[static_cast<size_t>(i)]->text = "+" + std::to_string(Material(h.Tipo));
        SenalLista(true);
    } else {
        StopCoroutine(Finales[static_cast<size_t>(i)]);
        Finales[static_cast<size_t>(i)] = StartCoroutine(FinFecha(left, i));
        Pendientes.push_back(i);
        Mirar(i, 1);
    }
}

// The result may be zero when the time has just run out; FinFecha then finishes the slot on the
// next frame.
void GestorMaquinaMadera::CalcularSeg(int i, DateTime now) {
    const HueMaqMad& h = huecos[static_cast<size_t>(i)];
    Segundos[static_cast<size_t>(i)] = tiempos::Restante(Procesar(h.Tipo), now, h.Fecha);
}

// Cont can count below zero before FinFecha has run, so the labels are held at 0. The price comes
// from the same seconds and rate that FuncionHueco charges.
void GestorMaquinaMadera::AjustarCrono(int s, int i) {
    if (s < 0) s = 0;
    if (static_cast<size_t>(i) >= Cronometros.size()) return;
    CronometroSlider& c = Cronometros[static_cast<size_t>(i)];
    const int porGema = Inventario::Inst ? Inventario::Inst->GemasSegundos : Inventario::kSegundosPorGema;
    if (c.Gemas) c.Gemas->text = std::to_string(tiempos::GemasPara(s, porGema));
    if (c.Tiempo) c.Tiempo->text = tiempos::Etiqueta(s);
}

// One button serves all three states: a free slot opens the plant choice, a ready one gives its
// wood, and a pending one is finished for gems.
void GestorMaquinaMadera::FuncionHueco(int ID) {
    if (ID < 0 || ID >= kHuecos) return;
    Inventario* inv = Inventario::Inst;
    if (!inv) return;
    HueMaqMad& h = huecos[static_cast<size_t>(ID)];
    if (h.Vacio) {
        // ColocarPlanta receives only the plant type, so the chosen slot is remembered here.
        PosInv = ID;
        if (Menus.size() > 1) {
            Ver(Menus[0], false);
            Ver(Menus[1], true);
        }
        tiempos::Sonido(sound::kMachine, 0.5f);
    } else if (Contiene(Recoger, ID)) {
        std::erase(Recoger, ID);
        Mirar(ID, 0);
        // Without a warehouse the wood has no practical cap.
        const int cap = Almacen::Inst ? Almacen::Inst->MaxMadera : INT32_MAX;
        inv->SumarMadera(Material(h.Tipo), cap, Fuente::MaquinaMadera);
        CheckMadera();
        // Cleared only after Material has read the type above. The saved text is emptied as well,
        // or the same wood could be collected again after a restart.
        h = HueMaqMad{};
        SavedGame::SetString(keys::MaquinaMaderaSlot(ID), "");
        tiempos::Sonido(sound::kWoodCollected, 0.5f);
        StartCoroutine(ApagarAlerta());
        Tuto(kTutoRecoger);
    } else {
        const int cost = tiempos::GemasPara(Segundos[static_cast<size_t>(ID)], inv->GemasSegundos);
        // Payment comes first, so a refusal leaves the slot, its date and its running wait as they
        // were.
        if (!inv->GastarGemas(cost)) {
            tiempos::Sonido(sound::kRefused, 0.5f);
            if (static_cast<size_t>(ID) < Cronometros.size()) Efectos::DestellarPrecio(Cronometros[static_cast<size_t>(ID)].Gemas);
            return;
        }
        if (static_cast<size_t>(ID) < CantRecompensa.size() && CantRecompensa[static_cast<size_t>(ID)])
            CantRecompensa[static_cast<size_t>(ID)]->text = "+" + std::to_string(Material(h.Tipo));
        std::erase(Pendientes, ID);
        // Tested before the push below: an empty list means this is the first ready slot, so the
        // signal is not yet up.
        if (Recoger.empty()) SenalLista(true);
        Recoger.push_back(ID);
        // The start is moved back by the full working time, so the slot also loads as ready. With
        // 600 seconds at 12:00:00 the saved start is 11:50:00.
        h.Fecha = tiempos::Ahora() - TimeSpan::Seconds(Procesar(h.Tipo));
        SavedGame::SetString(keys::MaquinaMaderaSlot(ID), tiempos::EscribirTipoFecha(h.Tipo, h.Fecha));
        Mirar(ID, 2);
        // A wait left running would later add this slot to Recoger a second time.
        StopCoroutine(Finales[static_cast<size_t>(ID)]);
        tiempos::Sonido(sound::kWaitShortened, 1);
    }
}

void GestorMaquinaMadera::ColocarPlanta(int ID) {
    Inventario* inv = Inventario::Inst;
    const int s = PosInv;
    if (!inv || ID < 0 || static_cast<size_t>(ID) >= inv->Plantas.size() || s < 0 || s >= kHuecos) return;
    // Nothing has been changed yet, so a refusal keeps the choice page open and the slot free.
    if (inv->Plantas[static_cast<size_t>(ID)] < 1) {
        tiempos::Sonido(sound::kRefused, 0.5f);
        if (static_cast<size_t>(ID) < infoInventario.size()) Efectos::DestellarPrecio(infoInventario[static_cast<size_t>(ID)].Cantidad);
        return;
    }
    // The choice page belongs to a free slot; a slot filled meanwhile is not filled twice.
    if (!huecos[static_cast<size_t>(s)].Vacio) return;
    Tuto(kTutoPoner);
    Pendientes.push_back(s);
    HueMaqMad& h = huecos[static_cast<size_t>(s)];
    h = {false, ID, tiempos::Ahora()};
    const int t = Procesar(ID);
    StopCoroutine(Finales[static_cast<size_t>(s)]);
    Finales[static_cast<size_t>(s)] = StartCoroutine(FinFecha(t, s));
    Mirar(s, 1);
    Segundos[static_cast<size_t>(s)] = t;
    // One countdown serves all pending slots; a second one would take two seconds off per second.
    if (!Contadores) Contadores = StartCoroutine(Cont());
    AjustarCrono(t, s);
    SavedGame::SetString(keys::MaquinaMaderaSlot(s), tiempos::EscribirTipoFecha(ID, h.Fecha));
    if (Menus.size() > 1) {
        Ver(Menus[1], false);
        Ver(Menus[0], true);
    }
    inv->GastarPlanta(ID, 1);
    // Read again after GastarPlanta, so the row shows what is left.
    if (static_cast<size_t>(ID) < infoInventario.size() && infoInventario[static_cast<size_t>(ID)].Cantidad)
        infoInventario[static_cast<size_t>(ID)].Cantidad->text = std::to_string(inv->Plantas[static_cast<size_t>(ID)]);
    tiempos::Sonido(sound::kMachine, 0.5f);
}

Routine GestorMaquinaMadera::FinFecha(int segundos, int ID) {
    // Even a zero wait suspends once. The caller can then store the handle before Clear below, and
    // the loops over Pendientes in Subir and FocusRecuperado are not disturbed by the erase.
    if (segundos > 0) co_await Seconds(static_cast<float>(segundos));
    else co_await NextFrame();
    Mirar(ID, 2);
    const HueMaqMad& h = huecos[static_cast<size_t>(ID)];
    Log::Info(std::to_string(h.Tipo));
    Log::Info(std::to_string(Material(h.Tipo)));
    if (static_cast<size_t>(ID) < CantRecompensa.size() && CantRecompensa[static_cast<size_t>(ID)])
        CantRecompensa[static_cast<size_t>(ID)]->text = "+" + std::to_string(Material(h.Tipo));
    std::erase(Pendientes, ID);
    if (Recoger.empty()) SenalLista(true);
    Recoger.push_back(ID);
    Finales[static_cast<size_t>(ID)].Clear();
}

// Lowers the working copies once a second and ends itself when no slot is pending. It only drives
// the labels and the price; FinFecha decides when a slot is ready.
Routine GestorMaquinaMadera::Cont() {
    while (true) {
        co_await Seconds(1);
        for (int s : Pendientes) {
            Segundos[static_cast<size_t>(s)] -= 1;
            AjustarCrono(Segundos[static_cast<size_t>(s)], s);
        }
        if (Pendientes.empty()) {
            // An empty handle tells ColocarPlanta to start a new countdown.
            Contadores.Clear();
            co_return;
        }
    }
}

// Waits for the end of the frame, then looks for a ready look still showing. With Recoger empty
// the loop is skipped and the signal goes down at once; otherwise one active Etapas[2] keeps it
// up.
Routine GestorMaquinaMadera::ApagarAlerta() {
    co_await EndOfFrame();
    bool lista = false;
    for (int i = 0; i < kHuecos && !Recoger.empty(); ++i)
        if (static_cast<size_t>(i) < tiposBotones.size() && tiposBotones[static_cast<size_t>(i)].Etapas.size() > 2) {
            GameObject* e = tiposBotones[static_cast<size_t>(i)].Etapas[2];
            lista = lista || (e && e->activeSelf());
        }
    if (!lista) SenalLista(false);
}

// Opens on the slots page and brings counts and waits up to date. A plant of 600 seconds placed
// 200 seconds ago shows 400, however the countdown ran before.
void GestorMaquinaMadera::Subir() {
    if (Menus.size() > 1) {
        Ver(Menus[0], true);
        Ver(Menus[1], false);
    }
    if (const Inventario* inv = Inventario::Inst)
        for (size_t t = 0; t < infoInventario.size() && t < inv->Plantas.size(); ++t)
            if (infoInventario[t].Cantidad) infoInventario[t].Cantidad->text = std::to_string(inv->Plantas[t]);
    if (!Pendientes.empty()) {
        const DateTime now = tiempos::Ahora();
        for (int s : Pendientes) {
            CalcularSeg(s, now);
            // The old wait has to go before the new one starts, or both would finish the slot.
            StopCoroutine(Finales[static_cast<size_t>(s)]);
            Finales[static_cast<size_t>(s)] = StartCoroutine(FinFecha(Segundos[static_cast<size_t>(s)], s));
            AjustarCrono(Segundos[static_cast<size_t>(s)], s);
        }
        StopCoroutine(Contadores);
        Contadores = StartCoroutine(Cont());
    }
    if (anim) anim->SetBool("Up", true);
}

// Stops the label countdown but not the waits in Finales, so slots still become ready with the
// menu closed.
void GestorMaquinaMadera::Bajar() {
    if (anim) anim->SetBool("Up", false);
    StopCoroutine(Contadores);
    StartCoroutine(Reactivar());
}

Routine GestorMaquinaMadera::Reactivar() {
    co_await Seconds(1);
    if (Controles::Instance) Controles::Instance->Moverse = true;
}

// Leaves the plant choice without placing anything. PosInv keeps its value, and the next tap on a
// free slot replaces it.
void GestorMaquinaMadera::Voler() {
    if (Menus.size() > 1) {
        Ver(Menus[1], false);
        Ver(Menus[0], true);
    }
    tiempos::Sonido(sound::kWoodMenuBack, 0.5f);
}

// Re-times the pending slots from their dates. The labels are not written here; a running Cont
// shows the new seconds at its next tick.
void GestorMaquinaMadera::FocusRecuperado() {
    const DateTime now = tiempos::Ahora();
    for (int s : Pendientes) {
        CalcularSeg(s, now);
        StopCoroutine(Finales[static_cast<size_t>(s)]);
        Finales[static_cast<size_t>(s)] = StartCoroutine(FinFecha(Segundos[static_cast<size_t>(s)], s));
    }
}

// Full means that the wood equals the cap exactly. If the inventory or the warehouse is absent,
// the machine shows as not full.
void GestorMaquinaMadera::CheckMadera() {
    const bool lleno = Inventario::Inst && Almacen::Inst && Inventario::Inst->Madera == Almacen::Inst->MaxMadera;
    for (GameObject* o : Ticks) Ver(o, !lleno);
    for (GameObject* o : MaxMadera) Ver(o, lleno);
}

// The furniture machine calls this after it spends wood on a chest, so the full marks go without
// comparing the amounts.
void GestorMaquinaMadera::QuitarMax() {
    for (GameObject* o : Ticks) Ver(o, true);
    for (GameObject* o : MaxMadera) Ver(o, false);
}

// The coroutine handles are left out, since they mean nothing outside the running scene.
void GestorMaquinaMadera::Reflect(Reflector& r) {
    r.Field("huecos", huecos);
    r.Field("Nivel", Nivel);
    r.Field("Segundos", Segundos);
    r.Field("Pendientes", Pendientes);
    r.Field("Recoger", Recoger);
    r.Field("PosInv", PosInv);
    r.Field("RecogerYa", RecogerYa);
    r.Field("Maquinas", Maquinas);
    r.Field("Menus", Menus);
    r.Field("Cronometros", Cronometros);
    r.Field("CantRecompensa", CantRecompensa);
    r.Field("tiposBotones", tiposBotones);
    r.Field("infoInventario", infoInventario);
    r.Field("Ticks", Ticks);
    r.Field("MaxMadera", MaxMadera);
    r.Field("Exclamacion", Exclamacion);
    r.Field("Gestor", Gestor);
    r.Field("anim", anim);
    r.Field("animMad", animMad);
    r.Field("RectificacionCamara", RectificacionCamara);
    r.Field("Zoom", Zoom);
    r.Method("Subir", [this] { Subir(); });
    r.Method("Bajar", [this] { Bajar(); });
    r.Method("FuncionHueco", [this](int ID) { FuncionHueco(ID); });
    r.Method("ColocarPlanta", [this](int ID) { ColocarPlanta(ID); });
    r.Method("Voler", [this] { Voler(); });
    r.Method("FocusRecuperado", [this] { FocusRecuperado(); });
    r.Method("CheckMadera", [this] { CheckMadera(); });
    r.Method("QuitarMax", [this] { QuitarMax(); });
}

}  // namespace nebula
