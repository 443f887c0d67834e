/*
 * Takes the player from the planet menu into one of two mini-games and back. The chosen tab is
 * kept in Semi; IrPlaneta charges the fare, hands planet and music to the matching mini-game and
 * starts TransDes, which covers the trip with an overlay. TransVolv runs the way back through
 * Volver. Controles::Moverse is the lock they share: Abrir clears it, Cerrar sets it again, and
 * Volver gives it the value its caller asked for. While a guide flag is on, opening, closing and
 * changing tab also move the hints.
 */
#include "planets/Planetas.h"

#include "areas/Naves.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "inventory/Inventario.h"
#include "planets/Enlaces.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "planets/MusicaMini.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "rewards/GestorADS.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

namespace {

// The menu has no static instance of its own; the driver reaches the live one.
const bool kRegistrado = [] {
    // The lookup runs at each request, so it follows whichever menu is alive and gives null before
    // an engine exists.
    InstanceRegistry::Register("Planetas", []() -> Component* {
        return Engine::Exists() ? Engine::Get().FindComponent<Planetas>() : nullptr;
    });
    return true;
}();

constexpr int kPistaPlanetas = 6, kPistaHotel = 15, kPistaSemillas = 20, kPistaMinar = 5;

void Ver(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Without a WroldTimeAPI instance both guides count as off, and the menu works with no hints.
bool Guia() { return WroldTimeAPI::Inst && WroldTimeAPI::Inst->Guia; }
bool GuiaSemillas() { return WroldTimeAPI::Inst && WroldTimeAPI::Inst->GuiaSemillas; }

// The advert manager holds the periodic gift offer back while the player is away from the hotel.
void Retener() {
    if (GestorADS::Inst) GestorADS::Inst->Planetas = true;
}

}  // namespace

// Starts with each planet locked and hidden; ComprobarAcceso, called from Start and on each
// opening, then reveals what the level allows. Prices are shown without their fraction.
void Planetas::Awake() {
    Pestana(false);
    for (size_t i = 0; i < Textos.size() && i < Dinero.size(); ++i) {
        Textos[i]->text = std::to_string(static_cast<int>(Dinero[i]));
        Textos[i]->gameObject().SetActive(false);
    }
    for (GameObject* b : BotonesPlanetas) b->SetActive(false);
    for (size_t i = 0; i < BotonImPla.size() && i < PlanetaDes.size(); ++i) BotonImPla[i]->sprite = PlanetaDes[i];
}

void Planetas::Start() { ComprobarAcceso(); }

// Index 0 is the minerals tab and 1 the seeds tab. Semi is set even when the pictures are missing,
// because IrPlaneta chooses the mini-game by it.
void Planetas::Pestana(bool semillas) {
    if (ImBot.size() >= 2 && Pulsado.size() >= 2 && Deselecc.size() >= 2) {
        ImBot[1]->sprite = semillas ? Pulsado[1] : Deselecc[1];
        ImBot[0]->sprite = semillas ? Deselecc[0] : Pulsado[0];
    }
    Semi = semillas;
}

// With level 2, pictures 0 and 1 take their open sprite while buttons and prices 0, 1 and 2
// appear, so planet 2 keeps its closed look. Without a hangar or its levels H is 0. It only turns
// things on, so repeating it is harmless.
void Planetas::ComprobarAcceso() {
    const int H = Naves::Inst ? Naves::Inst->NivelAreas.empty() ? 0 : Naves::Inst->NivelAreas[0] : 0;
    for (int i = 0; i < H && static_cast<size_t>(i) < BotonImPla.size() && static_cast<size_t>(i) < PlanetaAct.size(); ++i)
        BotonImPla[static_cast<size_t>(i)]->sprite = PlanetaAct[static_cast<size_t>(i)];
    for (int i = 0; i <= H && i < kPlanetas; ++i) {
        if (static_cast<size_t>(i) < BotonesPlanetas.size()) BotonesPlanetas[static_cast<size_t>(i)]->SetActive(true);
        if (static_cast<size_t>(i) < Textos.size()) Textos[static_cast<size_t>(i)]->gameObject().SetActive(true);
    }
}

void Planetas::Abrir() {
    Controles* c = Controles::Instance;
    // Movement already off means something else holds the player, so nothing is touched; with no
    // Controles the menu still opens.
    if (c && !c->Moverse) return;
    // The hangar's level only rises; offering what it has opened on every opening keeps the menu
    // right without the hangar having to call back.
    ComprobarAcceso();
    Retener();
    Ver(MenuPlaneta, true);
    Ver(Atras, true);
    if (c) c->Moverse = false;
    if (Guia() || GuiaSemillas()) {
        expedicion::Pista(kPistaPlanetas, true);
        expedicion::Pista(kPistaHotel, false);
        // One guide alone forces its own tab, minerals for Guia and seeds for GuiaSemillas; with
        // both on, the last tab stays.
        if (Guia() && !GuiaSemillas()) Pestana(false);
        else if (GuiaSemillas() && !Guia()) Pestana(true);
    }
    Sonido(sound::kWindowOpen);
}

void Planetas::Cerrar() {
    Ver(MenuPlaneta, false);
    if (Controles::Instance) Controles::Instance->Moverse = true;
    Ver(Atras, false);
    LiberarAnuncio();
    if (Guia() || GuiaSemillas()) {
        expedicion::Pista(kPistaHotel, true);
        for (int k : {kPistaSemillas, kPistaMinar, kPistaPlanetas}) expedicion::Pista(k, false);
    }
}

// The hints mirror those of Minar: under Guia this is the wrong tab, so the planets hint gives way
// to another; under GuiaSemillas it is the right one.
void Planetas::Semillas() {
    Pestana(true);
    if (Guia() && !GuiaSemillas()) {
        expedicion::Pista(kPistaPlanetas, false);
        expedicion::Pista(kPistaSemillas, true);
    } else if (!Guia() && GuiaSemillas()) {
        expedicion::Pista(kPistaPlanetas, true);
        expedicion::Pista(kPistaMinar, false);
    }
}

void Planetas::Minar() {
    Pestana(false);
    if (Guia() && !GuiaSemillas()) {
        expedicion::Pista(kPistaPlanetas, true);
        expedicion::Pista(kPistaSemillas, false);
    } else if (!Guia() && GuiaSemillas()) {
        expedicion::Pista(kPistaPlanetas, false);
        expedicion::Pista(kPistaMinar, true);
    }
}

void Planetas::LiberarAnuncio() {
    // The advert manager shows a gift offer that fell due while the screen was open.
    if (GestorADS::Inst) GestorADS::Inst->CheckSalirPlanetas();
}

// A trip does not go through Cerrar, so Moverse stays off until Volver ends.
void Planetas::IrPlaneta(int Id) {
    Inventario* inv = Inventario::Inst;
    if (Id < 0 || Id >= kPlanetas || !inv) return;
    // Needs a price for each of the kPlanetas planets, as BuildPlanetas supplies.
    const float precio = Dinero[static_cast<size_t>(Id)];
    if (!inv->Gastar(precio)) {
        Sonido(sound::kRefused);
        if (static_cast<size_t>(Id) < Textos.size()) Efectos::DestellarPrecio(Textos[static_cast<size_t>(Id)]);
        return;
    }
    ++ViajesHechos;
    Sonido(sound::kButton);
    const std::string clip = static_cast<size_t>(Id) < Canciones.size() ? Canciones[static_cast<size_t>(Id)] : "";
    if (Semi) {
        if (Semilla) {
            // Planet and clip must be in place before the grid's object is shown below, since
            // showing it starts the music and a new dig.
            Semilla->Planeta = Id;
            Semilla->Fin = true;
            if (Semilla->MusicaMiniJuego) Semilla->MusicaMiniJuego->clip = clip;
        }
        // The grid is shown at once, under the overlay, with Fin held true; the crystal field is
        // shown only when TransDes has waited.
        StartCoroutine(TransDes(false));
        if (!Minijugos.empty()) Minijugos[0]->SetActive(true);
    } else {
        if (Mineral) {
            Mineral->Planeta = Id;
            if (Mineral->MusicaMiniJuego) Mineral->MusicaMiniJuego->clip = clip;
        }
        StartCoroutine(TransDes(true));
    }
    Ver(MenuPlaneta, false);
    Ver(Atras, false);
}

// `ok` is true for minerals and false for seeds.
Routine Planetas::TransDes(bool ok) {
    Ver(TransicionIr, true);
    co_await Seconds(TiempoTrans);
    expedicion::MusicaNave(false);
    if (ok) {
        if (Minijugos.size() > 1) Minijugos[1]->SetActive(true);
    } else if (Semilla) {
        Semilla->Fin = false;
        // Until the seed lesson is marked as done, the tutorial opens and Fin goes back to true
        // right after being cleared.
        if (!WroldTimeAPI::Inst || !WroldTimeAPI::Inst->Semilla) {
            expedicion::Tutorial(kTutoGrid);
            Semilla->Fin = true;  // the seed lesson releases it
        }
    }
    Ver(TransicionIr, false);
}

void Planetas::TransVolv(bool ok) { StartCoroutine(Volver(ok)); }

// The player stays locked for the whole overlay; passing false keeps the lock on afterwards.
Routine Planetas::Volver(bool ok) {
    Ver(TransVue, true);
    co_await Seconds(TiempoTrans);
    LiberarAnuncio();
    Ver(TransVue, false);
    if (Controles::Instance) Controles::Instance->Moverse = ok;
}

void Planetas::Sonido(int id) { expedicion::Sonido(id, 0.5f); }

void Planetas::Reflect(Reflector& r) {
    r.Field("Semi", Semi);
    r.Field("Dinero", Dinero);
    r.Field("MenuPlaneta", MenuPlaneta);
    r.Field("Atras", Atras);
    r.Field("BotonesPlanetas", BotonesPlanetas);
    r.Field("BotonImPla", BotonImPla);
    r.Field("PlanetaAct", PlanetaAct);
    r.Field("PlanetaDes", PlanetaDes);
    r.Field("Textos", Textos);
    r.Field("ImBot", ImBot);
    r.Field("Pulsado", Pulsado);
    r.Field("Deselecc", Deselecc);
    r.Field("Minijugos", Minijugos);
    r.Field("Semilla", Semilla);
    r.Field("Mineral", Mineral);
    r.Field("TransicionIr", TransicionIr);
    r.Field("TransVue", TransVue);
    r.Field("Canciones", Canciones);
    r.Property("TiempoTrans", [] { return TiempoTrans; });
    r.Method("Abrir", [this] { Abrir(); });
    r.Method("Cerrar", [this] { Cerrar(); });
    r.Method("Semillas", [this] { Semillas(); });
    r.Method("Minar", [this] { Minar(); });
    r.Method("IrPlaneta", [this](int Id) { IrPlaneta(Id); });
    r.Method("ComprobarAcceso", [this] { ComprobarAcceso(); });
    r.Method("TransVolv", [this](bool ok) { TransVolv(ok); });
}

}  // namespace nebula
