/*
 * Keeps the hotel's history as rows of one hour each, with older hours folded into rows of a whole
 * day. Each frame Update compares the running counters of the other components with their values
 * at the last look and adds the difference to the current hour. Rows stay sorted in filas_,
 * porHora_ finds the hourly ones, and sucias_ lists the positions still to be saved, so whatever
 * inserts or removes rows must keep the three in step. The totals, records and income rate are
 * worked out from this memory, not from the save.
 */
#include "presentation/Historial.h"

#include <algorithm>
#include <cmath>

#include "areas/Oficina.h"
#include "core/Engine.h"
#include "core/SavedGame.h"
#include "core/Value.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "planets/Planetas.h"
#include "platform/Log.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Historial, Inst)

namespace {

// The column a gold gain of each source adds to.
Col ColumnaOro(Fuente f) {
    // Sources without a column of their own fall into OroOtro, so no gold gain is lost from the
    // sums.
    switch (f) {
    case Fuente::PagoHabitacion: return Col::OroHabitaciones;
    case Fuente::PagoRestaurante: return Col::OroRestaurante;
    case Fuente::PagoSpa: return Col::OroSpa;
    case Fuente::PagoMaquina: return Col::OroMaquina;
    case Fuente::Ausencia: return Col::OroAusencia;
    case Fuente::AnuncioAusencia:
    case Fuente::RegaloAnuncio: return Col::OroAnuncios;
    case Fuente::RegaloDiario:
    case Fuente::Logro: return Col::OroRegalos;
    default: return Col::OroOtro;
    }
}

// Columns before kPrimeraDeEstado are amounts that add up over time; those from it on are
// snapshots, where the latest value counts.
bool EsSuma(int c) { return c < kPrimeraDeEstado; }

// Seconds of the span [desde, hasta) that fall in hour `h`.
double Solape(int64_t h, DateTime desde, DateTime hasta) {
    // Cuts the span to the hour's edges. For an absence from 10:40 to 12:15, hour 10 gets 1200
    // seconds, hour 11 gets 3600 and hour 12 gets 900; an hour outside the span gets 0.
    const double a = std::max<double>(static_cast<double>(h) * 3600, static_cast<double>(desde.ToUnixSeconds()));
    const double b = std::min<double>(static_cast<double>(h + 1) * 3600, static_cast<double>(hasta.ToUnixSeconds()));
    return std::max(0.0, b - a);
}

// The income columns an hour's best counts: what the hotel earned, not the gold of a stay away.
double Ingreso(const HistoryRow& r) {
    double s = 0;
    for (Col c : {Col::OroHabitaciones, Col::OroRestaurante, Col::OroSpa, Col::OroMaquina, Col::OroAnuncios,
                  Col::OroRegalos, Col::OroOtro})
        s += r[c];
    return s;
}

}  // namespace

int64_t Historial::HoraActual() const {
    if (WroldTimeAPI::Inst) return HoraDe(WroldTimeAPI::Inst->SacarTiempoActual());
    return 0;
}

// Loads the saved rows, sets the starting points for counting and works out the time away. It must
// run before Update, whose differences rely on these starting points.
void Historial::Start() {
    filas_ = SavedGame::History();
    porHora_.clear();
    for (size_t i = 0; i < filas_.size(); ++i)
        if (filas_[i].hours == 1) porHora_[filas_[i].hour] = i;
    // The owners count since the scene loaded; what they counted before this component looked
    // belongs to this start too, so the first look starts from nothing.
    visto_.fill(0);
    sesion_.fill(0);
    // The trip count belongs to the class, not to an object of this scene, so trips made earlier
    // have to be subtracted.
    viajesAlEmpezar_ = Planetas::ViajesHechos;
    ausenciaHecha_ = false;
    if (WroldTimeAPI* api = WroldTimeAPI::Inst) {
        const auto vieja = SavedGame::GetDate(keys::kFechaVieja);
        // A span is taken just when the new date is later than the saved one, so a clock set back
        // creates no absence.
        if (vieja && api->FechaNueva > *vieja) {
            desde_ = *vieja;
            hasta_ = api->FechaNueva;
        }
    }
    Podar();
    // A save without history (older than it, or new) starts with the totals it knows.
    Estado(Fila(HoraActual()));
    Escribir(true);
}

