/*
 * Turns a stream of per-minute hotel states into a CSV, an hourly series and a summary of
 * milestones, waits and dead ends. CabeceraCsv and FilaCsv print rows as they are; a Resumidor
 * folds them, with Anadir taking one Fila per game minute while Comprado and FinSesion report
 * purchases and session ends between rows. Rows must come in time order, since waits and income
 * are judged against what the row before left. Lengths are counted in rows, dates come from
 * Fila::minuto. The writing methods change nothing they read.
 */
#include "autoplay/Informe.h"

#include <algorithm>
#include <cstdio>

namespace nebula::autoplay {
namespace {

// Indexed by Fuente, so the names keep the enum's order. A new source without a name here would
// leave a null pointer for CabeceraCsv to print.
constexpr const char* kColumnasPago[kFuentes] = {"pay_room",  "pay_restaurant", "pay_spa",
                                                 "pay_lobby", "pay_offline",    "pay_advert_gifts"};

// The −1 that marks a day not reached comes out as -1.00. snprintf cuts a number too long for the
// buffer instead of writing past it.
std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

}  // namespace

// The payments are running totals, so this sum is one too; Anadir finds income by comparing two
// such sums.
double Fila::Ingresos() const {
    double s = 0;
    for (double p : pagos) s += p;
    return s;
}

void CabeceraCsv(std::ostream& out) {
    out << "minute,day,open,gold,gems,wood,minerals,stock,stars,level,max_level,guests";
    for (const char* c : kColumnasPago) out << ',' << c;
    out << ",cheapest_step,affordable_steps,steps_on_offer\n";
}

void FilaCsv(std::ostream& out, const Fila& f) {
    // The day needs four decimals: minutes 1 and 2 give 0.0007 and 0.0014, where Num would print
    // 0.00 for both.
    char b[64];
    std::snprintf(b, sizeof b, "%.4f", static_cast<double>(f.minuto) / 1440.0);
    out << f.minuto << ',' << b << ',' << (f.abierto ? 1 : 0) << ',' << Num(f.oro) << ',' << f.gemas << ','
        << f.madera << ',' << f.minerales << ',' << f.stock << ',' << Num(f.estrellas) << ',' << f.nivel << ','
        << f.maxNivel << ',' << f.huespedes;
    for (double p : f.pagos) out << ',' << Num(p);
    out << ',' << Num(f.barato) << ',' << f.asequibles << ',' << f.quedan << '\n';
}

std::string Dias(double minutos) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f d", minutos / 1440.0);
    return b;
}

void Resumidor::Anadir(const Fila& f) {
    ++filas_;
    const double dia = static_cast<double>(f.minuto) / 1440.0;
    // Each threshold keeps the day it was first met, even if the stars drop later. A jump from 1.5
    // to 3.2 between two rows gives 2 and 3 stars the same day.
    for (int k = 1; k <= 5; ++k)
        if (estrella_[static_cast<size_t>(k - 1)] < 0 && f.estrellas >= k) estrella_[static_cast<size_t>(k - 1)] = dia;
    // Without the test on maxNivel, a row with no maximum would pass 0 >= 0 as a full hotel.
    if (completo_ < 0 && f.maxNivel > 0 && f.nivel >= f.maxNivel) completo_ = dia;

    // Waiting: steps are on offer and none is affordable (short of gold, minerals, plants or a
    // requirement).
    if (f.quedan > 0 && f.asequibles == 0) {
        if (espera_.minutos == 0) espera_.desde = f.minuto;
        espera_.por = f.cerca;  // what was bought at its end: the last thing waited for
        espera_.moneda = f.moneda;
        ++espera_.minutos;
        // Copied while the wait still runs, so one in progress at the end counts too. Of two equal
        // waits the earlier stays.
        if (espera_.minutos > esperaMax_.minutos) esperaMax_ = espera_;
    } else {
        // If Comprado has already closed the wait, minutos is 0 here and it is not stored twice.
        if (espera_.minutos >= 60) largas_.push_back(espera_);
        espera_ = {};
    }
    // completo_ may have been set just above, so the minute that fills the hotel is already left
    // out.
    if (completo_ < 0) {
        ++antesCompleto_;
        // In the order of kTopes. A cap of 0 means none, or an empty stock would read as full.
        // Gold has half a unit of slack: 999.6 of 1000 is at the cap.
        const bool lleno[kNumTopes] = {f.tope > 0 && f.oro >= f.tope - 0.5,
                                       f.topeMinerales > 0 && f.mineralMayor >= f.topeMinerales,
                                       f.topePlantas > 0 && f.plantaMayor >= f.topePlantas,
                                       f.topeMadera > 0 && f.madera >= f.topeMadera};
        for (int i = 0; i < kNumTopes; ++i) enTope_[static_cast<size_t>(i)] += lleno[i] ? 1 : 0;
    }

    const double ingreso = f.Ingresos();
    // On the first row ingresoPrevio_ is −1, so that minute never counts as one without income.
    const bool sinIngreso = ingresoPrevio_ >= 0 && ingreso <= ingresoPrevio_;
    if (f.abierto && sinIngreso && f.asequibles == 0 && f.quedan > 0) {
        if (callejon_.minutos == 0) callejon_.desde = f.minuto;
        ++callejon_.minutos;
        // A dead end enters the list at its 30th minute, and later minutes lengthen that last
        // entry: 45 minutes make one entry of 45, 29 minutes make none.
        if (callejon_.minutos == kMinutosCallejon) callejones_.push_back(callejon_);
        if (callejon_.minutos > kMinutosCallejon) callejones_.back().minutos = callejon_.minutos;
    } else if (f.abierto || !sinIngreso) {
        // A closed minute without income neither ends nor extends a dead end: nobody plays then.
        callejon_ = {};
    }
    // Updated on closed minutes too, so gold earned while closed is not credited to the next open
    // minute.
    ingresoPrevio_ = ingreso;

    ingresoMinuto_.push_back(ingreso);
    // front() is the total at the previous sample, or at the first row: with 100 there and 340
    // now, the hour brought 240. The list then restarts from the current total.
    if (f.minuto % 60 == 0) {
        Muestra m;
        m.dia = dia;
        m.oro = f.oro;
        m.ingresoHora = ingreso - ingresoMinuto_.front();
        m.estrellas = f.estrellas;
        m.completado = f.maxNivel > 0 ? 100.0 * f.nivel / f.maxNivel : 0;
        m.tope = f.tope;
        m.espera = static_cast<double>(espera_.minutos) / 60.0;
        m.gemas = f.gemas, m.madera = f.madera, m.minerales = f.minerales, m.plantas = f.plantas;
        m.mineralMayor = f.mineralMayor, m.plantaMayor = f.plantaMayor;
        m.topeMinerales = f.topeMinerales, m.topePlantas = f.topePlantas, m.topeMadera = f.topeMadera;
        horas_.push_back(m);
        ingresoMinuto_.assign(1, ingreso);
    }
}

