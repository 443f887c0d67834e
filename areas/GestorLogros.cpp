/*
 * Moves each achievement from open through reached to claimed and mirrors that in the menus. Awake
 * loads the saved states. CheckLogro takes a range of achievements, lets ComprobarLogro test the
 * open ones against live game values, fills the menu rows and sets the area's marker. It also
 * stores the range and area, and ReclamarPremio depends on these to turn a pressed row into an
 * achievement, so a refresh has to come before a claim. State changes are saved as soon as they
 * happen.
 */
#include "areas/GestorLogros.h"

#include <algorithm>
#include <string>

#include "areas/AreaMejorable.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/MenuArea.h"
#include "areas/MenuGenerador.h"
#include "areas/MenuHabitacion.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "scenedata/AreasData.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorLogros, Inst)

namespace {

// What an achievement measures; every comparison is "at least".
enum class Mide { Atendidos, Nivel, Abiertas, Completas, Juego };

// One row of the condition table; fields that a kind of measure does not use are 0 or null. For
// example {Nivel, "Recibidor", 1, 4} holds once element 1 of the Recibidor ladder has reached
// level 4 or higher.
struct Condicion {
    Mide mide;
    const char* area;  // area word (Atendidos, Nivel)
    int elemento;      // element index (Nivel); furniture rank (Juego)
    int umbral;
};

// Equals Habitacion::kFullLevel. If only one of the two changed, Completas would count different
// rooms from those that can earn the matching-set bonus.
constexpr int kNivelCompleto = 7;  // a room's top level

// Achievement a is kCondiciones[a].
constexpr Condicion kCondiciones[GestorLogros::kLogros] = {
    // 0–11 reception
    {Mide::Atendidos, "Recibidor", 0, 150}, {Mide::Nivel, "Recibidor", 0, 2}, {Mide::Nivel, "Recibidor", 0, 5},
    {Mide::Nivel, "Recibidor", 0, 8}, {Mide::Nivel, "Recibidor", 1, 1}, {Mide::Nivel, "Recibidor", 1, 4},
    {Mide::Nivel, "Recibidor", 2, 2}, {Mide::Nivel, "Recibidor", 2, 4}, {Mide::Nivel, "Recibidor", 3, 1},
    {Mide::Nivel, "Recibidor", 3, 3}, {Mide::Nivel, "Recibidor", 4, 2}, {Mide::Nivel, "Recibidor", 4, 5},
    // 12–21 restaurant
    {Mide::Atendidos, "Restaurante", 0, 60}, {Mide::Nivel, "Restaurante", 0, 3}, {Mide::Nivel, "Restaurante", 0, 6},
    {Mide::Nivel, "Restaurante", 1, 4}, {Mide::Nivel, "Restaurante", 1, 7}, {Mide::Nivel, "Restaurante", 2, 2},
    {Mide::Nivel, "Restaurante", 2, 5}, {Mide::Nivel, "Restaurante", 2, 8}, {Mide::Nivel, "Restaurante", 3, 4},
    {Mide::Nivel, "Restaurante", 3, 7},
    // 22–30 laundry
    {Mide::Atendidos, "Lavanderia", 0, 40}, {Mide::Nivel, "Lavanderia", 3, 1}, {Mide::Nivel, "Lavanderia", 3, 2},
    {Mide::Nivel, "Lavanderia", 0, 1}, {Mide::Nivel, "Lavanderia", 0, 4}, {Mide::Nivel, "Lavanderia", 1, 2},
    {Mide::Nivel, "Lavanderia", 1, 4}, {Mide::Nivel, "Lavanderia", 2, 1}, {Mide::Nivel, "Lavanderia", 2, 4},
    // 31–38 garden
    {Mide::Nivel, "Jardin", 0, 2}, {Mide::Nivel, "Jardin", 0, 5}, {Mide::Nivel, "Jardin", 1, 3},
    {Mide::Nivel, "Jardin", 1, 6}, {Mide::Nivel, "Jardin", 2, 1}, {Mide::Nivel, "Jardin", 2, 2},
    {Mide::Nivel, "Jardin", 2, 3}, {Mide::Nivel, "Jardin", 2, 4},
    // 39–47 spa
    {Mide::Atendidos, "Spa", 0, 80}, {Mide::Nivel, "Spa", 0, 3}, {Mide::Nivel, "Spa", 0, 6},
    {Mide::Nivel, "Spa", 1, 2}, {Mide::Nivel, "Spa", 1, 5}, {Mide::Nivel, "Spa", 2, 3},
    {Mide::Nivel, "Spa", 2, 6}, {Mide::Nivel, "Spa", 3, 2}, {Mide::Nivel, "Spa", 3, 5},
    // 48–52 office
    {Mide::Nivel, "Oficina", 0, 2}, {Mide::Nivel, "Oficina", 0, 4}, {Mide::Nivel, "Oficina", 0, 6},
    {Mide::Nivel, "Oficina", 1, 3}, {Mide::Nivel, "Oficina", 1, 5},
    // 53–60 air generators
    {Mide::Nivel, "GeneradorAire", 0, 2}, {Mide::Nivel, "GeneradorAire", 0, 4}, {Mide::Nivel, "GeneradorAire", 1, 3},
    {Mide::Nivel, "GeneradorAire", 1, 5}, {Mide::Nivel, "GeneradorAire", 2, 2}, {Mide::Nivel, "GeneradorAire", 2, 4},
    {Mide::Nivel, "GeneradorAire", 3, 3}, {Mide::Nivel, "GeneradorAire", 3, 5},
    // 61–68 rooms
    {Mide::Abiertas, nullptr, 0, 3}, {Mide::Abiertas, nullptr, 0, 6}, {Mide::Completas, nullptr, 0, 1},
    {Mide::Completas, nullptr, 0, 4}, {Mide::Completas, nullptr, 0, 8}, {Mide::Juego, nullptr, 1, 1},
    {Mide::Juego, nullptr, 2, 1}, {Mide::Juego, nullptr, 3, 1},
};

// AreaDe walks kPrimerLogro without a bounds check of its own and stops in time only because the
// last entry equals kLogros.
static_assert(kAreasConLogros == GestorLogros::kAreas && kPrimerLogro.back() == GestorLogros::kLogros);

// The level of element e of the ladder with area word `word`. A missing area is at level 0.
int Nivel(const char* word, int e) {
    // An element beyond the ladder's levels also reads as level 0, which fails the table's
    // conditions because their thresholds start at 1.
    if (AreaMejorable* a = AreaMejorable::Buscar(word))
        return e >= 0 && static_cast<size_t>(e) < a->NivelAreas.size() ? a->NivelAreas[static_cast<size_t>(e)] : 0;
    return 0;
}

// A missing area has served nobody, so its service achievements stay open.
int Atendidos(const char* word) {
    const AreaMejorable* a = AreaMejorable::Buscar(word);
    return a ? a->Servidos() : 0;
}

// Counts the rooms that satisfy the predicate, passing arg through to it. Null entries in the room
// list are skipped, and without a registry the count is 0, which is below the thresholds in the
// table.
int Cuenta(bool (*cumple)(const Habitacion&, int), int arg) {
    if (!GestorHabitaciones::Inst) return 0;
    int n = 0;
    for (const Habitacion* h : GestorHabitaciones::Inst->ListaHabitaciones)
        if (h && cumple(*h, arg)) ++n;
    return n;
}

// The unnamed int is there so that the function fits the predicate type taken by Cuenta.
bool Abierta(const Habitacion& h, int) { return h.NivelHabitacion > 0; }
bool Completa(const Habitacion& h, int) { return h.NivelHabitacion >= kNivelCompleto; }
// MismoTipo, set by Habitacion::OroMuebles, means that all slots hold one class, so the class in
// slot 0 stands for the whole room. Its rank is then looked up in TipoMueble; a class outside that
// table does not match.
bool JuegoDeRango(const Habitacion& h, int rango) {
    const Inventario* inv = Inventario::Inst;
    if (!h.MismoTipo || h.ListaMuebles.empty() || !inv) return false;
    const int cls = h.ListaMuebles[0];
    return cls >= 0 && static_cast<size_t>(cls) < inv->TipoMueble.size() && inv->TipoMueble[static_cast<size_t>(cls)] == rango;
}

}  // namespace