// Finds or creates the row of an hour and marks it for saving. The reference points into the
// vector: a later call that inserts a row, or Podar, can invalidate it, so take it again after
// either.
HistoryRow& Historial::Fila(int64_t hora) {
    if (auto it = porHora_.find(hora); it != porHora_.end()) {
        sucias_.push_back(it->second);
        return filas_[it->second];
    }
    HistoryRow r;
    r.hour = hora;
    r.hours = 1;
    // A new row carries the state forward until something changes it.
    for (auto it = filas_.rbegin(); it != filas_.rend(); ++it)
        if (it->hour <= hora) {
            for (int c = kPrimeraDeEstado; c < kColumnas; ++c) r.v[static_cast<size_t>(c)] = it->v[static_cast<size_t>(c)];
            break;
        }
    const auto pos = std::upper_bound(filas_.begin(), filas_.end(), r, [](const HistoryRow& a, const HistoryRow& b) {
        return a.hour != b.hour ? a.hour < b.hour : a.hours < b.hours;
    });
    const size_t i = static_cast<size_t>(pos - filas_.begin());
    filas_.insert(pos, r);
    // Every position after the insertion has moved by one, so the index is rebuilt and the waiting
    // positions are shifted: after inserting at 3, a waiting 5 becomes 6.
    porHora_.clear();
    for (size_t k = 0; k < filas_.size(); ++k)
        if (filas_[k].hours == 1) porHora_[filas_[k].hour] = k;
    for (size_t& s : sucias_)
        if (s >= i) ++s;
    sucias_.push_back(i);
    return filas_[i];
}

// Overwrites the state of just those owners that exist; for the rest the values carried forward
// remain.
void Historial::Estado(HistoryRow& f) const {
    if (const Inventario* inv = Inventario::Inst) f[Col::Oro] = inv->Dinero;
    if (Oficina::Inst) f[Col::TopeOro] = Oficina::Inst->MaxMoney;
    if (const GestorNave* n = GestorNave::Inst) {
        f[Col::Estrellas] = n->Estrellas;
        f[Col::Nivel] = n->NivelActual;
        f[Col::NivelMax] = n->NumeroMaxMejoras;
    }
}

