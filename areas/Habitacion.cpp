/*
 * Opens, upgrades and refurnishes a guest room, and derives its gold and stay times from the
 * furniture. Restaurar, MejorarHabitacion and CambiarMueble share one path: check, pay or find
 * stock, place the piece through ColocarPieza, save, recompute, and refresh the menu. The
 * recomputation reads NivelHabitacion and ListaMuebles, so both must be updated before it runs.
 * The menu is filled by a coroutine at the end of the frame. The gold and time calculations need
 * Inventario to exist and the stored classes to be valid indices.
 */
#include "areas/Habitacion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "areas/BotonesDesplegables.h"
#include "areas/GestorHabitaciones.h"
#include "areas/MenuArea.h"
#include "areas/MenuFilas.h"
#include "areas/MenuHabitacion.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "guests/Puerta.h"
#include "inventory/Cuenta.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "inventory/MenuInventario.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"
#include "rewards/MenuReview.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {
namespace {

constexpr int kAreaLogros = 7;          // the rooms' achievement area
constexpr int kTutorialHabitacion = 1;  // the room that the tutorial's arrow points at
constexpr int kCajas = 4;               // statistics boxes: gold, bed, chair, sofa

void Sonido(int id) {
    if (Efectos::Inst) Efectos::Inst->Sonido2D(id);
}

// Neither index is checked, so callers must pass a valid type and class. The result is a reference
// into the inventory, which lets CambiarMueble change stock counts in place.
ClaseMueble& Clase(int type, int cls) {
    return Inventario::Inst->ListaTiposMueble[static_cast<size_t>(type)]
        .ListaClaseMueble[static_cast<size_t>(cls)];
}

float TiempoBase(int type) { return Inventario::Inst->ListaTiposMueble[static_cast<size_t>(type)].Tiempo; }

// ReduccionTiempo is a factor, so a smaller value means a shorter stay. The fraction is dropped: a
// base of 50 with factor 0.75 gives 37.5, stored as 37.
float Tiempo(int type, int cls) { return std::trunc(TiempoBase(type) * Clase(type, cls).ReduccionTiempo); }

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Switches the component's whole object, not just the component; null is ignored, so menu parts
// may be left unset.
void Mostrar(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

void SubirNivelHotel() {
    if (GestorNave::Inst) GestorNave::Inst->SubirNiveles(1);
}

// Class 0 is used in the key because a newly furnished slot starts with a class 0 piece.
void SubirContadorMueble(int type) {
    const std::string key = keys::Mueble(type, 0);
    SavedGame::SetInt(key, SumarCuenta(SavedGame::GetInt(key), 1));
}

// Takes the price from the gold; false (the refusal sound, and the price label blinks) when it is not there.
bool Pagar(float precio, Text* MenuHabitacion::*etiqueta) {
    // A missing inventory counts as a refusal. The label is passed as a pointer to member so that
    // opening and upgrading can share this code while each blinks its own price.
    if (!Inventario::Inst || !Inventario::Inst->Gastar(precio)) {
        Sonido(sound::kRefused);
        if (MenuHabitacion::Inst) Efectos::DestellarPrecio(MenuHabitacion::Inst->*etiqueta);
        return false;
    }
    return true;
}

void RefrescarStock(int type, int cls) {
    if (Inventario::Inst) Inventario::Inst->MostrarStock(type, cls);
}

}  // namespace

// ---------------------------------------------------------------- gold and stay times

float Habitacion::OroMuebles() {
    // Pieces in slots at or above the level do not count. Besides returning the gold, this method
    // refreshes MismoTipo, so the flag is only as recent as the last gold calculation.
    const int slots = std::min(NivelHabitacion, static_cast<int>(ListaMuebles.size()));
    float gold = 0;
    bool same = slots > 0;
    for (int s = 0; s < slots; ++s) {
        const int cls = ListaMuebles[static_cast<size_t>(s)];
        gold += Clase(s, cls).AportacionOro;
        if (cls != ListaMuebles[0]) same = false;
    }
    // Class 0 is excluded, otherwise a full room with nothing but the basic pieces would earn the
    // bonus. Reading slot 0 is valid here because same can be true only when at least one slot was
    // counted.
    MismoTipo = same && NivelHabitacion == kFullLevel && ListaMuebles[0] != 0;
    // Seven matching pieces worth 10 each give 70, and 70 × 1.25 = 87.5 becomes 87.
    if (MismoTipo) gold = std::trunc(gold * kBonusSet);
    return gold;
}

// Adds to the current value, so a second call would count the furniture twice.
void Habitacion::CalcularOroHabitacion() { OroHabitacion += OroMuebles(); }

// Replaces the value instead of adding to it, so it can be repeated after each change without the
// gold growing.
void Habitacion::CalcularNuevoOro() { OroHabitacion = OroMuebles(); }

// Level L uses slots 0 to L − 1, so the chair in slot 2 counts from level 3 and the sofa in slot 4
// from level 5. Slot 0 is read without a check, so ListaMuebles must not be empty.
void Habitacion::PonerTiempos() {
    TiempoCama = Tiempo(0, ListaMuebles[0]);
    if (NivelHabitacion >= 3) TiempoSilla = Tiempo(2, ListaMuebles[2]);
    if (NivelHabitacion >= 5) TiempoSofa = Tiempo(4, ListaMuebles[4]);
}

// ---------------------------------------------------------------- first frame

void Habitacion::Start() {
    if (GestorNave::Inst) GestorNave::Inst->RegistrarNiveles(NivelHabitacion, static_cast<int>(PosicionesMuebles.size()));
    // The arrow appears only while the tutorial room is still closed and WroldTimeAPI's Habitacion
    // flag is set; Restaurar hides it again.
    if (NivelHabitacion == 0 && IDHabitacion == kTutorialHabitacion && WroldTimeAPI::Inst &&
        WroldTimeAPI::Inst->Habitacion)
        Mostrar(Flecha, true);
}

// ---------------------------------------------------------------- player actions

void Habitacion::ColocarPieza(int slot, int cls) {
    // Slot doubles as furniture type. The class is recorded even when no object is available, so
    // gold and times still follow the player's choice.
    const ClaseMueble& clase = Clase(slot, cls);
    GameObject* piece = clase.ObjetoMueble ? Inventario::GetObject(*clase.ObjetoMueble) : nullptr;
    if (Muebles.size() <= static_cast<size_t>(slot)) Muebles.resize(static_cast<size_t>(slot) + 1, nullptr);
    // The previous pointer is simply overwritten, so a caller replacing a piece must hand the old
    // one back first, as CambiarMueble does.
    Muebles[static_cast<size_t>(slot)] = piece;
    if (ListaMuebles.size() <= static_cast<size_t>(slot)) ListaMuebles.resize(static_cast<size_t>(slot) + 1, 0);
    ListaMuebles[static_cast<size_t>(slot)] = cls;
    if (!piece) return;
    // Not bounds-checked: the slot must have an entry in PosicionesMuebles. The piece is activated
    // last, once it stands in its place.
    GameObject* at = PosicionesMuebles[static_cast<size_t>(slot)];
    piece->SetPosition(at->position());
    piece->SetEulerAngles(at->eulerAngles());
    piece->SetActive(true);
}

void Habitacion::Restaurar() {
    // An open room has nothing to open: doing it again would hand out a second bed and list the room
    // twice as free.
    if (NivelHabitacion > 0 || PosicionesMuebles.empty()) return;
    // Payment follows the checks and precedes every change, so a refusal leaves the room closed
    // and untouched.
    if (!Pagar(static_cast<float>(PrecioReparar), &MenuHabitacion::ReparacionText)) return;
    if (MenuHabitacion::Inst && MenuHabitacion::Inst->BotonMejorar) MenuHabitacion::Inst->BotonMejorar->interactable = true;
    if (IDHabitacion == kTutorialHabitacion) Mostrar(Flecha, false);
    if (!Part.empty()) Mostrar(Part[0], true);

    ColocarPieza(0, 0);
    Mostrar(RepararObj, false);
    // Opening is the one step here that lists the room as free; upgrades leave the list alone.
    if (GestorHabitaciones::Inst) GestorHabitaciones::Inst->HabitacionLibre.push_back(IDHabitacion);

    SubirContadorMueble(0);
    // Must be raised before CalcularNuevoOro, which counts only slots below the level and would
    // return 0 gold at level 0.
    NivelHabitacion = 1;
    SubirNivelHotel();
    SavedGame::SetInt(keys::Habitacion(IDHabitacion), NivelHabitacion);

    TiempoCama = TiempoBase(0);
    CalcularNuevoOro();
    ActualizarMenu();

    if (GestorAscensor::Inst) GestorAscensor::Inst->AcabarEspera(0);
    Sonido(sound::kRepairOrUpgrade);
    if (IDHabitacion == kHabitacionReview && MenuReview::Inst) MenuReview::Inst->SacarCartelReview();
}

std::optional<float> Habitacion::PrecioSiguiente() const {
    // The level is the index of the price for leaving it: at level 3, PreciosMejora[3] pays for
    // level 4. Level 0 uses PrecioReparar instead. An open room with no listed price gives an
    // empty result, just as a full one does.
    const int L = NivelHabitacion;
    if (L == 0) return static_cast<float>(PrecioReparar);
    if (L < static_cast<int>(PosicionesMuebles.size()) && static_cast<size_t>(L) < PreciosMejora.size())
        return PreciosMejora[static_cast<size_t>(L)];
    return std::nullopt;
}

void Habitacion::MejorarHabitacion() {
    const int L = NivelHabitacion;
    // A closed room opens through Restaurar; a full room has no slot left.
    if (L <= 0 || L >= static_cast<int>(PosicionesMuebles.size())) return;
    // A missing price becomes infinity, more than any finite amount of gold, rather than making
    // the upgrade free.
    const float precio = static_cast<size_t>(L) < PreciosMejora.size() ? PreciosMejora[static_cast<size_t>(L)]
                                                                        : std::numeric_limits<float>::infinity();
    if (!Pagar(precio, &MenuHabitacion::MejoraText)) return;
    if (static_cast<size_t>(L) < Part.size()) Mostrar(Part[static_cast<size_t>(L)], true);

    // The level is also the index of the first empty slot: at level 3, slots 0 to 2 are in use,
    // slot 3 is filled and the level becomes 4.
    ColocarPieza(L, 0);
    SubirContadorMueble(L);
    NivelHabitacion = L + 1;
    SubirNivelHotel();
    SavedGame::SetInt(keys::Habitacion(IDHabitacion), NivelHabitacion);
    Sonido(sound::kRepairOrUpgrade);

    // Runs after the level has risen, so that a chair or sofa placed just now gets its time.
    PonerTiempos();
    CalcularNuevoOro();
    ActualizarMenu();
}

void Habitacion::CambiarMueble(int Tipo) {
    Sonido(sound::kFurnitureChanged);
    Inventario* inv = Inventario::Inst;
    // Tipo is both slot and furniture type, so it must be in use in this room and known to the
    // inventory.
    if (!inv || Tipo < 0 || Tipo >= NivelHabitacion || Tipo >= static_cast<int>(inv->ListaTiposMueble.size()) ||
        static_cast<size_t>(Tipo) >= ListaMuebles.size())
        return;
    const auto& clases = inv->ListaTiposMueble[static_cast<size_t>(Tipo)].ListaClaseMueble;
    const int n = static_cast<int>(clases.size());
    const int viejo = ListaMuebles[static_cast<size_t>(Tipo)];
    int nuevo = -1;
    // Looks for the next class in stock, going round from the current one. With n = 4 and viejo =
    // 2 it tries 3, 0, 1 and never 2 itself. With no other class the body does not run, so the
    // remainder is never taken by zero.
    for (int k = 1; k < n && nuevo < 0; ++k) {
        const int c = (viejo + k) % n;
        if (clases[static_cast<size_t>(c)].CantidadInventario >= 1) nuevo = c;
    }
    // Nothing else is in stock, so the current piece stays and no count changes.
    if (nuevo < 0) return;

    // The old piece goes back to its pool before ColocarPieza overwrites the only pointer this
    // room keeps to it.
    if (static_cast<size_t>(Tipo) < Muebles.size() && Muebles[static_cast<size_t>(Tipo)] && Clase(Tipo, viejo).ObjetoMueble)
        Inventario::RecicleObject(*Clase(Tipo, viejo).ObjetoMueble, Muebles[static_cast<size_t>(Tipo)]);
    ColocarPieza(Tipo, nuevo);

    // The pieces trade places: the new one leaves the stock and the old one returns to it. The
    // search required at least 1 in stock, so this cannot go below zero.
    Clase(Tipo, nuevo).CantidadInventario -= 1;
    Clase(Tipo, viejo).CantidadInventario = SumarCuenta(Clase(Tipo, viejo).CantidadInventario, 1);
    RefrescarStock(Tipo, nuevo);
    RefrescarStock(Tipo, viejo);
    SavedGame::SetInt(keys::HabitacionSlot(IDHabitacion, Tipo), nuevo);

    CalcularNuevoOro();
    // Only types 0, 2 and 4 have a stay time; swapping another type changes just the gold.
    if (Tipo == 4) TiempoSofa = Tiempo(4, nuevo);
    else if (Tipo == 2) TiempoSilla = Tiempo(2, nuevo);
    else if (Tipo == 0) TiempoCama = Tiempo(0, nuevo);
    ActualizarMenu();
}

// ---------------------------------------------------------------- the room menu

void Habitacion::ActualizarMenu() {
    MenuHabitacion* menu = MenuHabitacion::Inst;
    if (!menu) return;
    menu->Subir();
    // The buttons answer for this room at once, so a press cannot reach the room shown before.
    if (menu->BotonHabitacion) menu->BotonHabitacion->habitacion = this;
    if (menu->BotonReparar) menu->BotonReparar->habitacion = this;
    for (BotonesDesplegables* b : menu->BotonesMueble)
        if (b) b->habitacion = this;
    // Cancels a fill that is still pending, so several refreshes within one frame end in a single
    // fill.
    StopCoroutine(elevar_);
    elevar_ = StartCoroutine(Elevar());
}

// Llenar reads the room after the wait, so changes made later in the same frame are shown too.
Routine Habitacion::Elevar() {
    co_await EndOfFrame();
    Llenar();
}

void Habitacion::Llenar() {
    MenuHabitacion* menu = MenuHabitacion::Inst;
    const Inventario* inv = Inventario::Inst;
    const GestorHabitaciones* gestor = GestorHabitaciones::Inst;
    // Checked again here because the fill runs later than the request that started it.
    if (!menu || !inv) return;
    const int idioma = inv->Idioma;

    // 1. Achievements.
    if (gestor) MenuLlenarLogros(menu->LogrosObjetos, gestor->Logros, gestor->NumLogros, kAreaLogros);

    // 2. Open and upgrade buttons.
    const int L = NivelHabitacion;
    const int maximo = static_cast<int>(PosicionesMuebles.size());
    // Three cases: a full room shows neither button, an open one shows the upgrade with its price,
    // and a closed one shows the opening button with PrecioReparar.
    if (L >= maximo) {
        Mostrar(menu->BotonMejorar, false);
        Mostrar(menu->BotonnReparar, false);
    } else if (L > 0) {
        Mostrar(menu->BotonMejorar, true);
        if (menu->BotonMejorar) menu->BotonMejorar->interactable = true;
        Mostrar(menu->BotonnReparar, false);
        if (menu->MejoraText && static_cast<size_t>(L) < PreciosMejora.size())
            menu->MejoraText->text = FormatGold(PreciosMejora[static_cast<size_t>(L)]);
    } else {
        Mostrar(menu->BotonMejorar, false);
        Mostrar(menu->BotonnReparar, true);
        if (menu->BotonnReparar) menu->BotonnReparar->interactable = true;
        if (menu->ReparacionText) menu->ReparacionText->text = std::to_string(PrecioReparar);
    }
    Mostrar(menu->Cerrada, L == 0);
    if (menu->Cerrada && L == 0 && idioma >= 0 && static_cast<size_t>(idioma) < menu->TextoCerrada.size())
        menu->Cerrada->text = menu->TextoCerrada[static_cast<size_t>(idioma)];

    // 3. Furniture buttons, one per slot in use.
    for (size_t s = 0; s < menu->BotonesMueble.size(); ++s) {
        const bool enUso = static_cast<int>(s) < L && s < ListaMuebles.size() && s < inv->ListaTiposMueble.size();
        Mostrar(menu->BotonesMueble[s], enUso);
        if (!enUso) continue;
        const int cls = ListaMuebles[s];
        const ClaseMueble& clase = Clase(static_cast<int>(s), cls);
        if (s < menu->ImaMueble.size() && menu->ImaMueble[s]) menu->ImaMueble[s]->sprite = clase.Imagen2D;
        // A class missing from TipoMueble is drawn with rank 0.
        const size_t rango = static_cast<size_t>(cls) < inv->TipoMueble.size() ? static_cast<size_t>(inv->TipoMueble[static_cast<size_t>(cls)]) : 0;
        if (s < menu->ImaRango.size() && menu->ImaRango[s] && rango < inv->SprTipo.size())
            menu->ImaRango[s]->sprite = inv->SprTipo[rango];
        if (s < menu->TextoMueble.size() && menu->TextoMueble[s])
            menu->TextoMueble[s]->text = "+" + FormatGold(clase.AportacionOro);
    }

    // 4. Statistics, filled from the last box backwards.
    const float valores[kCajas] = {OroHabitacion, TiempoCama, TiempoSilla, TiempoSofa};
    // Gold and bed time appear from level 1, chair time from level 3 and sofa time from level 5,
    // matching the slots that PonerTiempos reads.
    const int mostradas = L >= 5 ? 4 : L >= 3 ? 3 : L >= 1 ? 2 : 0;
    for (int b = 0; b < kCajas && static_cast<size_t>(b) < menu->Estadisticas.size(); ++b) {
        Estadistica& e = menu->Estadisticas[static_cast<size_t>(b)];
        // At level 3 three figures are shown: box 0 gets 0 − (4 − 3) = −1 and is hidden, while
        // boxes 1, 2 and 3 show gold, bed and chair.
        const int valor = b - (kCajas - mostradas);  // which figure box b shows, < 0 for none
        // The text's parent is switched, so the box disappears together with its label.
        GameObject* caja = e.Texto ? e.Texto->gameObject().parent() : nullptr;
        Mostrar(caja, valor >= 0);
        if (valor < 0) continue;
        // Gold by the gold rule; the stay times are seconds and say so.
        if (e.Texto) e.Texto->text = valor == 0 ? FormatGold(valores[valor]) : PlainSeconds(valores[valor]);
        if (e.Imagen && static_cast<size_t>(valor) < menu->Imagenes.size())
            e.Imagen->sprite = menu->Imagenes[static_cast<size_t>(valor)];
    }

    // 5. Layout and help rows.
    menu->AjustarEstats();
    // The help texts and pictures are borrowed from MenuArea, so without that menu these rows are
    // left as they are.
    if (gestor && MenuArea::Inst)
        MenuLlenarAyudas(menu->Ayudas, MenuArea::Inst->IdiomaText, MenuArea::Inst->SprAyuda, gestor->Ayuda,
                         gestor->NumAyudas, idioma);
}

// ---------------------------------------------------------------- reflection

void Habitacion::Reflect(Reflector& r) {
    // The coroutine handle elevar_ is absent from this list: it tracks a pending menu fill and is
    // not room data.
    r.Field("IDHabitacion", IDHabitacion);
    r.Field("RectificacionCamara", RectificacionCamara);
    r.Field("Zoom", Zoom);
    r.Field("PosicionesMuebles", PosicionesMuebles);
    r.Field("ListaMuebles", ListaMuebles);
    r.Field("Muebles", Muebles);
    r.Field("OroHabitacion", OroHabitacion);
    r.Field("TiempoCama", TiempoCama);
    r.Field("TiempoSilla", TiempoSilla);
    r.Field("TiempoSofa", TiempoSofa);
    r.Field("NivelHabitacion", NivelHabitacion);
    r.Field("PosLavar", PosLavar);
    r.Field("RepararObj", RepararObj);
    r.Field("Flecha", Flecha);
    r.Field("Part", Part);
    r.Field("PreciosMejora", PreciosMejora);
    r.Field("PrecioReparar", PrecioReparar);
    r.Field("puerta", puerta);
    r.Field("MismoTipo", MismoTipo);
    r.Method("Restaurar", [this] { Restaurar(); });
    r.Method("MejorarHabitacion", [this] { MejorarHabitacion(); });
    r.Method("CambiarMueble", [this](int Tipo) { CambiarMueble(Tipo); });
    r.Method("ActualizarMenu", [this] { ActualizarMenu(); });
    r.Method("CalcularOroHabitacion", [this] { CalcularOroHabitacion(); });
    r.Method("CalcularNuevoOro", [this] { CalcularNuevoOro(); });
    r.Method("PonerTiempos", [this] { PonerTiempos(); });
}

}  // namespace nebula