// Climbs until the next area's first achievement lies above a. The range check comes first because
// the walk needs a to be below kLogros to end inside the table.
int GestorLogros::AreaDe(int a) {
    if (a < 0 || a >= kLogros) return -1;
    int area = 0;
    while (a >= kPrimerLogro[area + 1]) ++area;
    return area;
}

// Tests the live values without reading or changing the stored state. For a = 5 the row is
// Recibidor, element 1, threshold 4: level 3 gives false, level 4 gives true.
bool GestorLogros::Cumple(int a) {
    if (a < 0 || a >= kLogros) return false;
    const Condicion& c = kCondiciones[a];
    switch (c.mide) {
        case Mide::Atendidos: return Atendidos(c.area) >= c.umbral;
        case Mide::Nivel: return Nivel(c.area, c.elemento) >= c.umbral;
        case Mide::Abiertas: return Cuenta(Abierta, 0) >= c.umbral;
        case Mide::Completas: return Cuenta(Completa, 0) >= c.umbral;
        // Here elemento carries a furniture rank: achievement 67 needs one room with a matching
        // set of rank 2.
        case Mide::Juego: return Cuenta(JuegoDeRango, c.elemento) >= c.umbral;
    }
    return false;
}

// The availability flags start false even if a saved state is 1; CheckLogro raises them when the
// area's menu is refreshed. Logros gets its full length here, which the other methods rely on when
// they index it after checking only the achievement number.
void GestorLogros::Awake() {
    AreasDisponibles.fill(false);
    Logros.assign(kLogros, 0);
    for (int a = 0; a < kLogros; ++a) {
        const std::string key = keys::Logro(a);
        const int saved = SavedGame::GetInt(key);
        // A state outside 0 … 2 cannot have come from this game; the nearest state is read.
        const int estado = std::clamp(saved, 0, 2);
        if (estado != saved) Log::Warn("saved " + key + " = " + std::to_string(saved) + " is no achievement state; read as " + std::to_string(estado));
        Logros[static_cast<size_t>(a)] = estado;
    }
    // Rewards already present are kept, and an achievement without one pays 0 gems.
    Recompensas.resize(kLogros, 0);
}