// Reads the counters, which run from the scene's load, and books what they gained since the last
// look. A counter that went from 500 to 530 adds 30 to the row and to sesion_.
void Historial::Tomar(int64_t hora) {
    std::array<double, kColumnas> ahora{};
    auto at = [&ahora](Col c) -> double& { return ahora[static_cast<size_t>(c)]; };
    if (const Inventario* inv = Inventario::Inst) {
        for (int k = 0; k < kFuentes; ++k) {
            const auto fu = static_cast<Fuente>(k);
            // Adds instead of assigning because several sources can share one column.
            at(ColumnaOro(fu)) += inv->Ganado(Recurso::Oro, fu);
            at(Col::GemasGanadas) += inv->Ganado(Recurso::Gemas, fu);
        }
        // Guests are counted by payments: each payment in one of the four services adds one.
        for (Fuente fu : {Fuente::PagoHabitacion, Fuente::PagoRestaurante, Fuente::PagoSpa, Fuente::PagoMaquina})
            at(Col::Huespedes) += static_cast<double>(inv->Veces(Recurso::Oro, fu));
        at(Col::GemasGastadas) = inv->Gastado(Recurso::Gemas);
        at(Col::Minerales) = inv->Ganado(Recurso::Minerales, Fuente::Viaje);
        at(Col::Semillas) = inv->Ganado(Recurso::Semillas, Fuente::Viaje);
        at(Col::Logros) = static_cast<double>(inv->Veces(Recurso::Gemas, Fuente::Logro));
    }
    if (const GestorNave* n = GestorNave::Inst) at(Col::Mejoras) = static_cast<double>(n->NivelesComprados);
    at(Col::Viajes) = static_cast<double>(Planetas::ViajesHechos - viajesAlEmpezar_);

    std::array<double, kColumnas> d{};
    bool cambio = false;
    for (size_t k = 0; k < static_cast<size_t>(kPrimeraDeEstado); ++k) {
        // Estancia holds a longest stay, not a running count; RegistrarAusencia sets it.
        if (static_cast<Col>(k) == Col::Estancia) continue;
        d[k] = ahora[k] - visto_[k];
        sesion_[k] += d[k];
        visto_[k] = ahora[k];
        cambio = cambio || d[k] != 0;
    }
    // Leaving before Fila keeps a frame without gains from marking the row, which would otherwise
    // be saved every frame.
    if (!cambio) return;
    const double ausencia = d[static_cast<size_t>(Col::OroAusencia)];
    if (ausencia != 0 && desde_ < hasta_) {
        // The welcome-back gold pays for the time away: it goes to the hours away.
        d[static_cast<size_t>(Col::OroAusencia)] = 0;
        RegistrarAusencia();
        // The shares follow the seconds: 600 gold over 10:40 to 12:15, 5700 seconds, gives about
        // 126, 379 and 95. The minimum of 1 guards the division for very short spans.
        const double total = std::max(1.0, (hasta_ - desde_).TotalSeconds());
        for (int64_t h = HoraDe(desde_); h <= HoraDe(hasta_); ++h) {
            const double parte = Solape(h, desde_, hasta_);
            if (parte > 0) {
                HistoryRow& f = Fila(h);
                f[Col::OroAusencia] += ausencia * parte / total;
                // Raises the stock of that hour by its share up to the cap, without lowering a
                // stock already above it: 950 plus 100 under a cap of 1000 becomes 1000, while
                // 1200 stays 1200.
                f[Col::Oro] = std::min(f[Col::Oro] + ausencia * parte / total, std::max(f[Col::TopeOro], f[Col::Oro]));
            }
        }
    }
    // Fetched after the loop above, since that loop may have inserted rows.
    HistoryRow& f = Fila(hora);
    for (size_t k = 0; k < static_cast<size_t>(kPrimeraDeEstado); ++k) f.v[k] += d[k];
    double ingreso = 0;
    for (int c = static_cast<int>(Col::OroHabitaciones); c <= static_cast<int>(Col::OroOtro); ++c)
        if (static_cast<Col>(c) != Col::OroAusencia) ingreso += d[static_cast<size_t>(c)];
    // Gains are stamped with the seconds played, not the clock, so the rate is not diluted by time
    // away. Gold for the absence is left out.
    if (ingreso != 0) ingresos_.emplace_back(jugado_, ingreso);
}

// Books the time away once per load, whichever comes first: the reward being collected or its gold
// showing up in the counters.
void Historial::RegistrarAusencia() {
    if (ausenciaHecha_ || !(desde_ < hasta_)) return;
    ausenciaHecha_ = true;
    // The last hour can have no overlap, when the return falls exactly on the hour, and then gets
    // no time.
    for (int64_t h = HoraDe(desde_); h <= HoraDe(hasta_); ++h)
        if (const double parte = Solape(h, desde_, hasta_); parte > 0) Fila(h)[Col::Fuera] += parte;
    HistoryRow& fin = Fila(HoraDe(hasta_));
    fin[Col::Estancia] = std::max(fin[Col::Estancia], (hasta_ - desde_).TotalSeconds());
    // The absence may have created rows old enough to be folded into days at once.
    Podar();
}

