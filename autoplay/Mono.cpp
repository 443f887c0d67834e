/*
 * Plays the game with random waits, presses, touches, drags, pinches, clock moves and relaunches,
 * and checks a table of invariants as it goes. Actuar draws one action per step; the time the game
 * runs passes through Frame, which checks the gold, feeds the books and calls Minuto when a minute
 * is full. A broken invariant is thrown as a Fallo from wherever it is noticed, and Jugar catches
 * it and returns it as a finding. RunMonkey plays consecutive seeds this way, saves a recording of
 * a failed run and prints the commands to replay or repeat it.
 */
#include "autoplay/Mono.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "autoplay/Invariantes.h"
#include "autoplay/Libro.h"
#include "autoplay/Partida.h"
#include "core/Camera.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/UI.h"
#include "guests/Cobro.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "platform/Log.h"
#include "presentation/Controles.h"

namespace nebula::autoplay {
namespace {

constexpr double kPasoToque = 1.0 / 30;  // frames while a finger is down, and in the mini-games
// The run's clocks start on this morning, as the autoplayer's do; nothing reads the wall clock.
constexpr DateParts kInicio{2026, 3, 2, 8, 0, 0};

// One action of the monkey, by how often it is drawn (out of the row's total).
enum class Accion { Esperar, Boton, Toque, Arrastre, Pellizco, Edificio, Anuncio, Foco, Reloj, Relanzar };
// Weights are relative and need no fixed total: the hotel column adds up to 1000, the trip column
// to 989, and Actuar sums the one it draws from. A weight of 0 can never be drawn, which keeps
// building taps out of trips.
struct Peso {
    Accion accion;
    int hotel, viaje;  // weight in the hotel, and during a planet trip's mini-game
};
// An action takes about 2.5 s of game time on average, so a weight of 1 is about one action every
// 40 game minutes: a relaunch comes about every 20 minutes (some 70 a day) and leaves most stays and
// stands whole, so a guest stuck for longer than the books' bound is seen; clock moves and lost focus
// come a little more often. Trips are mostly touches.
constexpr Peso kPesos[] = {
    {Accion::Esperar, 300, 150},  {Accion::Boton, 320, 250}, {Accion::Toque, 100, 300}, {Accion::Arrastre, 90, 250},
    {Accion::Pellizco, 40, 20},   {Accion::Edificio, 130, 0}, {Accion::Anuncio, 10, 10}, {Accion::Foco, 3, 3},
    {Accion::Reloj, 5, 3},        {Accion::Relanzar, 2, 3},
};

// Rounds to whole milliseconds before splitting, so 59.9996 s reads 00:01:00.000 and not sixty
// seconds. Hours do not wrap at a day: 90000 s reads 25:00:00.000.
std::string Hora(double segundos) {
    const auto ms = static_cast<int64_t>(std::llround(segundos * 1000));
    char b[40];
    std::snprintf(b, sizeof b, "%02lld:%02lld:%02lld.%03lld", static_cast<long long>(ms / 3600000),
                  static_cast<long long>(ms / 60000 % 60), static_cast<long long>(ms / 1000 % 60),
                  static_cast<long long>(ms % 1000));
    return b;
}

std::string Punto(Vec2 p) {
    char b[48];
    std::snprintf(b, sizeof b, "%.1f %.1f", static_cast<double>(p.x), static_cast<double>(p.y));
    return b;
}

// splitmix64's output step. The state starts at a mix of the seed, so that neighbouring seeds do not
// walk the same sequence one draw apart.
uint64_t Mezclar(uint64_t x) {
    // Each of the three steps can be undone, so two different states never give the same output.
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Carries a finding from any depth of a step up to Jugar. It does not derive from std::exception,
// so handlers for that type let it through.
struct Fallo {
    Hallazgo h;
};

// A widget a player could press now: shown, interactable, its centre on screen and not covered.
struct Candidato {
    // Neither pointer is owned, and a frame may destroy what they point to, so a candidate is
    // drawn and used within one step and not kept.
    GameObject* objeto;
    Selectable* widget;
    std::string ruta;
    Vec2 centro;
};

// One run of one seed. Jugar comes first and plays to the end or to the first finding; Grabar and
// the counters then describe that run. The play clock and the trace go on across relaunches, while
// the books and the payment totals start afresh with each launch.
class Mono {
public:
    // The options are held by reference and must outlive the run; a null `traza` means no trace.
    // The game gets the plain seed and the monkey's draws start from a mix of it, so one number
    // settles both.
    Mono(const OpcionesMono& o, uint64_t seed, std::ostream* traza)
        : o_(o),
          seed_(seed),
          azar_(Mezclar(seed ^ 0x6d6f6e6b6579ULL)),
          partida_(seed, *DateTime::FromParts(kInicio), o.datos, o.guardado, true),
          traza_(traza) {}

    std::optional<Hallazgo> Jugar() {
        Log::SetEcho(false);
        // Lines logged before this run are taken out unread, or the first minute's check would
        // blame this seed for an earlier one's errors.
        Log::TakeLines();
        try {
            // The limit counts seconds of play, not time away or in the background: 2 hours means
            // 7200 s stepped by Frame, plus what the last action runs over.
            Lanzar(false);
            while (jugado_ < o_.horas * 3600.0) Actuar();
            Minuto();  // the last stretch since the last whole minute
        } catch (const Fallo& f) {
            Traza("FAIL " + f.h.invariante + ": " + f.h.texto);
            hallazgo_ = f.h;
            return f.h;
        }
        return std::nullopt;
    }

    // The run so far as a recording, with what it found.
    void Grabar(const std::string& archivo) {
        // The note with the finding goes into the recording before it is written, so the file
        // itself tells which step and invariant to look for.
        Grabadora& g = *partida_.grabadora();
        if (hallazgo_)
            g.Nota("monkey seed " + std::to_string(seed_) + ", step " + std::to_string(hallazgo_->paso) + ", game time " +
                   Hora(hallazgo_->segundos) + ": " + hallazgo_->invariante + ": " + hallazgo_->texto);
        g.Guardar(archivo, true);
    }

    int64_t pasos() const { return paso_; }
    int relanzamientos() const { return relanzamientos_; }
    int viajes() const { return viajes_; }
    int pulsados() const { return pulsados_; }

private:
    // ---- draws: the monkey's own generator (splitmix64), apart from the game's ----
    uint64_t Siguiente() { return Mezclar(azar_ += 0x9e3779b97f4a7c15ULL); }
    // Uses the top 53 bits, as many as a double holds exactly, divided by 2^53, which gives a
    // fraction from 0 up to but not including 1. A draw of 2^63 becomes 0.5, so Real(0, 10)
    // returns 5.
    double Real(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Siguiente() >> 11) / 9007199254740992.0; }
    // Gives 0 to n - 1. `n` must be above 0, since the remainder by zero is undefined; callers
    // check for empty lists first.
    int Entero(int n) { return static_cast<int>(Siguiente() % static_cast<uint64_t>(n)); }
    // The braces fix the order of the two draws, x before y; as arguments of a function call their
    // order would be open and a seed could play differently on another compiler.
    Vec2 Pantalla() {
        Engine& e = partida_.engine();
        return {static_cast<float>(Real(0, e.screenWidth)), static_cast<float>(Real(0, e.screenHeight))};
    }

    // ---- the trace and the checks ----
    void Traza(const std::string& s) {
        if (traza_) *traza_ << paso_ << " " << Hora(jugado_) << " " << s << "\n";
    }

    // Runs the invariants meant for this moment and throws at the first that fails, so those after
    // it in the table are not tried. The finding quotes the first fault and counts the others, and
    // the trace lists up to 19 of them: 25 faults read "(and 24 more)".
    void Comprobar(Cuando cuando, const Vista& v) {
        for (const Invariante& inv : Invariantes()) {
            if (inv.cuando != cuando) continue;
            std::vector<std::string> fallos;
            inv.comprobar(v, fallos);
            if (fallos.empty()) continue;
            std::string texto = fallos.front();
            if (fallos.size() > 1) texto += " (and " + std::to_string(fallos.size() - 1) + " more)";
            for (size_t k = 1; k < fallos.size() && k < 20; ++k) Traza("  also: " + fallos[k]);
            throw Fallo{{seed_, paso_, jugado_, inv.nombre, texto}};
        }
    }

    Store& store() { return *partida_.plataforma().store; }

    // Called by Frame when a minute of play is full, by Relanzar just before the quit and by Jugar
    // at the end. The checks run on each of these calls, but the summary line is written only when
    // a minute is really over.
    void Minuto() {
        Vista v;
        v.store = &store();
        v.libro = &libro_;
        v.cobrado = cobrado_;
        for (std::string& l : Log::TakeLines()) {
            if (l.find(" threw: ") != std::string::npos) v.fallosLog.push_back(l);
            if (l.rfind("[error]", 0) == 0) Traza("log " + l);
        }
        // With the game closed there is no hotel to look at, so the checks run only if the log
        // holds an exception; one thrown on the way out is still found.
        if (partida_.Abierta()) Comprobar(Cuando::CadaMinuto, v);
        else if (!v.fallosLog.empty()) Comprobar(Cuando::CadaMinuto, v);
        if (jugado_ < siguienteMinuto_) return;  // a check out of turn (before a quit)
        while (siguienteMinuto_ <= jugado_) siguienteMinuto_ += 60;
        if (const Inventario* inv = partida_.Abierta() ? Inventario::Inst : nullptr) {
            char b[200];
            // The limit has already moved on when the line is written: at 60.2 s of play it stands
            // at 120, and 120 / 60 - 1 gives minute 1.
            std::snprintf(b, sizeof b, "minute %lld: gold %.2f, gems %d, wood %d, level %d, guests paid %.2f, longest stand %.0f s",
                          static_cast<long long>(siguienteMinuto_ / 60 - 1), static_cast<double>(inv->Dinero), inv->Gemas,
                          inv->Madera, GestorNave::Inst ? GestorNave::Inst->NivelActual : 0, cobrado_, libro_.maxEnEstado);
            Traza(b);
        }
    }

    // One frame: the clocks move on, the game steps, its gold is checked against the guests'
    // payments, then the advert service answers (its rewards arrive outside the game's frame).
    void Frame(double dt) {
        if (!partida_.Abierta()) return;
        Inventario* inv = Inventario::Inst;
        const double oro0 = inv ? inv->Dinero : 0;
        partida_.Saltar(dt);
        // Recorded before the step, so a frame that throws is in the recording and the replay
        // reaches it too.
        grabadora().Fotograma(dt);
        try {
            partida_.app().Step(dt);
        } catch (const std::exception& e) {
            throw Fallo{{seed_, paso_, jugado_, "no exception", std::string("a frame threw: ") + e.what()}};
        }
        const double tally = cobro::Total();
        // The tally can start again from zero within a frame. From 500 to 530 counts 30; from 500
        // to 40 it must have restarted, and all 40 are new.
        const double pagado = tally >= cobroAntes_ ? tally - cobroAntes_ : tally;
        cobroAntes_ = tally;
        cobrado_ += pagado;
        // The step may have quit the game or replaced the inventory; `oro0` would then belong to
        // another object, so the gold is compared only while the same one is in place.
        if (inv && partida_.Abierta() && Inventario::Inst == inv) {
            Vista v;
            v.store = &store();
            v.oroAntes = oro0;
            v.oroDespues = inv->Dinero;
            v.pagado = pagado;
            // Tells the check whether the player had a hand in this frame, by input since the last
            // one or a finger still down, as a purchase moves gold that no guest paid.
            v.entrada = entrada_ || dedos_ > 0;
            Comprobar(Cuando::CadaFrame, v);
        }
        // Cleared only after the check, so an input marks exactly the one frame that follows it.
        entrada_ = false;
        HeadlessPlatform& hp = partida_.plataforma();
        // Adverts are answered after the gold check. A reward is thus already part of the next
        // frame's starting gold and does not look like a gain without a payment.
        if (hp.ads.WaitingLoads() > 0) hp.ads.ReportLoaded();
        hp.ads.Tick(dt);
        // The play clock moves before the books look, so the times in their findings are on the
        // same scale as the trace.
        jugado_ += dt;
        libro_.Observar(jugado_);
        if (jugado_ >= siguienteMinuto_) Minuto();
    }

    void Correr(double segundos, double dt) {
        // The small slack absorbs rounding in the sum, so 0.1 s at 1/30 is three frames and not
        // four. A length that does not divide evenly runs over: 0.6 s at 0.25 also takes three.
        for (double t = 0; t + 1e-9 < segundos && partida_.Abierta(); t += dt) Frame(dt);
    }

    // ---- input, as the driver's touch, tap and pinch give it ----
    Input& entrada() { return partida_.engine().input; }
    Grabadora& grabadora() { return *partida_.grabadora(); }
    // Pulsa, Mueve and Suelta are the one way to the touch input: the recorder hears of a touch
    // before the game does. `dedos_` counts the fingers down, so each Pulsa needs its Suelta
    // unless a launch resets the count.
    void Pulsa(int dedo, Vec2 p) {
        grabadora().Toque(Evento::kPulsa, dedo, p);
        entrada().Press(dedo, p), ++dedos_, entrada_ = true;
    }
    void Mueve(int dedo, Vec2 p) {
        grabadora().Toque(Evento::kMueve, dedo, p);
        entrada().Move(dedo, p), entrada_ = true;
    }
    void Suelta(int dedo, Vec2 p) {
        grabadora().Toque(Evento::kSuelta, dedo, p);
        entrada().Release(dedo, p), --dedos_, entrada_ = true;
    }

    // The press gets a frame of its own, so that the game sees the finger down before it lifts. If
    // that frame quits the game there is no screen left to release on, and Lanzar sets the finger
    // count back to 0.
    void Tocar(Vec2 p) {
        Pulsa(0, p);
        Frame(kPasoToque);
        if (!partida_.Abierta()) return;
        Suelta(0, p);
        Frame(kPasoToque);
        Frame(kPasoToque);
    }

    // Moves in equal parts and ends exactly on `b`: from x = 100 to 200 in 4 steps it passes 125,
    // 150 and 175. `b` is the release point as well, so lifting the finger adds no jump.
    void Arrastrar(Vec2 a, Vec2 b, int pasos) {
        Pulsa(0, a);
        Frame(kPasoToque);
        for (int k = 1; k <= pasos && partida_.Abierta(); ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(pasos);
            Mueve(0, {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
            Frame(kPasoToque);
        }
        if (!partida_.Abierta()) return;
        Suelta(0, b);
        Frame(kPasoToque);
    }

    // Fingers 1 and 2 move evenly from a distance `d` either side of the centre to `d * factor`:
    // 100 with factor 3 in 4 steps goes 150, 200, 250, 300. A factor below 1 brings them together.
    // The points are not held to the screen, so a pinch near the edge can leave it.
    void Pellizcar(Vec2 c, float d, float factor, int pasos) {
        Pulsa(1, {c.x - d, c.y});
        Pulsa(2, {c.x + d, c.y});
        Frame(kPasoToque);
        float ahora = d;
        for (int k = 1; k <= pasos && partida_.Abierta(); ++k) {
            ahora = d * (1 + (factor - 1) * static_cast<float>(k) / static_cast<float>(pasos));
            Mueve(1, {c.x - ahora, c.y});
            Mueve(2, {c.x + ahora, c.y});
            Frame(kPasoToque);
        }
        if (!partida_.Abierta()) return;
        Suelta(1, {c.x - ahora, c.y});
        Suelta(2, {c.x + ahora, c.y});
        Frame(kPasoToque);
        Frame(kPasoToque);
    }

    // ---- what is on screen ----
    bool EnViaje() {
        // A trip counts only while one of the two mini-games is showing; in the menus around it
        // the hotel's weights and frame length still apply.
        UISystem& ui = partida_.engine().ui();
        for (const char* p : {"Expedicion/Excavacion/Juego", "Expedicion/Mineria/Juego"})
            if (GameObject* o = ui.FindUI(p); o && o->activeInHierarchy()) return true;
        return false;
    }

    bool EnPantalla(Vec2 p) {
        // The far edges are outside: on a screen 800 wide, 799.9 is in and 800 is not. Points that
        // are not finite, as a projection can give, are turned down too.
        Engine& e = partida_.engine();
        return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(e.screenWidth) &&
               p.y < static_cast<float>(e.screenHeight);
    }

    // Walks the tree depth first and builds each path from the names on the way down. A hidden
    // object ends its branch, since nothing below it shows either.
    void Reunir(GameObject* o, const std::string& ruta, std::vector<Candidato>& out) {
        if (!o->activeSelf() || o->IsDestroyed()) return;
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->interactable && s->isActiveAndEnabled()) {
                if (auto* rt = o->GetComponent<RectTransform>()) {
                    const Vec2 centro = rt->ScreenMin() + rt->ScreenSize() * 0.5f;
                    if (EnPantalla(centro)) out.push_back({o, s, ruta, centro});
                }
                // One widget per object is enough: the first usable one settles it, even when its
                // centre is off screen.
                break;
            }
        for (GameObject* ch : o->children()) Reunir(ch, ruta + "/" + ch->name, out);
    }

    // The widget a press at `p` lands on (the topmost shown one, as a finger would).
    Selectable* Bajo(Vec2 p) {
        // Only the topmost hit counts. From there the search climbs the parents, so a label on a
        // button leads to that button, while a window in front hides the widgets behind it.
        const std::vector<UIHit> hits = partida_.engine().ui().HitTest(p);
        if (hits.empty()) return nullptr;
        for (GameObject* g = hits.front().object; g; g = g->parent())
            for (auto& c : g->components())
                if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
        return nullptr;
    }

    std::optional<Candidato> BotonAlAzar() {
        UISystem& ui = partida_.engine().ui();
        // Places the widgets as they are now; without it the centres could be those from before
        // the last change.
        ui.Layout();
        // A canvas first, then one of its buttons: half the time the topmost (an open window, a trip,
        // the guide), else any, so that a window's few buttons are pressed as often as the HUD's many.
        std::vector<std::vector<Candidato>> lienzos;
        for (Canvas* c : ui.SortedCanvases()) {
            std::vector<Candidato> suyos;
            Reunir(&c->gameObject(), c->gameObject().name, suyos);
            if (!suyos.empty()) lienzos.push_back(std::move(suyos));
        }
        if (lienzos.empty()) return std::nullopt;
        // The last canvas in the sorted order can also come up in the second draw: with 4 canvases
        // it has 1/2 + 1/2 * 1/4, or 5 chances in 8.
        const int cual = Entero(2) == 0 ? static_cast<int>(lienzos.size()) - 1 : Entero(static_cast<int>(lienzos.size()));
        std::vector<Candidato>& todos = lienzos[static_cast<size_t>(cual)];
        // A covered button is struck off and another drawn. After 8 misses the step gives up, so a
        // crowded canvas behind a window costs little time.
        for (int intento = 0; intento < 8 && !todos.empty(); ++intento) {
            const size_t i = static_cast<size_t>(Entero(static_cast<int>(todos.size())));
            if (Bajo(todos[i].centro) == todos[i].widget) return todos[i];
            todos.erase(todos.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return std::nullopt;
    }

    // A building of the camera's tap table, on screen.
    std::optional<std::pair<std::string, Vec2>> EdificioAlAzar() {
        Engine& e = partida_.engine();
        if (!e.mainCamera) return std::nullopt;
        std::map<int, const char*> capas;
        for (const Controles::FilaToque& f : Controles::TablaToques()) capas[e.LayerId(f.capa)] = f.capa;
        std::vector<std::pair<std::string, Vec2>> puntos;
        for (Collider* col : e.physics.colliders()) {
            // A building is offered by the centre of its collider's bounds, so one that shows only
            // an edge is passed over. Layers outside the tap table are left out.
            if (col->Is2D() || !col->isActiveAndEnabled()) continue;
            auto capa = capas.find(col->gameObject().layer);
            if (capa == capas.end()) continue;
            Vec3 centro, medio;
            col->Bounds(centro, medio);
            const Vec2 p = e.mainCamera->WorldToScreen(centro);
            if (EnPantalla(p)) puntos.emplace_back(capa->second, p);
        }
        if (puntos.empty()) return std::nullopt;
        return puntos[static_cast<size_t>(Entero(static_cast<int>(puntos.size())))];
    }

    // ---- launches ----
    void Lanzar(bool relanzado) {
        // Totals and books must be cleared before the game opens: guests of the earlier launch are
        // gone, and their addresses may be used again. The new Libro also notes afresh how many
        // phases had already ended, so old ones are not charged to it.
        cobro::Reiniciar();
        cobroAntes_ = 0;
        cobrado_ = 0;
        libro_ = libro::Libro{};
        dedos_ = 0;
        if (!partida_.Abrir())
            throw Fallo{{seed_, paso_, jugado_, "a launch reaches the game scene",
                         "launch " + std::to_string(partida_.Lanzamientos()) + " did not reach the game scene"}};
        Traza(relanzado ? "launch (relaunch " + std::to_string(relanzamientos_) + ")" : "launch (a new game)");
        // One session in three is long (two to four game hours with no quit): guests are not saved, so
        // only a long session shows one that never leaves against the books' bound.
        largaHasta_ = Entero(3) == 0 ? jugado_ + Real(2 * 3600, 4 * 3600) : 0;
    }

    void Relanzar() {
        ++relanzamientos_;
        Minuto();  // what is in memory is saved, just before the quit
        // The store is photographed before the quit and again after the launch, and the check
        // compares the two. The order matters: a photo taken after the new launch could not show
        // what was lost on the way.
        const Foto antes = TomarFoto(store());
        partida_.Cerrar();
        // Most returns come after a while away; some at once, some after a night.
        const int k = Entero(10);
        // Of ten draws, three come back at once, five within the hour and two after 1 to 12 hours.
        // Only the clocks move by this; the play time does not.
        const double fuera = k < 3 ? 0.0 : k < 8 ? Real(1, 3600) : Real(3600, 12 * 3600);
        partida_.Saltar(fuera);
        Traza("quit; away " + Hora(fuera));
        Lanzar(true);
        const Foto despues = TomarFoto(store());
        Vista v;
        v.store = &store();
        v.antes = &antes;
        v.despues = &despues;
        Comprobar(Cuando::TrasRelanzar, v);
    }

    // ---- one step ----
    void Actuar() {
        // Counted before anything happens, so the trace lines and a finding of this step carry the
        // same number.
        ++paso_;
        if (!partida_.Abierta()) {
            // The game quit itself (a button may do that): the player starts it again.
            Traza("the game had quit");
            Lanzar(true);
            return;
        }
        const bool viaje = EnViaje();
        // Counts the moment a trip begins; the steps that follow within it find `enViaje_` already
        // set.
        if (viaje && !enViaje_) ++viajes_;
        enViaje_ = viaje;
        int total = 0;
        for (const Peso& p : kPesos) total += viaje ? p.viaje : p.hotel;
        // Walks the table, taking each weight off the draw until it falls inside one. In the
        // hotel, 650 less 300 is 350, less 320 is 30, and 30 is below the 100 of Toque.
        int r = Entero(total);
        Accion a = Accion::Esperar;
        for (const Peso& p : kPesos) {
            const int w = viaje ? p.viaje : p.hotel;
            if (r < w) {
                a = p.accion;
                break;
            }
            r -= w;
        }
        // Mini-games run at the short touch frame, the hotel at the chosen `dt`.
        const double paso = viaje ? kPasoToque : o_.dt;
        switch (a) {
            case Accion::Esperar: {
                const double s = viaje ? Real(0.1, 3) : Real(0.5, 20);
                Traza("run " + Hora(s));
                Correr(s, paso);
                break;
            }
            case Accion::Boton: {
                const std::optional<Candidato> c = BotonAlAzar();
                if (!c) {
                    Traza("no button to press");
                    Correr(1, paso);
                    break;
                }
                ++pulsados_;
                UISystem& ui = partida_.engine().ui();
                // Half the presses go by path, the rest by a touch at the centre. A path names a
                // widget by its parents' names, which siblings may share, so it is used only if it
                // leads back to the very object drawn.
                if (Entero(2) == 0 && ui.FindUI(c->ruta) == c->objeto) {
                    Traza("press " + c->ruta);
                    grabadora().Pulsar(c->ruta);
                    const std::string err = ui.Press(c->ruta);
                    partida_.app().CommitSaves();  // a press outside a frame is one group, as the driver's
                    // A refused press is only traced and is no finding: the invariants alone
                    // decide what fails a run.
                    if (!err.empty()) Traza("  " + err);
                    Correr(kPasoToque * 3, kPasoToque);
                } else {
                    Traza("touch " + Punto(c->centro) + " (" + c->ruta + ")");
                    Tocar(c->centro);
                }
                break;
            }
            case Accion::Toque: {
                const Vec2 p = Pantalla();
                Traza("touch " + Punto(p));
                Tocar(p);
                break;
            }
            case Accion::Arrastre: {
                const Vec2 a0 = Pantalla(), b0 = Pantalla();
                // From 2 to 21 moves of one short frame each, so the same distance is sometimes a
                // flick and sometimes a slow drag.
                const int n = 2 + Entero(20);
                Traza("drag " + Punto(a0) + " to " + Punto(b0) + " in " + std::to_string(n));
                Arrastrar(a0, b0, n);
                break;
            }
            case Accion::Pellizco: {
                const Vec2 c = Pantalla();
                const float d = static_cast<float>(Real(30, 250));
                const float f = static_cast<float>(Real(0.3, 3));
                const int n = 2 + Entero(10);
                char b[80];
                std::snprintf(b, sizeof b, "pinch at %s from %.1f by %.3f in %d", Punto(c).c_str(), double(d), double(f), n);
                Traza(b);
                Pellizcar(c, d, f, n);
                break;
            }
            case Accion::Edificio: {
                const auto e = EdificioAlAzar();
                if (!e) {
                    Traza("no building on screen");
                    Correr(1, paso);
                    break;
                }
                Traza("tap " + e->first + " at " + Punto(e->second));
                Tocar(e->second);
                break;
            }
            case Accion::Anuncio: {
                using O = ScriptedAdService::Outcome;
                const int k = Entero(3);
                // Only sets how the next advert will end, each way equally likely. No frame runs,
                // so this step takes no play time.
                partida_.plataforma().ads.SetNextShow(k == 0 ? O::Complete : k == 1 ? O::Skip : O::Fail);
                Traza(std::string("ads next ") + (k == 0 ? "complete" : k == 1 ? "skip" : "fail"));
                break;
            }
            case Accion::Foco: {
                const double s = Real(1, 2 * 3600);
                Traza("background " + Hora(s));
                grabadora().Foco(false);
                partida_.app().SetFocus(false);
                // Time passes in the background without a single frame, so the game meets the
                // whole gap at once when focus returns. Both changes of focus are recorded before
                // they are made.
                partida_.Saltar(s);
                grabadora().Foco(true);
                partida_.app().SetFocus(true);
                Frame(paso);
                break;
            }
            case Accion::Reloj: {
                // The device clock alone moves: the player sets the phone's time, the true time runs on.
                HeadlessPlatform& hp = partida_.plataforma();
                const double s = Real(-3 * 86400, 3 * 86400);
                // The shift, up to three days either way, is taken from the true local time and
                // not from what the device shows, so repeated moves do not add up to ever larger
                // ones.
                const DateTime verdadera = hp.trueTime.Now() + hp.clock.UtcOffset();
                hp.clock.Set(verdadera + TimeSpan::Seconds(s));
                Traza("device-clock " + hp.clock.Now().ToDisplayText());
                Frame(paso);
                break;
            }
            case Accion::Relanzar:
                // In a long session a drawn quit becomes a single frame, so the step still moves
                // the game on.
                if (jugado_ < largaHasta_) {
                    Traza("run " + Hora(paso) + " (a long session: no quit yet)");
                    Frame(paso);
                } else {
                    Relanzar();
                }
                break;
        }
    }

    const OpcionesMono& o_;
    uint64_t seed_;
    uint64_t azar_;
    Partida partida_;
    std::ostream* traza_;
    libro::Libro libro_;
    // Seconds stepped by Frame over all launches; time away or in the background is not in it.
    double jugado_ = 0;
    double largaHasta_ = 0;  // no quit before this much play
    double siguienteMinuto_ = 60;
    double cobroAntes_ = 0, cobrado_ = 0;
    bool entrada_ = false;
    int dedos_ = 0;
    bool enViaje_ = false;
    int64_t paso_ = 0;
    int relanzamientos_ = 0, viajes_ = 0, pulsados_ = 0;
    std::optional<Hallazgo> hallazgo_;
};

// A stream drops needless zeros, so 2.0 is written "2" where std::to_string would give "2.000000".
// It keeps six significant digits.
std::string Sin0(double x) {
    std::ostringstream s;
    s << x;
    return s.str();
}

}  // namespace

// The data folder and frame length are written only where they differ from the defaults, which
// keeps the command short. The trace is named after the seed: seed 7 writes monkey-7.txt.
std::string ComandoMono(const OpcionesMono& o, uint64_t seed) {
    std::string c = "nebula-inn --monkey " + Sin0(o.horas) + " --seed " + std::to_string(seed);
    if (!o.datos.empty()) c += " --data " + o.datos;
    if (o.dt != OpcionesMono{}.dt) c += " --dt " + Sin0(o.dt);
    c += " --trace monkey-" + std::to_string(seed) + ".txt";
    return c;
}

std::string GrabacionMono(const OpcionesMono& o, uint64_t seed) {
    if (o.traza.empty() || o.traza == "-") return "monkey-" + std::to_string(seed) + grabacion::kExtension;
    std::filesystem::path p(o.semillas > 1 ? o.traza + "." + std::to_string(seed) : o.traza);
    p.replace_extension(grabacion::kExtension);
    return p.string();
}

// Plays a single seed for a caller that wants the finding itself. Nothing is written when there is
// no finding or `grabacion` is empty. Unlike RunMonkey it catches nothing, so an exception that is
// not a finding reaches the caller.
std::optional<Hallazgo> JugarMono(const OpcionesMono& o, uint64_t seed, std::ostream* traza, const std::string& grabacion) {
    Mono m(o, seed, traza);
    std::optional<Hallazgo> h = m.Jugar();
    if (h && !grabacion.empty()) m.Grabar(grabacion);
    return h;
}

// Plays the seeds from `o.seed` upwards: 5 with three runs gives 5, 6 and 7. A failed seed does
// not stop the next. The result is 0 when none failed, and 1 when one did or a trace file could
// not be opened, which ends the whole call.
int RunMonkey(const OpcionesMono& o) {
    int fallidas = 0;
    for (int k = 0; k < o.semillas; ++k) {
        const uint64_t seed = o.seed + static_cast<uint64_t>(k);
        std::ofstream archivo;
        std::ostream* traza = nullptr;
        if (o.traza == "-") traza = &std::cout;
        else if (!o.traza.empty()) {
            // With several seeds each needs its own file, or one would overwrite the last: run.txt
            // becomes run.txt.7 for seed 7.
            archivo.open(o.semillas > 1 ? o.traza + "." + std::to_string(seed) : o.traza);
            if (!archivo) {
                std::cerr << "nebula-inn: cannot write the trace " << o.traza << "\n";
                return 1;
            }
            traza = &archivo;
        }
        std::optional<Hallazgo> h;
        const std::string grabada = GrabacionMono(o, seed);
        bool grabo = false;
        try {
            Mono m(o, seed, traza);
            h = m.Jugar();
            if (h) {
                // A recording that cannot be written must not hide the finding, so its error is
                // reported here and goes no further. `grabo` then stays false and no replay line
                // is printed for it.
                try {
                    m.Grabar(grabada);
                    grabo = true;
                } catch (const std::exception& e) {
                    std::cerr << "nebula-inn: " << e.what() << "\n";
                }
            }
            if (!h)
                std::cout << "monkey: seed " << seed << ": " << Sin0(o.horas) << " game hours, " << m.pasos() << " steps, "
                          << m.pulsados() << " buttons pressed, " << m.viajes() << " planet trips, " << m.relanzamientos()
                          << " relaunches: no finding\n";
        } catch (const std::exception& e) {
            // What escapes the run without being a Fallo, from building the game for example,
            // still counts as a failure of this seed. Step and time are not known out here and
            // read 0.
            h = Hallazgo{seed, 0, 0, "no exception", std::string("the run threw: ") + e.what()};
        }
        if (h) {
            ++fallidas;
            std::cout << "monkey: seed " << seed << ": FAILED at step " << h->paso << ", game time " << Hora(h->segundos)
                      << ": " << h->invariante << ": " << h->texto << "\n";
            if (grabo)
                std::cout << "  replay: nebula-inn --replay " << grabada << (o.datos.empty() ? "" : " --data " + o.datos)
                          << "   (add --window to watch it)\n";
            // Flushed at once, so a failure can be read while the remaining seeds are still
            // playing.
            std::cout << "  rerun: " << ComandoMono(o, seed) << "\n" << std::flush;
        }
    }
    return fallidas ? 1 : 0;
}

}  // namespace nebula::autoplay
