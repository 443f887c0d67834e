/*
 * Matches dirty rooms with idle robots and keeps the washing, cleaning and resting times in step
 * with the upgrade levels. Ensuciar appends a room to one queue and Contratar a worker to another;
 * EnviarUnTrabajador takes the front of both and gives the robot its job. Awake loads the levels
 * first, because the times, the number of workers and the models all depend on them. The vectors
 * of robots, mats, machine holders and cart places share one index, the worker's number. Hiring
 * goes through MejorarReparacion, while the other three elements take effect in AlSubirNivel.
 */
#include "areas/Lavanderia.h"

#include <algorithm>

#include "areas/BotonesDesplegables.h"
#include "areas/GestorHabitaciones.h"
#include "areas/GestorLogros.h"
#include "areas/MenuArea.h"
#include "areas/PresentadorEscalera.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "guests/RobotLav.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "presentation/Efectos.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Lavanderia, Inst)

namespace {

void Mostrar(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// A negative or too large index gives null, which Mostrar and PrimerHijo accept, so a worker
// without a mat or a holder simply goes without that piece.
GameObject* At(const std::vector<GameObject*>& v, int k) {
    return k >= 0 && static_cast<size_t>(k) < v.size() ? v[static_cast<size_t>(k)] : nullptr;
}

// An object with no children stands in for its own first child, and null stays null.
GameObject* PrimerHijo(GameObject* o) { return o && !o->children().empty() ? o->children()[0] : o; }

}  // namespace

// The level is held inside the table: with three entries, level 5 reads entry 2. A missing or
// empty table gives 1 second. The emptiness test has to come first, since the clamp's upper bound
// would otherwise be -1, below its lower bound.
float Lavanderia::Tabla(int j, int level) const {
    if (j < 0 || static_cast<size_t>(j) >= TiemposInd.size() || TiemposInd[static_cast<size_t>(j)].Precio.empty()) return 1;
    const auto& p = TiemposInd[static_cast<size_t>(j)].Precio;
    return p[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(p.size()) - 1))];
}

// Needs NivelAreas to be loaded with at least three entries, because it is indexed here without a
// check.
void Lavanderia::PonerTiempos() {
    Tiempos.assign(3, 0);
    for (int j = 0; j < 3; ++j) Tiempos[static_cast<size_t>(j)] = Tabla(j, NivelAreas[static_cast<size_t>(j)]);
}

// A missing fourth level counts as level 0, so there is always at least one worker.
int Lavanderia::Trabajadores() const {
    return NivelAreas.size() > kTrabajadores ? NivelAreas[kTrabajadores] + 1 : 1;
}

void Lavanderia::Awake() {
    CargarNiveles();
    const int atendidos = SavedGame::GetInt(keys::kAtendidosLav);
    // A saved -3 becomes 0 and anything above the limit becomes the limit. Only the value in
    // memory is corrected here; the save is next written by ContarAtendido.
    Atendidos = std::clamp(atendidos, 0, kMaxAtendidos);
    if (Atendidos != atendidos)
        Log::Warn("saved " + std::string(keys::kAtendidosLav) + " = " + std::to_string(atendidos) + " is not 0 to " +
                  std::to_string(kMaxAtendidos) + "; read as " + std::to_string(Atendidos));
    PonerTiempos();
    // Contratar appends to the idle queue, so it is emptied before the hiring below; an entry left
    // over would list the same worker twice.
    EmpleadosLibres.clear();
    HabitacionesSucias.clear();
    // Everything is hidden first, hired or not; Contratar then shows only the mats and robots of
    // the workers present.
    for (GameObject* m : Alfombras) Mostrar(m, false);
    for (RobotLav* r : Empleados)
        if (r) r->gameObject().SetActive(false);
    // The saved level may ask for more workers than there are robots, so the smaller number
    // decides.
    const int n = std::min(Trabajadores(), static_cast<int>(Empleados.size()));
    for (int w = 0; w < n; ++w) Contratar(w);
}

void Lavanderia::Start() {
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->lavanderia = this;
    SumarAlHotel();
}

// Hangs a copy of the element's model for its current level under worker w's holder. The level is
// held inside the list: with three models, level 4 shows model 2. Returns null, creating nothing,
// when the element has no models or the prefab or holder is missing.
GameObject* Lavanderia::Copia(int elemento, int w) {
    const auto e = static_cast<size_t>(elemento);
    if (e >= Modelos.size() || Modelos[e].empty()) return nullptr;
    const int rung = std::clamp(NivelAreas[e], 0, static_cast<int>(Modelos[e].size()) - 1);
    const Prefab* p = Modelos[e][static_cast<size_t>(rung)];
    GameObject* holder = PrimerHijo(At(elemento == kMaquinas ? PosLavadora : PosCarrito, w));
    if (!p || !holder) return nullptr;
    GameObject* o = engine().Instantiate(*p, holder);
    o->name = elemento == kMaquinas ? "Lavadora" : "Carro";
    return o;
}