void Historial::Update() {
    const double dt = engine().time.deltaTime;
    jugado_ += dt;
    const int64_t hora = HoraActual();
    const bool nueva = !porHora_.contains(hora);
    // Makes sure the row exists, so the lookups with at() below find it. They are repeated because
    // the calls between them can move rows.
    if (nueva) Fila(hora);
    if (WroldTimeAPI::Inst && WroldTimeAPI::Inst->Recogido) RegistrarAusencia();
    // Written directly and not through Fila, which would mark the row in every frame. Play time is
    // saved at the latest when kSegundosEscritura have passed, or along with another change to the
    // row.
    filas_[porHora_.at(hora)][Col::Jugado] += dt;
    Tomar(hora);
    const size_t i = porHora_.at(hora);
    Estado(filas_[i]);
    sinEscribir_ += dt;
    if (sinEscribir_ >= kSegundosEscritura) sucias_.push_back(i);
    // The cut moves only when a day ends, so checking at each new hour is enough.
    if (nueva && filas_.size() > 1) Podar();
    std::erase_if(ingresos_, [this](const auto& p) { return p.first < jugado_ - kMinutosIngreso * 60; });
    ultima_.assign(filas_.back().v.begin(), filas_.back().v.end());
    Escribir(false);
}

void Historial::Escribir(bool todo) {
    if (sucias_.empty() && !todo) return;
    HistoryWrite w;
    // A row may be marked several times in one frame; sorting and removing repeats writes it once.
    std::sort(sucias_.begin(), sucias_.end());
    sucias_.erase(std::unique(sucias_.begin(), sucias_.end()), sucias_.end());
    for (size_t i : sucias_)
        if (i < filas_.size()) w.put.push_back(filas_[i]);
    sucias_.clear();
    sinEscribir_ = 0;
    if (!w.empty() && SavedGame::Bound()) SavedGame::WriteHistory(w);
}

void Historial::Podar() {
    // The cut is the start of a day, so a day is folded whole. If kDiasPorHoras were 7, hour 1000
    // would give (41 - 7) * 24 = 816.
    const int64_t corte = (HoraActual() / 24 - kDiasPorHoras) * 24;
    HistoryWrite w;
    std::map<int64_t, HistoryRow> dias;
    std::vector<HistoryRow> quedan;
    for (const HistoryRow& r : filas_) {
        if (r.hours == 1 && r.hour < corte) {
            const int64_t dia = r.hour / 24 * 24;
            auto [it, nuevo] = dias.try_emplace(dia);
            HistoryRow& d = it->second;
            // The first hour met of a day starts from that day's existing row, if there is one, so
            // folding later hours adds to it instead of replacing it.
            if (nuevo) {
                d.hour = dia;
                d.hours = 24;
                for (const HistoryRow& o : filas_)
                    if (o.hours == 24 && o.hour == dia) d = o;
            }
            for (int c = 0; c < kColumnas; ++c) {
                double& v = d.v[static_cast<size_t>(c)];
                const double o = r.v[static_cast<size_t>(c)];
                // The longest stay keeps the maximum, sums add up, and state takes the newer
                // value. That last case relies on the rows being in order, so the day ends with
                // the state of its last hour.
                v = static_cast<Col>(c) == Col::Estancia ? std::max(v, o) : EsSuma(c) ? v + o : o;
            }
            w.remove.emplace_back(r.hour, r.hours);
        } else {
            quedan.push_back(r);
        }
    }
    if (dias.empty()) return;
    // The day's previous row is already contained in the merged one; keeping both would count it
    // twice.
    std::erase_if(quedan, [&dias](const HistoryRow& r) { return r.hours == 24 && dias.contains(r.hour); });
    for (auto& [dia, d] : dias) {
        w.put.push_back(d);
        quedan.push_back(d);
    }
    std::sort(quedan.begin(), quedan.end(), [](const HistoryRow& a, const HistoryRow& b) {
        return a.hour != b.hour ? a.hour < b.hour : a.hours < b.hours;
    });
    // Rows held for writing are written now, before their places move.
    Escribir(false);
    filas_ = std::move(quedan);
    porHora_.clear();
    for (size_t k = 0; k < filas_.size(); ++k)
        if (filas_[k].hours == 1) porHora_[filas_[k].hour] = k;
    // Comes after the waiting rows are written, so an hour just saved and now folded is removed
    // again, not left beside its day.
    if (SavedGame::Bound()) SavedGame::WriteHistory(w);
}

void Historial::OnApplicationFocus(bool focus) {
    if (!focus && !filas_.empty()) {
        // Play time since the last save is not marked yet, so the current hour is marked before
        // focus is lost or the application quits.
        if (auto it = porHora_.find(HoraActual()); it != porHora_.end()) sucias_.push_back(it->second);
        Escribir(false);
    }
}

