/*
 * Turns the per-minute rows of a run into CSV lines and, in Resumidor, into the findings of the
 * summary. Rows must arrive in time order, one for each game minute, because waits and dead ends
 * are measured by counting rows. Anadir keeps the running state and takes an hourly sample, and
 * Escribir only prints what has been gathered.
 */
#include "autoplay/Informe.h"

#include <algorithm>
#include <cstdio>

namespace nebula::autoplay {
namespace {

// In the order of Fila's `pagos`, since FilaCsv writes those by index under these headings.
constexpr const char* kColumnasPago[kFuentes] = {"pay_room",  "pay_restaurant", "pay_spa",
                                                 "pay_lobby", "pay_offline",    "pay_advert_gifts"};

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

}  // namespace

double Fila::Ingresos() const {
    double s = 0;
    for (double p : pagos) s += p;
    return s;
}

// The columns must stay in the order in which FilaCsv writes its values; nothing checks that they
// match.
void CabeceraCsv(std::ostream& out) {
    out << "minute,day,open,gold,gems,wood,minerals,stock,stars,level,max_level,guests";
    for (const char* c : kColumnasPago) out << ',' << c;
    out << ",cheapest_step,affordable_steps,steps_on_offer\n";
}

void FilaCsv(std::ostream& out, const Fila& f) {
    char b[64];
    // Four decimals because one minute is about 0.0007 of a day: minutes 2160 and 2161 give 1.5000
    // and 1.5007, which two decimals would not tell apart.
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
    // A negative entry means not reached yet, so only the first day counts and a later drop in
    // stars changes nothing. A jump from 0.8 to 3.2 stars fills the first three entries on the
    // same day.
    for (int k = 1; k <= 5; ++k)
        if (estrella_[static_cast<size_t>(k - 1)] < 0 && f.estrellas >= k) estrella_[static_cast<size_t>(k - 1)] = dia;
    if (completo_ < 0 && f.maxNivel > 0 && f.nivel >= f.maxNivel) completo_ = dia;

    // Waiting: steps are on offer and none is affordable (short of gold, minerals, plants or a
    // requirement).
    if (f.quedan > 0 && f.asequibles == 0) {
        if (espera_.minutos == 0) espera_.desde = f.minuto;
        espera_.por = f.cerca;  // what was bought at its end: the last thing waited for
        ++espera_.minutos;
        // Copied while the wait is still running, so one that lasts to the end of the run counts
        // too. Of two equally long waits the earlier is kept.
        if (espera_.minutos > esperaMax_.minutos) esperaMax_ = espera_;
    } else {
        espera_ = {};
    }

    // The payments are running totals, so a minute had income only if the sum rose above that of
    // the minute before. While the previous sum is negative there is nothing to compare with, and
    // the minute is not taken as one without income.
    const double ingreso = f.Ingresos();
    const bool sinIngreso = ingresoPrevio_ >= 0 && ingreso <= ingresoPrevio_;
    if (f.abierto && sinIngreso && f.asequibles == 0 && f.quedan > 0) {
        if (callejon_.minutos == 0) callejon_.desde = f.minuto;
        ++callejon_.minutos;
        // Recorded once, on reaching the threshold; from then on that last entry is lengthened. As
        // only open minutes are counted, the length can be less than the time elapsed since
        // `desde`.
        if (callejon_.minutos == kMinutosCallejon) callejones_.push_back(callejon_);
        if (callejon_.minutos > kMinutosCallejon) callejones_.back().minutos = callejon_.minutos;
    } else if (f.abierto || !sinIngreso) {
        // A closed minute without income neither ends nor extends a dead end: nobody plays then.
        callejon_ = {};
    }
    ingresoPrevio_ = ingreso;

    ingresoMinuto_.push_back(ingreso);
    if (f.minuto % 60 == 0) {
        Muestra m;
        m.dia = dia;
        m.oro = f.oro;
        // The front of the list is the total at the previous hourly sample, or in the first row
        // for the first sample. Totals of 100 at minute 60 and 160 at minute 120 give 60 for that
        // hour.
        m.ingresoHora = ingreso - ingresoMinuto_.front();
        m.estrellas = f.estrellas;
        m.completado = f.maxNivel > 0 ? 100.0 * f.nivel / f.maxNivel : 0;
        horas_.push_back(m);
        // The current total stays as the starting point of the next hour.
        ingresoMinuto_.assign(1, ingreso);
    }
}

Tramo Resumidor::EsperaMasLarga() const { return esperaMax_; }

std::vector<Tramo> Resumidor::Callejones() const { return callejones_; }

void Resumidor::Escribir(std::ostream& out) const {
    out << "game time played: " << Dias(static_cast<double>(filas_)) << " (" << filas_ << " minutes)\n";
    // Starts at 2, although the day of the first star is recorded as well.
    for (int k = 2; k <= 5; ++k) {
        out << "days to " << k << " stars: ";
        if (DiasEstrella(k) < 0) out << "not reached\n";
        else out << Num(DiasEstrella(k)) << "\n";
    }
    out << "days to the full hotel: " << (completo_ < 0 ? std::string("not reached") : Num(completo_)) << "\n";
    out << "upgrade steps bought: " << compras_.size() << "\n";
    const Tramo w = EsperaMasLarga();
    out << "longest wait for the next affordable step: ";
    if (w.minutos == 0) out << "none\n";
    else
        out << Num(static_cast<double>(w.minutos) / 60.0) << " h, from day " << Num(static_cast<double>(w.desde) / 1440.0)
            << (w.por.empty() ? "" : ", at its end waiting for " + w.por) << "\n";
    out << "dead ends (" << kMinutosCallejon << "+ minutes of play with no income and no affordable step): ";
    if (callejones_.empty()) out << "none\n";
    // Separators go before every entry but the first, and the line ends after the last one; an
    // empty list was handled above.
    for (size_t i = 0; i < callejones_.size(); ++i)
        out << (i ? ", " : "") << "day " << Num(static_cast<double>(callejones_[i].desde) / 1440.0) << " for "
            << callejones_[i].minutos << " min" << (i + 1 == callejones_.size() ? "\n" : "");
}

}  // namespace nebula::autoplay
