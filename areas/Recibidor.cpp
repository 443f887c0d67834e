/*
 * Runs the hotel lobby: turns the levels of its five elements into serving time, stay times,
 * price, songs and the set of spots that exist. Awake builds this state from the loaded levels,
 * Start applies the spot models, and AlSubirNivel afterwards changes just the part that one
 * level-up touches. PosicionesTotales decides which spots show a model, while
 * PosicionesDisponibles loses a number whenever SacarPos hands one out. Spots have to be listed
 * before RefrescarPosiciones runs, because it works from the total list.
 */
#include "areas/Recibidor.h"

#include <algorithm>

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/PresentadorEscalera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/GoldFormat.h"
#include "inventory/Keys.h"
#include "platform/Log.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Recibidor, Inst)

namespace {

constexpr int kRecibidorLogro = 0;
// The values index NivelAreas, and 1, 2 and 4 are also the Tipo of a spot, so reordering them
// would tie spots to the wrong element.
enum Elemento { kMostrador, kTipo1, kTipo2, kMusica, kMaquina };

}  // namespace

float Recibidor::Tabla(size_t tabla, int level) const {
    // A missing or empty table gives 0, and the level is clamped to the table: with six entries,
    // level 9 reads entry 5 and level -1 reads entry 0.
    if (tabla >= Tiempos.size() || Tiempos[tabla].Precio.empty()) return 0;
    const auto& p = Tiempos[tabla].Precio;
    return p[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(p.size()) - 1))];
}

void Recibidor::Awake() {
    CargarNiveles();
    Atendidos = SavedGame::GetInt(keys::kAtendidosRec);
    MostrarModelos();
    NumCanciones = 3;
    PonerMusica(NivelAreas[kMusica]);
    // Time needs all four entries from here on, since AlSubirNivel and ActualizarMenu use it by
    // index; types 3 and 4 have fixed times.
    Time = {Tabla(0, NivelAreas[kTipo1]), Tabla(1, NivelAreas[kTipo2]), kTiempoTipo3, kTiempoTipo4};
    TiempoMostrador = Tabla(2, NivelAreas[kMostrador]);

    PosicionesDisponibles.clear();
    PosicionesTotales.clear();
    // A spot's type is the element whose level makes it exist; type 3 is never made.
    for (size_t n = 0; n < Posiciones.size(); ++n) {
        const Pos& p = Posiciones[n];
        // At start a spot counts once the level has reached its Desde: with the element at level
        // 3, spots with Desde 0 to 3 are added and one with Desde 4 is left out.
        if (p.Tipo != 3 && static_cast<size_t>(p.Tipo) < NivelAreas.size() &&
            NivelAreas[static_cast<size_t>(p.Tipo)] >= p.Desde) AnadirPos(static_cast<int>(n));
    }
    PonerPrecio();
}

void Recibidor::Start() {
    RefrescarPosiciones();
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->rec = this;
    SumarAlHotel();
}

void Recibidor::AnadirPos(int t) {
    PosicionesDisponibles.push_back(t);
    PosicionesTotales.push_back(t);
}

void Recibidor::AbrirPuestos(int tipo, int level) {
    // Tests for equality, so a spot joins the lists once, at the level-up that opens it; levels
    // must therefore arrive one at a time.
    for (size_t n = 0; n < Posiciones.size(); ++n)
        if (Posiciones[n].Tipo == tipo && Posiciones[n].Desde == level) AnadirPos(static_cast<int>(n));
}

// A level past the table keeps the count it has.
void Recibidor::PonerMusica(int level) {
    if (level >= 0 && static_cast<size_t>(level) < CancionesPorNivel.size())
        NumCanciones = CancionesPorNivel[static_cast<size_t>(level)];
    if (MusiAnim && !PosMusica.empty())
        MusiAnim->localPosition = PosMusica[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(PosMusica.size()) - 1))];
}

void Recibidor::PonerPrecio() {
    if (Precio.size() < 4) return;
    const int e = NivelAreas[kMaquina];
    // Levels 1 and 2 share Precio[1], 3 and 4 share Precio[2], and levels 0 and 5 have an entry of
    // their own.
    PrecioMaquina = e == 0 ? Precio[0] : (e == 1 || e == 2) ? Precio[1] : e == 5 ? Precio[3] : Precio[2];
}