// Worker w appears on its mat with its own cart and washing machine, idle.
void Lavanderia::Contratar(int w) {
    Mostrar(At(Alfombras, w), true);
    RobotLav* r = static_cast<size_t>(w) < Empleados.size() ? Empleados[static_cast<size_t>(w)] : nullptr;
    if (r) {
        // The old cart goes before its replacement is made, so that a worker never has two. It is
        // found through the robot, because it may have left its park point.
        if (r->Carro) engine().Destroy(r->Carro.get());
        r->Carro = Copia(kCarros, w);
    }
    if (GameObject* holder = PrimerHijo(At(PosLavadora, w)))
        for (GameObject* c : holder->children()) engine().Destroy(c);
    Copia(kMaquinas, w);
    if (r) {
        r->gameObject().SetActive(true);
        r->Etapa = RobotLav::kADescanso;
        r->Descansando = true;
    }
    // The new worker joins the back of the queue and is not sent from here; MejorarReparacion does
    // that when rooms are waiting.
    EmpleadosLibres.push_back(w);
}

void Lavanderia::Ensuciar(int habitacion) {
    // A room already waiting or being cleaned is not queued again: two robots would free it twice and
    // two guests would be given one room.
    if (std::find(HabitacionesSucias.begin(), HabitacionesSucias.end(), habitacion) != HabitacionesSucias.end()) return;
    // A room leaves the queue as soon as a robot takes it, so the queue alone cannot tell that it
    // is still being dealt with; the robot's own room number fills that gap.
    for (const RobotLav* r : Empleados)
        if (r && r->Habitacion == habitacion && r->SinLimpiar()) return;
    if (GestorHabitaciones* h = GestorHabitaciones::Inst)
        if (habitacion >= 0 && static_cast<size_t>(habitacion) < h->Suciedad.size())
            Mostrar(h->Suciedad[static_cast<size_t>(habitacion)], true);
    // With no idle robot the room just stays queued until a later call of EnviarUnTrabajador.
    HabitacionesSucias.push_back(habitacion);
    EnviarUnTrabajador();
}

// Makes one pair per call. With idle robots {2, 0} and dirty rooms {7, 4}, robot 2 gets room 7,
// leaving {0} and {4}; the second pair needs another call.
void Lavanderia::EnviarUnTrabajador() {
    if (EmpleadosLibres.empty() || HabitacionesSucias.empty()) return;
    const int w = EmpleadosLibres.front();
    EmpleadosLibres.erase(EmpleadosLibres.begin());
    RobotLav* r = static_cast<size_t>(w) < Empleados.size() ? Empleados[static_cast<size_t>(w)] : nullptr;
    // Checked before a room is taken, so the room keeps its place at the front of the queue.
    if (!r) {
        Log::Error("Lavanderia: idle worker " + std::to_string(w) + " has no robot");
        return;
    }
    r->Etapa = RobotLav::kACarro;
    r->Habitacion = HabitacionesSucias.front();
    HabitacionesSucias.erase(HabitacionesSucias.begin());
    r->Descansando = false;
    // The stage, the room and the rest flag are set before these two calls, so both run with the
    // new job already in place.
    r->Pasar(FaseRobot::ACarro);
    r->Estado(RobotLav::kAndando);
}

// At the limit neither the count nor the save changes any more.
void Lavanderia::ContarAtendido() {
    if (Atendidos >= kMaxAtendidos) return;
    ++Atendidos;
    SavedGame::SetInt(keys::kAtendidosLav, Atendidos);
}

// Copia reads the level from NivelAreas and not from L, so the level must already be raised when
// this runs or the old model would be copied again.
void Lavanderia::AlSubirNivel(int i, int L) {
    switch (i) {
        case kMaquinas:
            // Every present worker's machine, busy or idle, is replaced.
            for (int w = 0; w < Trabajadores(); ++w) {
                if (GameObject* holder = PrimerHijo(At(PosLavadora, w)))
                    for (GameObject* c : holder->children()) engine().Destroy(c);
                Copia(kMaquinas, w);
            }
            Tiempos[0] = Tabla(0, L);
            Celebrar(0);
            break;
        case kCarros:
            for (int w = 0; w < Trabajadores() && static_cast<size_t>(w) < Empleados.size(); ++w) {
                RobotLav* r = Empleados[static_cast<size_t>(w)];
                if (!r) continue;
                // The new cart goes where the old one is: parked, or held by a robot on its way.
                GameObject* donde = r->Carro ? r->Carro->parent() : PrimerHijo(At(PosCarrito, w));
                if (r->Carro) engine().Destroy(r->Carro.get());
                r->Carro = Copia(kCarros, w);
                // Copia hangs the cart at the park point. If the old one was elsewhere, the new
                // one moves there, and its local position and rotation are zeroed so that it sits
                // exactly on that parent.
                if (r->Carro && donde && r->Carro->parent() != donde) {
                    r->Carro->SetParent(donde);
                    r->Carro->localPosition = {};
                    r->Carro->localEulerAngles = {};
                }
            }
            Tiempos[1] = Tabla(1, L);
            Celebrar(1);
            break;
        case kDescanso:
            Tiempos[2] = Tabla(2, L);
            break;
        default:
            break;
    }
    Log::Info("Lavanderia: washing " + PlainNumber(Tiempos[0]) + " s, cleaning " + PlainNumber(Tiempos[1]) +
              " s, resting " + PlainNumber(Tiempos[2]) + " s");
}