Tramo Resumidor::EsperaMasLarga() const { return esperaMax_; }

int IndiceMoneda(const std::string& m) {
    for (int i = 0; i < kNumMonedas; ++i)
        if (m == kMonedas[i]) return i;
    // The last slot, "none", also takes empty names, so the result is always a valid index into
    // gates_.
    return kNumMonedas - 1;
}

void Resumidor::FinSesion(bool algo) {
    // filas_ serves as the session's length, so its minutes must have gone through Anadir before
    // this call.
    if (sesiones_++ == 0) finPrimera_ = filas_;
    if (completo_ < 0) ++antesDeCompleto_, sinNada_ += algo ? 0 : 1;  // a full hotel has nothing left to do
}

void Resumidor::Comprado(const Compra& c) {
    compras_.push_back(c);
    ++gates_[static_cast<size_t>(IndiceMoneda(c.moneda))];
    // A step bought was affordable, however briefly: a purchase within the minute it became
    // affordable leaves no row with an affordable step, and must not run two waits into one.
    if (c.delHotel) {
        if (espera_.minutos >= 60) largas_.push_back(espera_);
        espera_ = {};
    }
}

std::vector<Tramo> Resumidor::EsperasLargas(size_t cuantas) const {
    std::vector<Tramo> v = largas_;
    if (espera_.minutos >= 60) v.push_back(espera_);  // the run ended while waiting
    // Waits of equal length stay in the order they were stored.
    std::stable_sort(v.begin(), v.end(), [](const Tramo& a, const Tramo& b) { return a.minutos > b.minutos; });
    if (v.size() > cuantas) v.resize(cuantas);
    return v;
}

void Resumidor::EscribirCifras(std::ostream& out) const {
    // Days not reached are written as -1.00 rather than left out, so the set of keys is the same
    // for each run.
    for (int k = 2; k <= 5; ++k) out << "stars" << k << ' ' << Num(DiasEstrella(k)) << '\n';
    out << "full " << Num(completo_) << '\n';
    for (int i = 0; i < kNumTopes; ++i) out << kTopes[i] << "_at_cap_percent " << Num(PorcentajeTope(i)) << '\n';
    out << "steps " << compras_.size() << '\n';
    for (int i = 0; i < kNumMonedas; ++i)
        out << "gated_" << kMonedas[i] << "_percent "
            << Num(compras_.empty() ? 0 : 100.0 * gates_[static_cast<size_t>(i)] / static_cast<double>(compras_.size())) << '\n';
    out << "longest_wait_hours " << Num(static_cast<double>(esperaMax_.minutos) / 60.0) << '\n';
    out << "first_session_minutes " << finPrimera_ << '\n';
    // Compared in minutes: 2 stars at day 0.02 is minute 28.8, inside a first session of 30
    // minutes but not one of 25.
    out << "stars2_in_first_session "
        << (DiasEstrella(2) >= 0 && finPrimera_ >= 0 && DiasEstrella(2) * 1440.0 <= static_cast<double>(finPrimera_) ? 1 : 0) << '\n';
    out << "sessions " << sesiones_ << '\n';
    out << "sessions_before_full " << antesDeCompleto_ << '\n';
    out << "sessions_with_nothing " << sinNada_ << '\n';
    out << "dead_ends " << callejones_.size() << '\n';
}

