/*
 * Plays the hotel game unattended for a set number of days and gathers a report on how the run
 * went. Jugar drives it: the strategy gives a day's sessions, the game is closed and its clock
 * jumped between them, and Sesion runs frames with a round of decisions in Actuar every few
 * seconds. Time passed through Frame has its gold change checked against what guests paid, and
 * Registrar turns the state into one row per minute. The player acts by pressing the game's own
 * buttons, falling back in many places to a call by path. At the end the hotel is drained and the
 * books are compared with a fresh load of the save.
 */
#include "autoplay/Jugador.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "areas/AreaMejorable.h"
#include "areas/Almacen.h"
#include "areas/GeneradorAire.h"
#include "areas/GestorHabitaciones.h"
#include "areas/GestorLogros.h"
#include "areas/Habitacion.h"
#include "areas/Lavanderia.h"
#include "areas/MenuArea.h"
#include "areas/MenuGenerador.h"
#include "areas/MenuHabitacion.h"
#include "areas/Oficina.h"
#include "areas/Restaurante.h"
#include "areas/Spa.h"
#include "core/GameObject.h"
#include "core/Reflect.h"
#include "driver/Toque.h"
#include "guests/Cobro.h"
#include "guests/GestorAscensor.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "platform/Log.h"
#include "presentation/Controles.h"
#include "presentation/Estadisticas.h"
#include "presentation/Historial.h"
#include "production/GestorMaquinaMadera.h"
#include "production/GestorMaquinaMuebles.h"
#include "production/Invernadero.h"
#include "rewards/GestorADS.h"
#include "rewards/MenuTienda.h"
#include "startup/MenuInicial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula::autoplay {
namespace {

constexpr double kCadencia = 15;       // seconds of play between two looks at the hotel
constexpr double kPasoMenu = 1.0 / 30;  // frames while menus open and close
constexpr int kLogrosCada = 6;          // achievements are looked at every this many looks
// The run's first day begins at midnight of this date; its first session is that morning's.
constexpr DateParts kPrimerDia{2026, 3, 2, 0, 0, 0};

uint64_t Mezclar(uint64_t x) {  // splitmix64: the run's own draws, apart from the game's generator
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Advances s and keeps its top 53 bits, which a double holds exactly; divided by 2^53 they give a
// fraction from 0 up to but not including 1. Since s moves on with each call, adding or reordering
// draws changes the ones after it.
double Uniforme(uint64_t& s, double lo, double hi) {
    s = Mezclar(s);
    return lo + (hi - lo) * static_cast<double>(s >> 11) / 9007199254740992.0;
}

// A null reference counts as inactive, so callers need no check of their own.
bool Activo(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

int Total(const std::vector<int>& v) {
    int s = 0;
    for (int x : v) s += x;
    return s;
}

// Day 0 is kPrimerDia itself; dia 2 gives the midnight 48 hours later.
DateTime Medianoche(int dia) { return *DateTime::FromParts(kPrimerDia) + TimeSpan::Hours(24.0 * dia); }

}  // namespace

// Starts are minutes since midnight and lengths are minutes. The generator is seeded from seed and
// dia alone, so a given day can be asked for again and comes out the same. The morning start, 420
// plus -20 to 30, falls between 6:40 and 7:30. Braced lists are evaluated left to right, so the
// start is drawn before the length.
std::vector<Sesion> SesionesDelDia(uint64_t seed, int dia) {
    uint64_t s = Mezclar(seed * 7919ULL + static_cast<uint64_t>(dia));
    std::vector<Sesion> d;
    d.push_back({7 * 60 + Uniforme(s, -20, 30), Uniforme(s, 10, 25)});    // before work
    d.push_back({12 * 60 + 30 + Uniforme(s, -15, 30), Uniforme(s, 8, 18)});  // lunch
    d.push_back({19 * 60 + Uniforme(s, -30, 60), Uniforme(s, 40, 80)});   // the evening
    d.push_back({22 * 60 + 45 + Uniforme(s, -15, 30), Uniforme(s, 5, 12)});  // a last look
    return d;
}

// Works like SesionesDelDia with its own multiplier, so the same seed and day draw other values.
// The fourth session depends on a coin toss and gives days of three or four sessions; at its
// latest it starts at 23:20 and lasts ten minutes, so it ends before midnight.
std::vector<Sesion> SesionesDiarias(uint64_t seed, int dia) {
    uint64_t s = Mezclar(seed * 104729ULL + static_cast<uint64_t>(dia));
    std::vector<Sesion> d;
    d.push_back({7 * 60 + 15 + Uniforme(s, -20, 20), Uniforme(s, 5, 12)});   // before work
    d.push_back({12 * 60 + 30 + Uniforme(s, -15, 30), Uniforme(s, 10, 20)});  // lunch
    d.push_back({20 * 60 + Uniforme(s, -30, 45), Uniforme(s, 30, 60)});      // the evening
    if (Uniforme(s, 0, 1) < 0.5) d.push_back({23 * 60 + Uniforme(s, -20, 20), Uniforme(s, 5, 10)});  // a late look
    return d;
}

// partida_ reads estrategia_ for the start of day 0's first session, so estrategia_ has to be
// declared before it in the class. An unknown strategy leaves the pointer null: the conditional
// uses minute 0 just long enough to reach the throw in the body.
Jugador::Jugador(const OpcionesJuego& o)
    : o_(o),
      estrategia_(CrearEstrategia(o.estrategia)),
      partida_(o.seed, Medianoche(0) + TimeSpan::Minutes(estrategia_ ? estrategia_->Sesiones(o.seed, 0).front().inicio : 0), o.datos,
               o.guardado) {
    if (!estrategia_) throw std::invalid_argument("unknown strategy \"" + o.estrategia + "\"");
    inicio_ = partida_.Ahora();
    // The run is measured from the first launch, not from midnight: with dias at 2 and a first
    // session at 7:10 it ends at 7:10 two days later.
    fin_ = inicio_ + TimeSpan::Hours(24.0 * o.dias);
    // With no report folder the file stays closed, and the writers of rows test is_open before
    // using it.
    if (!o_.informe.empty()) {
        csv_.open(o_.informe + "/state.csv");
        if (!csv_) throw std::runtime_error("cannot write " + o_.informe + "/state.csv");
        CabeceraCsv(csv_);
    }
}

Jugador::~Jugador() = default;

// ------------------------------------------------------------------ time

int64_t Jugador::MinutoFin() const { return static_cast<int64_t>(std::llround((fin_ - inicio_).TotalSeconds() / 60.0)); }

// Rounds down, so a minute is numbered by its beginning: 119 seconds into the run is minute 1.
int64_t Jugador::MinutoAhora() {
    return static_cast<int64_t>(std::floor((partida_.Ahora() - inicio_).TotalSeconds() / 60.0));
}

// Every launch of a session goes through here. The payment tally and cobroAntes_ are zeroed
// together, because Frame takes the difference of the two and a stale value would give a wrong
// payment.
bool Jugador::Abrir() {
    cobro::Reiniciar();
    cobroAntes_ = 0;
    libro_.Olvidar();
    if (!partida_.Abrir()) {
        r_.cargo = false;
        return false;
    }
    return true;
}

// Menus are closed while frames can still run. The departures counted by this load are then moved
// into servidos_, so that Estado can add the next load's count on top. The check at the top keeps
// a second call from adding them twice.
void Jugador::Cerrar() {
    if (!partida_.Abierta()) return;
    CerrarMenus();
    if (GestorAscensor::Inst) servidos_ += GestorAscensor::Inst->Salidos;
    partida_.Cerrar();
}

// Runs one frame and settles its gold: what the tally says was paid goes to ganado_, and a change
// in the counter that differs from it goes to the awaited reward or to sinExplicar_. Gold spent
// between frames does not enter, since oro0 is read at the start of the frame.
void Jugador::Frame(double dt) {
    Inventario* inv = Inventario::Inst;
    const double oro0 = inv ? inv->Dinero : 0;
    partida_.Frame(dt);
    const double tally = cobro::Total();
    // A tally below the last one has started again from zero, so all of it is new: from 120 to 150
    // the payment is 30, from 120 to 10 it is 10.
    const double pagado = tally >= cobroAntes_ ? tally - cobroAntes_ : tally;
    cobroAntes_ = tally;
    ganado_ += pagado;
    // The comparison needs the same inventory before and after; if the frame replaced it, inv no
    // longer points to the live one.
    if (inv && Inventario::Inst == inv) {
        const double d = inv->Dinero - oro0;
        // At the office's limit the counter takes less than was paid. With a limit of 1000, 990 in
        // hand and 30 paid, the gold grows by 10, and the missing 20 is not reported as
        // unexplained.
        const bool tope = Oficina::Inst && inv->Dinero >= static_cast<double>(Oficina::Inst->MaxMoney) - 0.5 && d < pagado;
        // The counter is a float: each payment added to it is rounded to its spacing there (1/32 of
        // a gold at half a million), which is not gold changing hands.
        const double paso = 2.0 * (std::nextafter(static_cast<float>(inv->Dinero), 2e9f) - static_cast<float>(inv->Dinero));
        // The tolerance is the larger of a thousandth of the payment, counted as at least one
        // gold, and two float steps. With half a million in hand and 20 paid these are 0.02 and
        // 0.0625, so the float step decides.
        if (!tope && std::abs(d - pagado) > std::max(1e-3 * std::max(1.0, pagado), paso)) {
            // An advert's reward arrives in a frame: it is that reward's, when one is awaited.
            if (fuenteEnCurso_) *fuenteEnCurso_ += d - pagado;
            else sinExplicar_ += d - pagado;
        }
    }
    libro_.Observar((partida_.Ahora() - inicio_).TotalSeconds());  // run time: t is seconds since the first launch
    if (partida_.Ahora() < fin_) Registrar();  // the books' drain after the run is not part of it
}

// The 1e-9 keeps rounding in the sum of t from adding a frame: half a second at 1/30 is 15 frames
// even if the sum ends a hair below 0.5. A game that closes midway ends the loop.
void Jugador::Correr(double segundos, double dt) {
    for (double t = 0; t + 1e-9 < segundos && partida_.Abierta(); t += dt) Frame(dt);
}

// Takes a snapshot from whichever singletons exist; a missing one leaves its fields at their
// defaults, so it can be called while the game is closed. It also refreshes carencias_ through
// Carencias, and is therefore not a pure read.
Fila Jugador::Estado() {
    Fila f;
    f.abierto = partida_.Abierta();
    if (const Inventario* inv = Inventario::Inst) {
        f.oro = inv->Dinero;
        f.gemas = inv->Gemas;
        f.madera = inv->Madera;
        f.minerales = Total(inv->Minerales);
        f.plantas = Total(inv->Plantas);
        for (int m : inv->Minerales) f.mineralMayor = std::max(f.mineralMayor, m);
        for (int p : inv->Plantas) f.plantaMayor = std::max(f.plantaMayor, p);
        if (const Almacen* a = Almacen::Inst)
            f.topeMinerales = a->MaxMinerales, f.topePlantas = a->MaxPlantas, f.topeMadera = a->MaxMadera;
        for (const TiposMueble& t : inv->ListaTiposMueble)
            for (const ClaseMueble& c : t.ListaClaseMueble) f.stock += c.CantidadInventario;
    }
    if (const GestorNave* n = GestorNave::Inst) {
        f.estrellas = n->Estrellas;
        f.nivel = n->NivelActual;
        f.maxNivel = n->NumeroMaxMejoras;
    }
    if (const Oficina* of = Oficina::Inst) f.tope = of->MaxMoney;
    // Departures of earlier loads plus those of the current one, which keeps the figure from
    // falling back when the game is reopened.
    f.huespedes = servidos_ + (GestorAscensor::Inst ? GestorAscensor::Inst->Salidos : 0);
    // The first kFuentes slots come from the ledger; the absence and gift slots are filled from
    // the player's own sums.
    for (int k = 0; k < libro::kFuentes; ++k) f.pagos[static_cast<size_t>(k)] = libro_.porFuente[k];
    f.pagos[kPagoAusencia] = ausencia_;
    f.pagos[kPagoRegalo] = regalos_;
    const std::vector<Paso> pasos = Pasos();
    const int barato = MasBarato(pasos);
    f.barato = barato < 0 ? -1 : pasos[static_cast<size_t>(barato)].oro;
    f.quedan = static_cast<int>(pasos.size());
    if (f.asequibles == 0 && !pasos.empty()) {
        // Nearest to being bought: the cheapest that gold alone buys, or else the cheapest of all.
        int i = barato;
        // When no step can be had for gold alone, this loop just sets i to 0 and the next one
        // moves it to the lowest price: 900, 400, 700 end at index 1.
        for (size_t k = 0; i < 0 && k < pasos.size(); ++k)
            if (i < 0 || pasos[k].oro < pasos[static_cast<size_t>(i)].oro) i = static_cast<int>(k);
        for (size_t k = 0; barato < 0 && k < pasos.size(); ++k)
            if (pasos[k].oro < pasos[static_cast<size_t>(i)].oro) i = static_cast<int>(k);
        const Paso& p = pasos[static_cast<size_t>(i)];
        char b[48];
        std::snprintf(b, sizeof b, " (%.0f gold", p.oro);
        f.cerca = p.nombre + b + (p.falta.empty() ? "" : ", lacks " + p.falta) + ")";
        f.moneda = Carencia(p);
    }
    for (const Paso& p : pasos) f.asequibles += Asequible(p, f.oro) ? 1 : 0;
    Carencias(pasos, f.oro);
    return f;
}

// Keeps the latest reason why a step could not be bought. The entry stays after the step becomes
// affordable, because Comprar reads it at the moment of purchase to record what had held the step
// back.
void Jugador::Carencias(const std::vector<Paso>& pasos, double oro) {
    for (const Paso& p : pasos)
        if (!Asequible(p, oro)) carencias_[p.nombre] = Carencia(p);
}

// Writes the minutes due since the last row, all with one snapshot: with minute 10 next and the
// clock in minute 12, rows 10, 11 and 12 are equal but for their number. While rellenando_ is set
// nothing is written, since RellenarCerrado must first fill the minutes away in order.
void Jugador::Registrar() {
    if (rellenando_) return;
    const int64_t ahora = MinutoAhora();
    if (siguienteMinuto_ > ahora) return;
    Fila f = Estado();
    while (siguienteMinuto_ <= ahora) {
        f.minuto = siguienteMinuto_++;
        if (csv_.is_open()) FilaCsv(csv_, f);
        resumen_.Anadir(f);
    }
    ultima_ = f;
    Barra(f);
}

void Jugador::Barra(const Fila& f) {
    if (!o_.barra) return;
    // A day is 1440 minutes, so minute 1440 of a two-day run is 50 percent and fills 20 of the 40
    // marks. The line is redrawn just when the whole percentage changes, and the carriage return
    // writes it over the previous one.
    const int pct = static_cast<int>(100.0 * static_cast<double>(siguienteMinuto_) / (o_.dias * 1440.0));
    if (pct == ultimoPorcentaje_) return;
    ultimoPorcentaje_ = pct;
    const int lleno = std::clamp(pct, 0, 100) * 40 / 100;
    std::fprintf(stderr, "\r[%s%s] %3d%%  day %.2f/%g  stars %.2f  level %d/%d  gold %.0f ",
                 std::string(static_cast<size_t>(lleno), '#').c_str(), std::string(static_cast<size_t>(40 - lleno), '.').c_str(),
                 pct, static_cast<double>(siguienteMinuto_) / 1440.0, o_.dias, f.estrellas, f.nivel, f.maxNivel, f.oro);
    std::fflush(stderr);
}

// The closed minutes, as the game shows them on return: the state at quitting, with the gold of the
// welcome-back screen accruing evenly over the time it pays for (the first four hours away).
void Jugador::RellenarCerrado(int64_t hasta, double oroCierre, double ganado, double segundosFuera) {
    // The limit is in minutes and the time away in seconds, hence the 60; without the clock
    // object, 240 minutes are assumed.
    const double pagado = std::min(segundosFuera, 60.0 * (WroldTimeAPI::Inst ? WroldTimeAPI::Inst->MinutosDesconectadoMaximo : 240));
    Fila f = ultima_;
    f.abierto = false;
    // The share of each row is counted from the first minute not yet written, so desde has to be
    // kept before siguienteMinuto_ advances.
    const int64_t desde = siguienteMinuto_;
    const double ausenciaAntes = f.pagos[kPagoAusencia];
    while (siguienteMinuto_ < hasta) {
        const double fuera = 60.0 * static_cast<double>(siguienteMinuto_ - desde + 1);
        // With 1200 gold earned and 240 minutes paid, the 60th row away has a share of 0.25 and
        // shows 300 gold more than at closing. From the 240th on the share stays at 1. If no time
        // is paid, the full amount appears at once.
        const double parte = pagado > 0 ? std::min(1.0, fuera / pagado) : 1.0;
        f.minuto = siguienteMinuto_++;
        f.oro = oroCierre + ganado * parte;
        f.pagos[kPagoAusencia] = ausenciaAntes + ganado * parte;
        // The steps are not looked at again while the game is closed, so the count is derived from
        // the price of the cheapest: at least 1 once the gold reaches it, otherwise 0.
        f.asequibles = f.barato >= 0 && f.oro >= f.barato ? std::max(1, f.asequibles) : 0;
        if (csv_.is_open()) FilaCsv(csv_, f);
        resumen_.Anadir(f);
    }
    Barra(f);
}

// ------------------------------------------------------------------ play

void Jugador::Nota(const std::string& texto) {
    Log::Warn("autoplay: " + texto);
    if (std::find(r_.notas.begin(), r_.notas.end(), texto) == r_.notas.end() && r_.notas.size() < 50)
        r_.notas.push_back(texto);
}

// A negative argumento means the call takes none. A standard exception ends here and becomes
// false, so one failing path does not stop the run; it is noted the first time for each path.
bool Jugador::Llamar(const std::string& path, int argumento) {
    try {
        std::vector<Value> args;
        if (argumento >= 0) args.push_back(Value::Int(argumento));
        CallPath(path, args);
        return true;
    } catch (const std::exception& e) {
        if (std::find(avisados_.begin(), avisados_.end(), path) == avisados_.end()) {
            avisados_.push_back(path);
            Nota(path + " failed: " + e.what());
        }
        return false;
    }
}

// Presses and releases in separate frames so the game sees both, then gives it one more frame to
// react. True means that the tap was sent, not that it had an effect; false means the game is
// closed or the layer offers no point, and callers then often use a direct call.
bool Jugador::Tocar(const std::string& layer) {
    const std::optional<Vec2> p = partida_.Abierta() ? PuntoDeCapa(partida_.engine(), layer) : std::nullopt;
    if (!p) return false;
    Engine& e = partida_.engine();
    e.input.Press(0, *p);
    Frame(kPasoMenu);
    e.input.Release(0, *p);
    Frame(kPasoMenu);
    Frame(kPasoMenu);
    return true;
}

// Plays the guide from the language choice until Primero leaves 0, pressing the dialogue button or
// making the trip as the step requires. It reads WroldTimeAPI without a check, which Jugar makes
// before calling. The loops are bounded, so a guide that stalls ends with a note and cargo at
// false instead of hanging.
bool Jugador::Apertura() {
    const WroldTimeAPI* w = WroldTimeAPI::Inst;
    auto paso = [] { return static_cast<int>(ReadPath("Tutorial.Paso").AsInt()); };
    auto dialogo = [] { return ReadPath("Tutorial.DialogoPrincipal.active").AsBool(); };
    try {
        if (!partida_.Pulsar("Tutorial/TutorialIdioma/Panel/English")) Llamar("Tutorial.Idiom", 1);
        // Waits for the dialogue for up to 180 frames of a thirtieth, six seconds of play.
        for (int k = 0; k < 180 && !dialogo(); ++k) Frame(kPasoMenu);
        for (int k = 0; k < 20 && w->Primero == 0; ++k) {
            if (paso() == 2) {
                // The guide waits for the trip from the ship down to the hotel.
                if (!partida_.Pulsar("HUD/Zona/IrHotel")) Llamar("Interfaz.Cambio");
                for (int f = 0; f < 180 && paso() == 2; ++f) Frame(kPasoMenu);
                Correr(1.5, kPasoMenu);
            } else {
                if (!partida_.Pulsar("Tutorial/DialogoPrincipal/BotonPrincipal")) Llamar("Tutorial.FuncionBotonPrincipal");
                Correr(0.6, kPasoMenu);
            }
        }
    } catch (const std::exception& e) {
        Nota(std::string("the guide's opening: ") + e.what());
    }
    if (w->Primero == 0) {
        Nota("the guide's opening did not end");
        r_.cargo = false;
        return false;
    }
    Bienvenida();  // the day's gift the opening offers
    // The room lesson: a tap on room 0.
    if (Tocar("Habitacion")) Tutoria();
    CerrarMenus();
    return true;
}

// Clears what the game shows on launch: first the daily gift, then the screen for the time away
// or, if that is not up and Recogido is unset, a direct start. What the absence paid is added to
// ausencia_, which Jugar compares before and after to fill the closed minutes.
void Jugador::Bienvenida() {
    MenuInicial* mi = MenuInicial::Inst;
    if (!mi) return;
    if (mi->Menus.size() > 0 && Activo(mi->Menus[0])) {
        if (!partida_.Pulsar("Ventanas/MenuInicial/Diario/Reclamar")) Llamar("MenuInicial.Reclamar");
        Correr(0.5, kPasoMenu);
    }
    if (mi->Menus.size() > 1 && Activo(mi->Menus[1])) {
        Correr(0.2, kPasoMenu);  // the advert loads
        if (mi->Boton && mi->Boton->interactable) {
            // The advert doubles the gold of the time away; it is paid when the advert ends.
            fuenteEnCurso_ = &ausencia_;
            if (partida_.Pulsar("Ventanas/MenuInicial/Vuelta/Anuncio"))
                for (int k = 0; k < 60 && Activo(mi->Menus[1]); ++k) Frame(kPasoMenu);
            fuenteEnCurso_ = nullptr;
            ++anuncios_;
        }
        // Still up if the advert was not taken or did not close it. The gold is measured around
        // the press itself, because Frame sees just the changes inside its own frames.
        if (Activo(mi->Menus[1])) {
            const double oro0 = Inventario::Inst->Dinero;
            if (!partida_.Pulsar("Ventanas/MenuInicial/Vuelta/Recoger")) Llamar("MenuInicial.ReclamarDinero");
            ausencia_ += Inventario::Inst->Dinero - oro0;
        }
    } else if (WroldTimeAPI::Inst && !WroldTimeAPI::Inst->Recogido) {
        Llamar("MenuInicial.Comenzar");
    }
    Correr(1.0, kPasoMenu);  // the camera is let go half a second after the screen closes
}

std::vector<Paso> Jugador::Pasos() { return PasosDelHotel(); }

// Buys at most one step, the strategy's choice. It returns false when nothing is chosen, the
// purchase throws or nothing changes, and so ends the loop in Actuar; the two failures are noted
// once per step name.
bool Jugador::Comprar() {
    Inventario* inv = Inventario::Inst;
    // Without an office there is no limit to respect, and a number beyond any real amount stands
    // for that.
    const double tope = Oficina::Inst ? Oficina::Inst->MaxMoney : 1e300;
    const std::vector<Paso> pasos = Pasos();
    // Done before choosing, so that a step still out of reach at this look has its reason on
    // record.
    Carencias(pasos, inv->Dinero);
    const int i = estrategia_->Elegir(pasos, inv->Dinero, tope);
    if (i < 0) return false;
    const Paso& p = pasos[static_cast<size_t>(i)];
    const double oro0 = inv->Dinero;
    const int nivel0 = GestorNave::Inst ? GestorNave::Inst->NivelActual : 0;
    try {
        p.comprar();
    } catch (const std::exception& e) {
        if (std::find(avisados_.begin(), avisados_.end(), p.nombre) == avisados_.end()) {
            avisados_.push_back(p.nombre);
            Nota(p.nombre + " failed: " + e.what());
        }
        return false;
    }
    // A step need not cost gold: a higher or lower ship level also proves that it went through.
    const bool pagado = inv->Dinero < oro0 || (GestorNave::Inst && GestorNave::Inst->NivelActual != nivel0);
    if (!pagado) {
        if (std::find(avisados_.begin(), avisados_.end(), p.nombre) == avisados_.end()) {
            avisados_.push_back(p.nombre);
            Nota(p.nombre + " was offered for " + std::to_string(p.oro) + " gold but not bought");
        }
        return false;
    }
    // The last reason noted for this step is what gated it, or "none" if it was never seen out of
    // reach. The entry is erased so that a later step with the same name starts without it.
    const auto c = carencias_.find(p.nombre);
    resumen_.Comprado({MinutoAhora(), p.nombre, oro0 - inv->Dinero, c == carencias_.end() ? "none" : c->second, true});
    if (c != carencias_.end()) carencias_.erase(c);
    return true;
}

void Jugador::CerrarMenus() {
    bool alguno = false;
    if (MenuArea::Inst && MenuArea::Inst->Arriba()) alguno |= Llamar("MenuArea.Bajar");
    if (MenuHabitacion::Inst && MenuHabitacion::Inst->Arriba()) alguno |= Llamar("MenuHabitacion.Bajar");
    if (MenuGenerador::Inst && MenuGenerador::Inst->Arriba()) alguno |= Llamar("MenuGenerador.Bajar");
    // Waits only if some menu was really told to go down; with nothing open the call costs no play
    // time.
    if (alguno) Correr(1.1, kPasoMenu);  // the slide down, then the camera is free again
}

// The values of Logros used here are 0 for not yet marked, 1 for ready to claim and, as Jugar
// counts them, 2 for claimed. A prize is claimed from the menu that shows it, so each area with
// something to claim is opened, claimed and closed in turn.
void Jugador::ReclamarLogros() {
    GestorLogros* gl = GestorLogros::Inst;
    if (!gl) return;
    // Acts on the menu now open, whose achievements begin at LogroNum. The call takes the position
    // in the menu and not the achievement's number: with LogroNum at 12, achievement 13 is claimed
    // with k = 1.
    auto reclamar = [&] {
        for (int k = 0; k < gl->CantLogro; ++k) {
            const int a = gl->LogroNum + k;
            if (a >= 0 && a < static_cast<int>(gl->Logros.size()) && gl->Logros[static_cast<size_t>(a)] == 1)
                Llamar("GestorLogros.ReclamarPremio", k);
        }
    };
    // A menu is opened only when one of its achievements is reached or would be at this opening.
    auto algo = [gl](int desde, int cuantos) {
        for (int a = desde; a < desde + cuantos && a < static_cast<int>(gl->Logros.size()); ++a)
            if (a >= 0 && (gl->Logros[static_cast<size_t>(a)] == 1 || (gl->Logros[static_cast<size_t>(a)] == 0 && GestorLogros::Cumple(a))))
                return true;
        return false;
    };
    for (AreaMejorable* a : AreaMejorable::Todas()) {
        if (a->NumLogros <= 0 || !algo(a->Logros, a->NumLogros)) continue;
        Llamar(a->Texto + ".ActualizarMenu");
        Frame(kPasoMenu);  // menus fill at the end of the frame
        reclamar();
        CerrarMenus();
    }
    if (GestorHabitaciones* gh = GestorHabitaciones::Inst; gh && gh->NumLogros > 0 && algo(gh->Logros, gh->NumLogros)) {
        for (size_t i = 0; i < gh->ListaHabitaciones.size(); ++i) {
            if (gh->ListaHabitaciones[i]->NivelHabitacion == 0) continue;
            Llamar("GestorHabitaciones.ListaHabitaciones[" + std::to_string(i) + "].ActualizarMenu");
            Frame(kPasoMenu);
            reclamar();
            CerrarMenus();
            break;  // every room's menu shows the same room achievements
        }
    }
}

// Puts the best piece in stock into each open slot of each room. Slot s takes furniture type s,
// and the room's level says how many slots are open.
void Jugador::Amueblar() {
    GestorHabitaciones* gh = GestorHabitaciones::Inst;
    Inventario* inv = Inventario::Inst;
    if (!gh || !inv) return;
    bool abierto = false;
    for (size_t r = 0; r < gh->ListaHabitaciones.size(); ++r) {
        Habitacion* h = gh->ListaHabitaciones[r];
        for (int s = 0; s < h->NivelHabitacion && static_cast<size_t>(s) < h->ListaMuebles.size() &&
                        static_cast<size_t>(s) < inv->ListaTiposMueble.size();
             ++s) {
            const auto& clases = inv->ListaTiposMueble[static_cast<size_t>(s)].ListaClaseMueble;
            const int actual = h->ListaMuebles[static_cast<size_t>(s)];
            // Starts from the piece in place and needs a strictly higher contribution: against 5
            // in the room, a stocked 5 is ignored and an 8 is taken. Equal pieces are thus not
            // swapped back and forth.
            int mejor = actual;
            for (size_t c = 0; c < clases.size(); ++c)
                if (clases[c].CantidadInventario > 0 &&
                    clases[c].AportacionOro > clases[static_cast<size_t>(mejor)].AportacionOro)
                    mejor = static_cast<int>(c);
            if (mejor == actual) continue;
            const std::string base = "GestorHabitaciones.ListaHabitaciones[" + std::to_string(r) + "].";
            // The room's menu opens at its first swap and serves the slots that follow; it is
            // closed before the next room, so a room with nothing to improve opens none.
            if (!abierto) {
                Llamar(base + "ActualizarMenu");
                Frame(kPasoMenu);
                abierto = true;
            }
            // The swap button steps through the classes in stock; it is pressed until the best is in.
            for (size_t k = 0; k < clases.size() && h->ListaMuebles[static_cast<size_t>(s)] != mejor; ++k)
                Llamar(base + "CambiarMueble", s);
        }
        if (abierto) {
            CerrarMenus();
            abierto = false;
        }
    }
}

// Visits the greenhouse, the wood machine and the furniture machine, in the order in which plants
// become wood and wood pays for chests. Each is opened only if there is something to do there, as
// opening and closing a menu takes play time.
void Jugador::Producir() {
    Inventario* inv = Inventario::Inst;
    if (!inv) return;
    if (Invernadero* g = Invernadero::Inst) {
        bool semillas = false;
        for (const InfoPlanta& p : inv->ListaTiposPlantas) semillas |= p.CantidadInventarioSemillas > 0;
        const bool maduras = !g->MacetasRecoger.empty();
        const bool leccion = WroldTimeAPI::Inst && (WroldTimeAPI::Inst->Invernadero == 0 || WroldTimeAPI::Inst->Invernadero == 2);
        // Ripe pots or seeds with a free pot are reason to enter; during the two lesson stages
        // tested above, seeds are enough even without a free pot.
        if (maduras || (semillas && !g->MacetasLibres.empty()) || (leccion && semillas)) {
            if (!Tocar("Invernadero")) Llamar("Invernadero.Subir");
            Frame(kPasoMenu);
            Tutoria();
            if (!g->MacetasRecoger.empty()) Llamar("Invernadero.Recoger");
            for (size_t t = 0; t < inv->ListaTiposPlantas.size(); ++t)
                while (!g->MacetasLibres.empty() && inv->ListaTiposPlantas[t].CantidadInventarioSemillas > 0) {
                    // If the call fails or plants nothing, the seed count does not fall, and
                    // without this comparison the loop would not end.
                    const int antes = inv->ListaTiposPlantas[t].CantidadInventarioSemillas;
                    Llamar("Invernadero.PonerSemilla", static_cast<int>(t));
                    if (inv->ListaTiposPlantas[t].CantidadInventarioSemillas >= antes) break;
                }
            if (g->RegarBoton && g->RegarBoton->interactable) Llamar("Invernadero.Regar");
            Tutoria();
            Llamar("Invernadero.Bajar");
            Correr(1.1, kPasoMenu);
        }
    }
    if (GestorMaquinaMadera* m = GestorMaquinaMadera::Inst) {
        bool libre = false;
        for (const HueMaqMad& h : m->huecos) libre |= h.Vacio;
        // Plants a final payment on offer takes are kept for it; only the rest becomes wood (all of
        // them until the machine's lesson is done).
        std::vector<int> reserva = PlantasReservadas();
        if (WroldTimeAPI::Inst && !WroldTimeAPI::Inst->MaqMad) reserva.assign(reserva.size(), 0);
        // True while the stock is above the reserve: with 5 plants and 3 reserved, two can go in
        // and the third is refused. Types beyond the end of the reserve have none kept.
        auto sobran = [&](size_t t) { return inv->Plantas[t] > (t < reserva.size() ? reserva[t] : 0); };
        bool plantas = false;
        for (size_t t = 0; t < inv->Plantas.size(); ++t) plantas |= sobran(t);
        if (!m->Recoger.empty() || (libre && plantas)) {
            if (!Tocar("Troncos")) Llamar("GestorMaquinaMadera.Subir");
            Frame(kPasoMenu);
            for (int i = 0; i < GestorMaquinaMadera::kHuecos; ++i) {
                if (std::find(m->Recoger.begin(), m->Recoger.end(), i) != m->Recoger.end())
                    partida_.Pulsar("MenuMaquinaMadera/Huecos/Hueco" + std::to_string(i));
                // Read after the collecting press, so a slot that has just been emptied can be
                // filled on the same visit.
                if (!m->huecos[static_cast<size_t>(i)].Vacio) continue;
                // The plant that makes the most wood goes in first.
                int mejor = -1;
                for (size_t t = 0; t < inv->Plantas.size() && t < inv->ListaTiposPlantas.size(); ++t)
                    if (sobran(t) && (mejor < 0 || inv->ListaTiposPlantas[t].Material >
                                                                 inv->ListaTiposPlantas[static_cast<size_t>(mejor)].Material))
                        mejor = static_cast<int>(t);
                if (mejor < 0) break;
                partida_.Pulsar("MenuMaquinaMadera/Huecos/Hueco" + std::to_string(i));
                partida_.Pulsar("MenuMaquinaMadera/Eleccion/Planta" + std::to_string(mejor));
            }
            Tutoria();
            Llamar("GestorMaquinaMadera.Bajar");
            Correr(1.1, kPasoMenu);
        }
    }
    if (GestorMaquinaMuebles* f = GestorMaquinaMuebles::Inst) {
        int cofre = -1;  // the dearest chest the wood buys: better odds of a rare piece
        // The last entry that fits wins, which counts on the list going from cheap to dear: prices
        // 10, 50 and 200 with 60 wood give chest 1.
        for (size_t k = 0; k < f->caracteristicas.size(); ++k)
            if (f->caracteristicas[k].RecursosNecesarios <= inv->Madera) cofre = static_cast<int>(k);
        // Remembered across looks until a chest is started, and then reported as what held it
        // back.
        if (f->ESTADO == 0 && cofre < 0) faltaMadera_ = true;
        if (f->ESTADO == 2 || (f->ESTADO == 0 && cofre >= 0)) {
            if (!Tocar("Muebles")) Llamar("GestorMaquinaMuebles.Subir");
            Frame(kPasoMenu);
            if (f->ESTADO == 2) partida_.Pulsar("MenuMaquinaMuebles/Listo/Cofre");
            // ESTADO is read again after collecting, so if the machine is back at 0 a new chest
            // starts without leaving the menu.
            if (f->ESTADO == 0 && cofre >= 0) {
                const int madera = inv->Madera;
                partida_.Pulsar("MenuMaquinaMuebles/Eleccion/Cofre" + std::to_string(cofre));
                // The fall in wood is the proof that the chest started; a press without effect
                // records nothing.
                if (inv->Madera < madera) {
                    // A chest started is a step of its own: the wood it waited for, if any, gated it.
                    resumen_.Comprado({MinutoAhora(), "chest " + std::to_string(cofre), 0, faltaMadera_ ? "wood" : "none"});
                    faltaMadera_ = false;
                }
            }
            Tutoria();
            Llamar("GestorMaquinaMuebles.Bajar");
            Correr(1.1, kPasoMenu);
        }
    }
}

// Adds up the plants asked for by the offers that carry a rung. In each pair x is the plant type
// and y the amount, so (2, 3) reserves three plants of type 2; several offers asking for the same
// type are summed. Without an inventory the result is empty.
std::vector<int> Jugador::PlantasReservadas() const {
    std::vector<int> r(Inventario::Inst ? Inventario::Inst->Plantas.size() : 0, 0);
    for (const AreaMejorable* a : AreaMejorable::Todas())
        for (int i = 0; i < static_cast<int>(a->areas.size()); ++i)
            if (const std::optional<Oferta> o = a->Ofrece(i); o && o->rung)
                for (const Vec2& v : o->rung->Vegetales)
                    if (const auto t = static_cast<size_t>(v.x); t < r.size()) r[t] += static_cast<int>(v.y);
    return r;
}

// One look at the hotel, called by Sesion. Lessons go first, then production and furniture, then
// purchases with the gold left, and last the prizes, the gift, the shop and the trips.
void Jugador::Actuar() {
    ++actos_;
    Tutoria();
    // The warehouse lesson comes with a tap on the warehouse once the first mining run is done.
    if (const WroldTimeAPI* w = WroldTimeAPI::Inst; w && w->Taladro && !w->Almacen && Tocar("Almacen")) {
        Tutoria();
        CerrarMenus();
    }
    Producir();
    Amueblar();
    bool compro = false;
    // The limit of 20 bounds a single look; usually a refusal from Comprar ends the loop earlier.
    for (int k = 0; k < 20 && Comprar(); ++k) compro = true;
    if (compro) CerrarMenus();
    // A purchase may fulfil an achievement, so it prompts a check at once; otherwise one comes
    // every sixth look, about 90 seconds of play apart.
    if (compro || actos_ % kLogrosCada == 0) ReclamarLogros();
    Regalo();
    Tienda();
    Viajar();
}

// Accepts the advert on offer while its sign is out and the view can move. The source is set
// before the press and cleared after the second of waiting, so gold arriving in those frames
// counts as a gift and later differences do not.
void Jugador::Regalo() {
    GestorADS* ads = GestorADS::Inst;
    if (!ads || !ads->animSac || !ads->animSac->GetBool("Sacar")) return;
    if (!Controles::Instance || !Controles::Instance->Moverse) return;
    fuenteEnCurso_ = &regalos_;
    if (partida_.Pulsar("HUD/OfertaRegalo/Aspecto/Aceptar")) {
        ++anuncios_;
        Correr(1.0, kPasoMenu);
    }
    fuenteEnCurso_ = nullptr;
}

void Jugador::Tienda() {
    // Once a session (the offers change at noon and midnight): pieces bought with gems when they beat
    // one in a room.
    MenuTienda* t = MenuTienda::Inst;
    Inventario* inv = Inventario::Inst;
    GestorHabitaciones* gh = GestorHabitaciones::Inst;
    if (tiendaVista_ || !t || !inv || !gh || !Controles::Instance || !Controles::Instance->Moverse) return;
    // Set after the conditions above, so a look at which the shop cannot be reached leaves the
    // visit for a later one; set before the press, so a failed press is not repeated in this
    // session.
    tiendaVista_ = true;
    auto aporte = [inv](int tipo, int clase) {
        return inv->ListaTiposMueble.at(static_cast<size_t>(tipo)).ListaClaseMueble.at(static_cast<size_t>(clase)).AportacionOro;
    };
    if (!partida_.Pulsar("BotonTienda")) return;
    Frame(kPasoMenu);
    for (int k = 0; k < MenuTienda::kOfertas; ++k) {
        const auto [tipo, clase] = t->Mueble[static_cast<size_t>(k)];
        // An offer with a type or class outside the inventory's lists is skipped, which also keeps
        // the at() calls in aporte from throwing for it.
        if (tipo < 0 || static_cast<size_t>(tipo) >= inv->ListaTiposMueble.size()) continue;
        const auto& clases = inv->ListaTiposMueble[static_cast<size_t>(tipo)].ListaClaseMueble;
        if (clase < 0 || static_cast<size_t>(clase) >= clases.size()) continue;
        // Worth it when some open room holds a poorer piece in that slot and none better waits in stock.
        bool mejora = false;
        for (const Habitacion* h : gh->ListaHabitaciones)
            if (tipo < h->NivelHabitacion && static_cast<size_t>(tipo) < h->ListaMuebles.size() &&
                aporte(tipo, h->ListaMuebles[static_cast<size_t>(tipo)]) < aporte(tipo, clase))
                mejora = true;
        // With 4 in a room and 7 on offer, a stocked 5 does not prevent the purchase, but a
        // stocked 7 or 9 does: Amueblar can place that one without spending gems.
        for (size_t c = 0; c < clases.size(); ++c)
            if (clases[c].CantidadInventario > 0 && clases[c].AportacionOro >= aporte(tipo, clase)) mejora = false;
        if (!mejora) continue;
        if (inv->Gemas < clases[static_cast<size_t>(clase)].PrecioGemas) {
            // Kept until a later purchase, which is then recorded as having waited for gems.
            faltanGemas_ = true;
            continue;
        }
        const int gemas = inv->Gemas;
        partida_.Pulsar("Tienda/Marco/Ofertas/Oferta" + std::to_string(k) + "/Fondo/Comprar");
        if (inv->Gemas < gemas) {
            ++compradosTienda_;
            resumen_.Comprado({MinutoAhora(), "shop " + std::to_string(tipo) + "." + std::to_string(clase), 0,
                               faltanGemas_ ? "gems" : "none"});
            faltanGemas_ = false;
        }
    }
    partida_.Pulsar("Tienda/Marco/Cerrar");
    Correr(1.0, kPasoMenu);
}

// Plays one session and judges whether it was worth opening the game. t counts just the frames run
// by this loop; those that Actuar spends on menus come on top, so the session can last longer than
// segundos, and fin_ is checked separately.
void Jugador::Sesion(double segundos) {
    viajesSesion_ = 0;
    semillasSesion_ = false;
    tiendaVista_ = false;
    // The purchases and stock at the start are the baseline for that judgement; Actuar changes
    // both.
    const size_t compras0 = resumen_.Compras().size();
    const int stock0 = Estado().stock;
    double siguiente = 0;
    for (double t = 0; t < segundos && partida_.Abierta() && partida_.Ahora() < fin_; t += o_.dt) {
        if (t >= siguiente) {
            Actuar();
            siguiente = t + kCadencia;
        }
        Frame(o_.dt);
    }
    // Worth the look: something bought, or plants, wood, minerals or furniture gained since the launch.
    bool algo = resumen_.Compras().size() > compras0;
    if (const Inventario* inv = Inventario::Inst) {
        for (const Recurso rec : {Recurso::Madera, Recurso::Minerales, Recurso::Plantas})
            for (int k = 0; k < nebula::kFuentes; ++k) algo = algo || inv->Ganado(rec, static_cast<nebula::Fuente>(k)) > 0;
        algo = algo || Estado().stock > stock0;
    }
    // Has to come before FinSesion, while the count of finished sessions is still 0, to catch the
    // first one.
    if (resumen_.Sesiones() == 0) {
        std::vector<std::string> hechas, pendientes;
        Lecciones(hechas, pendientes);
        r_.leccionesPrimeraSesion = static_cast<int>(hechas.size());
    }
    resumen_.FinSesion(algo);
}

// Sorts the lessons into done and pending from the flags in WroldTimeAPI. Both lists are emptied
// first and stay empty if that object does not exist.
void Jugador::Lecciones(std::vector<std::string>& hechas, std::vector<std::string>& pendientes) const {
    hechas.clear(), pendientes.clear();
    if (const WroldTimeAPI* w = WroldTimeAPI::Inst) {
        const std::pair<const char*, bool> lecciones[] = {
            {"opening", w->Primero == 1}, {"room", w->Habitacion}, {"upgrade", w->Mejora},
            {"mining", w->Taladro},      {"warehouse", w->Almacen}, {"digging", w->Semilla},
            {"greenhouse", w->Invernadero >= 4}, {"wood machine", w->MaqMad}, {"furniture machine", w->MaqMue}};
        for (const auto& [nombre, hecha] : lecciones) (hecha ? hechas : pendientes).push_back(nombre);
    }
}

// Returns early if a load or the opening fails or the game closes in a session; r_ then lacks the
// figures gathered at the end, though notes taken so far remain.
Resultado Jugador::Jugar() {
    // A new game: the first launch seeds it and the guide's opening starts it.
    if (!Abrir()) return r_;
    ++r_.sesiones;
    if (WroldTimeAPI::Inst && WroldTimeAPI::Inst->Primero == 0) {
        if (!Apertura()) return r_;
    } else {
        Bienvenida();
    }
    bool acabado = false;
    for (int dia = 0; !acabado; ++dia) {
        // The type needs its namespace here, because inside the class the name Sesion means the
        // method.
        for (const autoplay::Sesion& s : estrategia_->Sesiones(o_.seed, dia)) {
            // Never before the present nor after the end. If a session planned for 12:30 comes up
            // when the clock is already at 12:40, it starts at once and the game is not closed in
            // between.
            const DateTime comienzo =
                std::min(fin_, std::max(partida_.Ahora(), Medianoche(dia) + TimeSpan::Minutes(s.inicio)));
            if (comienzo > partida_.Ahora() + TimeSpan::Seconds(1)) {
                // The last rows must be written while the game is open, since Estado reads its
                // live objects; ultima_ then gives the state that the closed minutes start from.
                Registrar();
                Cerrar();
                const double oroCierre = ultima_.oro;
                const double fuera = (comienzo - partida_.Ahora()).TotalSeconds();
                partida_.Saltar(fuera);
                // The minutes away are written once the welcome-back screen has said what they earned.
                rellenando_ = true;
                if (!Abrir()) return r_;
                ++r_.sesiones;
                // ausencia_ grows over the whole run, so the difference across Bienvenida is what
                // this one return earned.
                const double ausencia0 = ausencia_;
                Bienvenida();
                rellenando_ = false;
                // Runs after rellenando_ is cleared but before any further frame, so the closed
                // minutes enter the table ahead of the first new one.
                RellenarCerrado(std::min(MinutoAhora(), MinutoFin()), oroCierre, ausencia_ - ausencia0, fuera);
            }
            if (partida_.Ahora() >= fin_) {
                acabado = true;
                break;
            }
            // A session that would pass the end of the run is cut to the time left.
            const double hasta = std::min(s.minutos * 60.0, (fin_ - partida_.Ahora()).TotalSeconds());
            Sesion(hasta);
            if (!partida_.Abierta()) return r_;
        }
    }
    if (o_.barra) std::fprintf(stderr, "\n");
    r_.minutos = resumen_.Minutos();
    r_.anuncios = anuncios_;
    if (const GestorLogros* gl = GestorLogros::Inst) {
        r_.logros = static_cast<int>(gl->Logros.size());
        r_.logrosReclamados = static_cast<int>(std::count(gl->Logros.begin(), gl->Logros.end(), 2));
    }
    r_.compradosTienda = compradosTienda_;
    Lecciones(r_.lecciones, r_.leccionesPendientes);
    // What is still on offer at the end, with its price and what it lacks, shows where the run
    // stopped.
    for (const Paso& p : Pasos()) {
        char b[64];
        std::snprintf(b, sizeof b, "%.0f gold", p.oro);
        r_.enOferta.push_back(p.nombre + ": " + b + (p.falta.empty() ? "" : ", lacks " + p.falta));
    }
    r_.callejones = resumen_.Callejones();

    // The books: the hotel drains, then a fresh load of the same save must hold the same totals.
    CerrarMenus();
    libro::Cuentas c;
    // Taken once before draining and handed to both the drain and the check, so the two work with
    // the same bound.
    const double cota = libro::Cota();
    // The drain runs through Frame, so late payments still enter ganado_, while rows are no longer
    // written after fin_. The reload uses partida_ directly, not Cerrar and Abrir, and so leaves
    // libro_ as it is for the comparison.
    const libro::Totales fresco = libro::Vaciar(
        c, cota, o_.dt, [this] { Frame(o_.dt); },
        [this] {
            partida_.Cerrar();
            partida_.Abrir();
        });
    r_.fallosLibro = libro::Comprobar(c, fresco, libro_, ganado_, cota);
    r_.atascos = libro_.Atascos();
    if (std::abs(sinExplicar_) > 0.01)
        r_.fallosLibro.push_back("the gold changed by " + std::to_string(sinExplicar_) +
                                 " in frames beyond what the guests paid");
    if (const Historial* h = Historial::Inst) r_.historia = h->Filas();
    if (const Estadisticas* e = Estadisticas::Inst) r_.totales = e->Totales();
    return r_;
}

}  // namespace nebula::autoplay