void Historial::OnApplicationQuit() { OnApplicationFocus(false); }

double Historial::Total(Col c) const {
    if (filas_.empty()) return 0;
    // A snapshot has no meaningful sum, so the latest row answers.
    if (!EsSuma(static_cast<int>(c))) return filas_.back()[c];
    double s = 0;
    for (const HistoryRow& r : filas_) s += r[c];
    return s;
}

double Historial::MejorHora() const {
    double m = 0;
    // A day row holds many hours in one sum and would pass for an impossibly good hour.
    for (const HistoryRow& r : filas_)
        if (r.hours == 1) m = std::max(m, Ingreso(r));
    return m;
}

double Historial::MejorDia() const {
    std::map<int64_t, double> dias;
    // Hour and day rows share the same day number, so both kinds add up to their day.
    for (const HistoryRow& r : filas_) dias[r.hour / 24] += Ingreso(r);
    double m = 0;
    for (const auto& [d, v] : dias) m = std::max(m, v);
    return m;
}

double Historial::MayorAusencia() const {
    double mayor = 0;
    for (const HistoryRow& r : filas_) mayor = std::max(mayor, r[Col::Estancia]);
    return mayor;
}

double Historial::OroPorMinuto() const {
    // Early in a session the window is just the time played: 300 gold after 120 seconds gives 150
    // per minute. Before any play time the rate is 0.
    const double ventana = std::min(jugado_, kMinutosIngreso * 60);
    if (ventana <= 0) return 0;
    double s = 0;
    for (const auto& [t, oro] : ingresos_) s += oro;
    return s / (ventana / 60);
}

std::string Historial::Csv() const { return HistoryCsv(filas_); }

void Historial::Reflect(Reflector& r) {
    r.Property("Filas", [this] { return static_cast<int>(filas_.size()); });
    // The last row (the current hour), column by column as in the CSV.
    r.Field("Ultima", ultima_);
    r.Property("OroPorMinuto", [this] { return OroPorMinuto(); });
    r.Property("MejorHora", [this] { return MejorHora(); });
    r.Property("MejorDia", [this] { return MejorDia(); });
    r.Property("MayorAusencia", [this] { return MayorAusencia(); });
    r.Method("Total", [this](std::string columna) {
        const auto c = ColumnaPorNombre(columna);
        if (!c) throw ReflectError("Historial.Total: no column \"" + columna + "\"");
        return Total(*c);
    });
    // What this load added to a column ("gold_guests": the four services together), for the books,
    // which count from the load too.
    r.Method("Sesion", [this](std::string columna) {
        // Tested first because this name is a combination and not a column.
        if (columna == "gold_guests")
            return sesion_[static_cast<size_t>(Col::OroHabitaciones)] + sesion_[static_cast<size_t>(Col::OroRestaurante)] +
                   sesion_[static_cast<size_t>(Col::OroSpa)] + sesion_[static_cast<size_t>(Col::OroMaquina)];
        const auto c = ColumnaPorNombre(columna);
        if (!c) throw ReflectError("Historial.Sesion: no column \"" + columna + "\"");
        return sesion_[static_cast<size_t>(*c)];
    });
    r.Method("Valor", [this](int fila, std::string columna) {
        const auto c = ColumnaPorNombre(columna);
        if (!c) throw ReflectError("Historial.Valor: no column \"" + columna + "\"");
        if (fila < 0 || static_cast<size_t>(fila) >= filas_.size())
            throw ReflectError("Historial.Valor: no row " + std::to_string(fila));
        return filas_[static_cast<size_t>(fila)][*c];
    });
    r.Method("Inicio", [this](int fila) {
        if (fila < 0 || static_cast<size_t>(fila) >= filas_.size())
            throw ReflectError("Historial.Inicio: no row " + std::to_string(fila));
        return DateTime::FromUnixSeconds(filas_[static_cast<size_t>(fila)].hour * 3600).ToDisplayText();
    });
}

}  // namespace nebula