void Resumidor::EscribirHoras(std::ostream& out) const {
    // The names must match the order of the fields below. The hourly income in Muestra is not
    // among them.
    out << "day,stars,completion,gold,gold_cap,gems,wood,wood_cap,minerals,mineral_top,mineral_cap,plants,plant_top,plant_cap,wait_hours\n";
    for (const Muestra& m : horas_)
        out << Num(m.dia) << ',' << Num(m.estrellas) << ',' << Num(m.completado) << ',' << Num(m.oro) << ','
            << Num(m.tope) << ',' << m.gemas << ',' << m.madera << ',' << m.topeMadera << ',' << m.minerales << ','
            << m.mineralMayor << ',' << m.topeMinerales << ',' << m.plantas << ',' << m.plantaMayor << ',' << m.topePlantas << ','
            << Num(m.espera) << '\n';
}

std::vector<Tramo> Resumidor::Callejones() const { return callejones_; }

void Resumidor::Escribir(std::ostream& out) const {
    out << "game time played: " << Dias(static_cast<double>(filas_)) << " (" << filas_ << " minutes)\n";
    for (int k = 2; k <= 5; ++k) {
        out << "days to " << k << " stars: ";
        if (DiasEstrella(k) < 0) out << "not reached\n";
        else out << Num(DiasEstrella(k)) << "\n";
    }
    if (finPrimera_ >= 0)
        out << "the first session: " << finPrimera_ << " min, 2 stars "
            << (DiasEstrella(2) >= 0 && DiasEstrella(2) * 1440.0 <= static_cast<double>(finPrimera_) ? "within it" : "not within it") << "\n";
    out << "days to the full hotel: " << (completo_ < 0 ? std::string("not reached") : Num(completo_)) << "\n";
    out << "upgrade steps bought: " << compras_.size() << "\n";
    const Tramo w = EsperaMasLarga();
    out << "longest wait for the next affordable step: ";
    if (w.minutos == 0) out << "none\n";
    else
        out << Num(static_cast<double>(w.minutos) / 60.0) << " h, from day " << Num(static_cast<double>(w.desde) / 1440.0)
            << (w.por.empty() ? "" : ", at its end waiting for " + w.por) << "\n";
    const std::vector<Tramo> largas = EsperasLargas(5);
    if (!largas.empty()) out << "the longest waits, and what the next step lacked:\n";
    for (const Tramo& t : largas)
        out << "  " << Num(static_cast<double>(t.minutos) / 60.0) << " h from day " << Num(static_cast<double>(t.desde) / 1440.0)
            << ": " << (t.moneda.empty() ? "?" : t.moneda) << (t.por.empty() ? "" : " (" + t.por + ")") << "\n";
    out << "what gated the steps bought:";
    for (int i = 0; i < kNumMonedas; ++i)
        if (gates_[static_cast<size_t>(i)] > 0) out << ' ' << kMonedas[i] << ' ' << gates_[static_cast<size_t>(i)];
    out << "\n";
    // While the hotel is not full, antesCompleto_ has counted every row, hence "played".
    out << "at its cap, % of the minutes " << (completo_ < 0 ? "played" : "before the full hotel") << ":";
    for (int i = 0; i < kNumTopes; ++i) out << (i ? ", " : " ") << kTopes[i] << ' ' << Num(PorcentajeTope(i));
    out << " (minerals and plants: some kind at it)\n";
    out << "sessions before the full hotel without a purchase, a harvest or a trip that paid: " << sinNada_ << " of "
        << antesDeCompleto_ << "\n";
    out << "dead ends (" << kMinutosCallejon << "+ minutes of play with no income and no affordable step): ";
    if (callejones_.empty()) out << "none\n";
    for (size_t i = 0; i < callejones_.size(); ++i)
        out << (i ? ", " : "") << "day " << Num(static_cast<double>(callejones_[i].desde) / 1440.0) << " for "
            << callejones_[i].minutos << " min" << (i + 1 == callejones_.size() ? "\n" : "");
}

}  // namespace nebula::autoplay