// Rung W pays for the step from level W to W + 1: at level 1 two workers are present and rung 1
// holds the price of the third. The second test keeps the index inside the rungs.
std::optional<float> Lavanderia::PrecioTrabajador() const {
    const int W = NivelAreas[kTrabajadores];
    const auto& rungs = areas[kTrabajadores].mejoras;
    if (W >= NivelMaximo(kTrabajadores) || static_cast<size_t>(W) >= rungs.size()) return std::nullopt;
    return rungs[static_cast<size_t>(W)].Oro;
}

void Lavanderia::MejorarReparacion() {
    Inventario* inv = Inventario::Inst;
    const int W = NivelAreas[kTrabajadores];
    const std::optional<float> precio = PrecioTrabajador();
    if (!inv || !precio) return;
    // Nothing has changed before this point, so a refused payment leaves the level and the workers
    // as they were.
    if (!inv->Gastar(*precio)) {
        Sonido(sound::kRefused);
        if (MenuArea::Inst) Efectos::DestellarPrecio(MenuArea::Inst->RepararTexto);
        return;
    }
    NivelAreas[kTrabajadores] = W + 1;
    SavedGame::SetInt(keys::AreaLevel(Texto, kTrabajadores), W + 1);
    ContarNivel(kTrabajadores);
    // The new level is also the new worker's number: going from level 0 to 1 hires worker 1, the
    // second robot.
    if (W + 1 < static_cast<int>(Empleados.size())) Contratar(W + 1);
    Celebrar(2);
    Sonido(sound::kLevelReached);
    ActualizarMenu();
    // Ensuciar sends a robot only when a room is added, so rooms already waiting need this call to
    // reach the new worker. One call is enough for one new robot.
    if (!HabitacionesSucias.empty()) EnviarUnTrabajador();
}

void Lavanderia::ActualizarMenu() {
    PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Lav, kLogro, [this](MenuArea& m) {
        // The workers are sold by the repair button, never by a row; the banner follows rows 0–2.
        if (static_cast<size_t>(kTrabajadores) < m.Botones.size() && m.Botones[kTrabajadores].Objeto)
            m.Botones[kTrabajadores].Objeto->SetActive(false);
        // Workers are left out of this test, so the completion banner and the hire button can be
        // visible together.
        bool alguna = false;
        for (int j = 0; j < kTrabajadores; ++j) alguna = alguna || NivelAreas[static_cast<size_t>(j)] < NivelMaximo(j);
        Mostrar(m.Completo, !alguna);

        const int W = NivelAreas[kTrabajadores];
        const bool contratar = W < NivelMaximo(kTrabajadores);
        Mostrar(m.BotonRestaurar, contratar);
        if (contratar) {
            if (m.RepIma) m.RepIma->sprite = m.AnadirCarro;
            if (m.RepararTexto) m.RepararTexto->text = FormatGold(areas[kTrabajadores].mejoras[static_cast<size_t>(W)].Oro);
        }
        // The order differs from that of Tiempos: resting (2) comes first, then washing (0) and
        // cleaning (1).
        PresentadorEscalera::PonerEstadistica(m, 2, 14, PlainSeconds(Tiempos[2]));
        PresentadorEscalera::PonerEstadistica(m, 3, 13, PlainSeconds(Tiempos[0]));
        PresentadorEscalera::PonerEstadistica(m, 4, 9, PlainSeconds(Tiempos[1]));
        PresentadorEscalera::OcultarTexto(m, 0);
        PresentadorEscalera::OcultarTexto(m, 1);
    });
}

// Modelos is not among these fields; it is filled when the scene is built.
void Lavanderia::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("TiemposInd", TiemposInd);
    r.Field("Tiempos", Tiempos);
    r.Field("Empleados", Empleados);
    r.Field("EmpleadosLibres", EmpleadosLibres);
    r.Field("HabitacionesSucias", HabitacionesSucias);
    r.Field("PosLavadora", PosLavadora);
    r.Field("PosCarrito", PosCarrito);
    r.Field("PosDescanso", PosDescanso);
    r.Field("Alfombras", Alfombras);
    r.Field("Atendidos", Atendidos);
    r.Method("EnviarUnTrabajador", [this] { EnviarUnTrabajador(); });
    r.Method("MejorarReparacion", [this] { MejorarReparacion(); });
    r.Method("Ensuciar", [this](int h) { Ensuciar(h); });
}

}  // namespace nebula