// Moves a state from 0 to 1 and never back, so an achievement stays reached even if its condition
// later stops holding.
void GestorLogros::ComprobarLogro(int a) {
    if (a < 0 || a >= kLogros || Logros[static_cast<size_t>(a)] != 0) return;
    if (!Cumple(a)) return;
    Logros[static_cast<size_t>(a)] = 1;
    SavedGame::SetInt(keys::Logro(a), 1);
    AreasDisponibles[static_cast<size_t>(AreaDe(a))] = true;
}

namespace {

// Borrowed pointers into a menu; both stay null when that menu does not exist.
struct Panel {
    std::vector<menu::Log>* filas = nullptr;
    GameObject* marcador = nullptr;
};

// Area 7 uses the room menu and area 6 the generator menu; other ids share the area menu and
// therefore one marker object, which shows the state of whichever area set it last.
Panel PanelDe(int area) {
    if (area == 7) return MenuHabitacion::Inst ? Panel{&MenuHabitacion::Inst->LogrosObjetos, MenuHabitacion::Inst->LogroDisponible} : Panel{};
    if (area == 6) return MenuGenerador::Inst ? Panel{&MenuGenerador::Inst->LogrosObjetos, MenuGenerador::Inst->LogroDisponible} : Panel{};
    return MenuArea::Inst ? Panel{&MenuArea::Inst->LogrosObjetos, MenuArea::Inst->LogroDisponible} : Panel{};
}

}  // namespace