int Recibidor::SacarPos() {
    if (PosicionesDisponibles.empty()) {
        Log::Warn("Recibidor.SacarPos: no lobby spot is free");
        return -1;
    }
    // The draw has to stay below the list's size, as k indexes it directly. PosicionesTotales
    // keeps the spot, so its model stays on while it is taken.
    const int k = engine().random.Range(0, static_cast<int>(PosicionesDisponibles.size()));
    const int spot = PosicionesDisponibles[static_cast<size_t>(k)];
    PosicionesDisponibles.erase(PosicionesDisponibles.begin() + k);
    return spot;
}

void Recibidor::RefrescarPosiciones() {
    for (Pos& p : Posiciones)
        for (auto& m : p.Posi)
            if (m) m->SetActive(false);
    for (int t : PosicionesTotales) {
        // A spot whose number, type or level has no entry stays switched off, as the first loop
        // left it.
        if (t < 0 || static_cast<size_t>(t) >= Posiciones.size()) continue;
        Pos& p = Posiciones[static_cast<size_t>(t)];
        if (p.Tipo < 0 || static_cast<size_t>(p.Tipo) >= NivelAreas.size()) continue;
        const int level = NivelAreas[static_cast<size_t>(p.Tipo)];
        if (level >= 0 && static_cast<size_t>(level) < p.Posi.size() && p.Posi[static_cast<size_t>(level)])
            p.Posi[static_cast<size_t>(level)]->SetActive(true);
    }
}

void Recibidor::AlSubirNivel(int i, int L) {
    switch (i) {
        case kMostrador:
            TiempoMostrador = Tabla(2, L);
            break;
        case kTipo1:
            // New spots join before the refresh, which shows only listed ones. Level 0 is left out
            // because Awake already listed the spots with Desde 0.
            if (L >= 1) AbrirPuestos(kTipo1, L);
            RefrescarPosiciones();
            Time[0] = Tabla(0, L);
            break;
        case kTipo2:
            if (L >= 1) AbrirPuestos(kTipo2, L);
            RefrescarPosiciones();
            Time[1] = Tabla(1, L);
            break;
        case kMusica:
            PonerMusica(L);
            break;
        case kMaquina:
            PonerPrecio();
            if (L >= 1) AbrirPuestos(kMaquina, L);
            RefrescarPosiciones();
            break;
        default:
            break;
    }
    Celebrar(static_cast<size_t>(i));
}

void Recibidor::ActualizarMenu() {
    PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Rec, kRecibidorLogro, [this](MenuArea& m) {
        PresentadorEscalera::PonerEstadistica(m, 1, 0, PlainSeconds(TiempoMostrador));
        PresentadorEscalera::PonerEstadistica(m, 2, 5, PlainNumber(Time[0]) + "/" + PlainSeconds(Time[1]));
        PresentadorEscalera::PonerEstadistica(m, 3, 3, std::to_string(NumCanciones));
        PresentadorEscalera::PonerEstadistica(m, 4, 4, FormatGold(PrecioMaquina));
        PresentadorEscalera::OcultarTexto(m, 0);
    });
}

void Recibidor::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("Tiempos", Tiempos);
    r.Field("Precio", Precio);
    r.Field("Time", Time);
    r.Field("TiempoMostrador", TiempoMostrador);
    r.Field("PrecioMaquina", PrecioMaquina);
    r.Field("Posiciones", Posiciones);
    r.Field("PosicionesDisponibles", PosicionesDisponibles);
    r.Field("PosicionesTotales", PosicionesTotales);
    r.Field("PosMusica", PosMusica);
    r.Field("Atendidos", Atendidos);
    r.Field("NumCanciones", NumCanciones);
    r.Field("MusiAnim", MusiAnim);
    r.Method("PonerPrecio", [this] { PonerPrecio(); });
    r.Method("SacarPos", [this] { return SacarPos(); });
    r.Method("RefrescarPosiciones", [this] { RefrescarPosiciones(); });
}

}  // namespace nebula