void GestorLogros::CheckLogro(int Logro, int Max, int IDL) {
    // Stored before the area check because ReclamarPremio reads them later. Max is a count, not a
    // last index: Logro = 12 with Max = 10 covers 12 to 21.
    LogroNum = Logro;
    CantLogro = Max;
    IDLogro = IDL;
    if (IDL < 0 || IDL >= kAreas) return;
    // A reference, because ComprobarLogro may raise this same flag during the loop.
    bool& flag = AreasDisponibles[static_cast<size_t>(IDL)];
    const Panel p = PanelDe(IDL);
    const int idioma = Inventario::Inst ? Inventario::Inst->Idioma : 0;
    for (int k = 0; k < Max; ++k) {
        const int a = Logro + k;
        ComprobarLogro(a);
        // ComprobarLogro checks the number for itself; this guards the direct indexing below.
        if (a < 0 || a >= kLogros) continue;
        // Rows are optional: without a menu or with too few rows, the states and the flag are
        // still brought up to date.
        if (p.filas && static_cast<size_t>(k) < p.filas->size()) {
            menu::Log& fila = (*p.filas)[static_cast<size_t>(k)];
            const std::string gemas = std::to_string(Recompensas[static_cast<size_t>(a)]);
            for (size_t j = 0; j < 2 && j < fila.RecTexto.size(); ++j)
                if (fila.RecTexto[j]) fila.RecTexto[j]->text = gemas;
            if (fila.Text && idioma >= 0 && static_cast<size_t>(idioma) < TextosLogros.size()) {
                const auto& textos = TextosLogros[static_cast<size_t>(idioma)].Texto;
                if (static_cast<size_t>(a) < textos.size()) fila.Text->text = textos[static_cast<size_t>(a)];
            }
        }
        // Catches achievements that were already reached, such as those loaded from the save,
        // which ComprobarLogro passes over. The loop only raises the flag; lowering it is left to
        // ReclamarPremio.
        if (!flag && Logros[static_cast<size_t>(a)] == 1) flag = true;
    }
    Marcador(IDL, flag);
}

void GestorLogros::ReclamarPremio(int ID) {
    // ID is the row within the range shown last: with LogroNum = 22, row 3 is achievement 25.
    const int a = LogroNum + ID;
    // Only a reached achievement can be claimed: a second press, or a row that was never reached,
    // must not pay again.
    if (a < 0 || a >= kLogros || Logros[static_cast<size_t>(a)] != 1) {
        Log::Warn("achievement " + std::to_string(a) + " is not waiting to be claimed");
        return;
    }
    // The state changes before the gems are added, so a repeated call finds 2 and is turned away.
    Logros[static_cast<size_t>(a)] = 2;
    SavedGame::SetInt(keys::Logro(a), 2);
    if (Inventario* inv = Inventario::Inst) inv->SumarGemas(Recompensas[static_cast<size_t>(a)], Fuente::Logro);
    if (IDLogro < 0 || IDLogro >= kAreas) return;
    // Cleared first because CheckLogro cannot lower the flag. The refresh raises it again if
    // another achievement in the range is still waiting.
    AreasDisponibles[static_cast<size_t>(IDLogro)] = false;
    CheckLogro(LogroNum, CantLogro, IDLogro);
    if (!AreasDisponibles[static_cast<size_t>(IDLogro)]) Marcador(IDLogro, false);
}

void GestorLogros::Marcador(int area, bool visible) {
    if (GameObject* m = PanelDe(area).marcador) m->SetActive(visible);
}

void GestorLogros::Reflect(Reflector& r) {
    r.Field("TextosLogros", TextosLogros);
    r.Field("Logros", Logros);
    r.Field("Recompensas", Recompensas);
    r.Field("LogroNum", LogroNum);
    r.Field("CantLogro", CantLogro);
    r.Field("IDLogro", IDLogro);
    r.Field("AreasDisponibles", AreasDisponibles);
    r.Method("CheckLogro", [this](int a, int n, int area) { CheckLogro(a, n, area); });
    r.Method("ComprobarLogro", [this](int a) { ComprobarLogro(a); });
    r.Method("ReclamarPremio", [this](int ID) { ReclamarPremio(ID); });
}

}  // namespace nebula
