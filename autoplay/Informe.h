#pragma once
// The economy report's figures: one row of the hotel's state per game minute, and what the summary
// and the plots make of the rows as they come (so a run of weeks keeps no more than an hourly series).
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace nebula::autoplay {

// Where gold came from, cumulative over the run: the guests' services, the welcome-back screen, and
// the gifts taken for adverts.
enum Fuente { kPagoHabitacion, kPagoRestaurante, kPagoSpa, kPagoMaquina, kPagoAusencia, kPagoRegalo, kFuentes };

struct Fila {
    int64_t minuto = 0;    // game minutes since the run began
    bool abierto = false;  // the game was running (closed minutes are filled in on return)
    double oro = 0;
    int gemas = 0, madera = 0, minerales = 0, stock = 0;  // minerals of every kind; furniture not in rooms
    double estrellas = 0;
    int nivel = 0, maxNivel = 0;  // NivelActual and NumeroMaxMejoras
    long huespedes = 0;           // guests served (left the hotel) since the run began
    std::array<double, kFuentes> pagos{};
    double barato = -1;  // gold of the cheapest step gold alone buys; −1 when none is left
    int asequibles = 0;  // steps affordable now
    int quedan = 0;      // steps on offer, affordable or not
    std::string cerca;   // not in the CSV: the step on offer nearest to being bought, and what it lacks
    std::string moneda;  // not in the CSV: what that step lacks ("gold", "minerals", "plants", "requirement")
    double tope = 0;     // the most gold the player can hold now
    int plantas = 0;     // not in the CSV: plants of every kind in stock
    // Not in the CSV: the fullest mineral and plant kind, and the warehouse's caps (per kind; wood).
    int mineralMayor = 0, plantaMayor = 0, topeMinerales = 0, topePlantas = 0, topeMadera = 0;

    double Ingresos() const;  // every payment so far
};

// The CSV's header and one row in it.
void CabeceraCsv(std::ostream& out);
void FilaCsv(std::ostream& out, const Fila& f);

// A step bought: a payment of the hotel, a chest started in the furniture machine, or a piece bought
// in the shop (both move the hotel on: better furniture earns more a stay). `moneda` is what the step
// itself lacked the last time it was on offer and could not be bought ("gold", "minerals", "plants",
// "requirement", "wood", "gems"), or "none" when it was bought as soon as it was seen.
struct Compra {
    int64_t minuto = 0;
    std::string nombre;
    double oro = 0;
    std::string moneda = "none";
    bool delHotel = false;  // one of the hotel's own steps: it ends the wait for an affordable step
};

// A stretch of minutes: its first minute and its length, and what the player waited for then and
// the currency that step lacked.
struct Tramo {
    int64_t desde = 0, minutos = 0;
    std::string por, moneda;
};

struct Muestra {  // one per game hour
    double dia = 0, oro = 0, ingresoHora = 0, estrellas = 0, completado = 0;  // completion in percent
    double tope = 0, espera = 0;  // the gold cap; hours of the wait going on (0: a step is affordable)
    int gemas = 0, madera = 0, minerales = 0, plantas = 0;
    int mineralMayor = 0, plantaMayor = 0, topeMinerales = 0, topePlantas = 0, topeMadera = 0;
};

// The currencies with a cap: gold (the office's) and the warehouse's minerals and plants (each kind)
// and wood.
inline constexpr const char* kTopes[] = {"gold", "minerals", "plants", "wood"};
inline constexpr int kNumTopes = 4;

// What gated the steps bought: what each step lacked the last time it was on offer unbought, or
// "none" when it was bought as soon as it was offered.
inline constexpr const char* kMonedas[] = {"gold", "minerals", "plants", "wood", "gems", "requirement", "none"};
inline constexpr int kNumMonedas = 7;
int IndiceMoneda(const std::string& m);  // into kMonedas; "none" for an unknown name

class Resumidor {
public:
    // A dead end: this many minutes of open play with no payment and no affordable step, while some
    // step is left to buy.
    static constexpr int64_t kMinutosCallejon = 30;

    void Anadir(const Fila& f);
    void Comprado(const Compra& c);
    // A session ended; `algo`: it had something worth doing (a purchase, a harvest, a trip that paid).
    // Only sessions before the full hotel count for that.
    void FinSesion(bool algo);

    // Days to reach k stars (k = 1 … 5), −1 when not reached.
    double DiasEstrella(int k) const { return estrella_[static_cast<size_t>(k - 1)]; }
    double DiasCompleto() const { return completo_; }
    // The longest stretch in which no step was affordable though some were on offer.
    Tramo EsperaMasLarga() const;
    std::vector<Tramo> Callejones() const;
    const std::vector<Muestra>& PorHora() const { return horas_; }
    const std::vector<Compra>& Compras() const { return compras_; }
    // The waits of an hour or more, longest first.
    std::vector<Tramo> EsperasLargas(size_t cuantas) const;
    // Steps bought that each currency gated (by kMonedas).
    const std::array<int, kNumMonedas>& Gates() const { return gates_; }
    // Percent of the minutes before the full hotel (or of the run) with a currency of kTopes at its
    // cap (for minerals and plants: some kind at it).
    double PorcentajeTope(int cual) const {
        return antesCompleto_ ? 100.0 * enTope_[static_cast<size_t>(cual)] / static_cast<double>(antesCompleto_) : 0;
    }
    int Sesiones() const { return sesiones_; }
    int64_t FinPrimeraSesion() const { return finPrimera_; }  // game minute the first session ended, −1 before
    int SesionesSinNada() const { return sinNada_; }
    // The figures the sweep (tools/balance) gathers, one "key value" per line.
    void EscribirCifras(std::ostream& out) const;
    // One row per game hour: the series the sweep's plots band.
    void EscribirHoras(std::ostream& out) const;
    int64_t Minutos() const { return filas_; }

    // The summary text (the book check's result is added by the caller).
    void Escribir(std::ostream& out) const;

private:
    int64_t filas_ = 0;
    std::array<double, 5> estrella_{-1, -1, -1, -1, -1};
    double completo_ = -1;
    Tramo espera_, esperaMax_;
    Tramo callejon_;
    std::vector<Tramo> callejones_;
    double ingresoPrevio_ = -1;
    std::vector<double> ingresoMinuto_;  // the last hour's running totals
    std::vector<Muestra> horas_;
    std::vector<Compra> compras_;
    std::vector<Tramo> largas_;  // finished waits of an hour or more
    std::array<int, kNumMonedas> gates_{};
    std::array<int64_t, kNumTopes> enTope_{};
    int64_t antesCompleto_ = 0;
    int sesiones_ = 0, antesDeCompleto_ = 0, sinNada_ = 0;  // sessions: all, before the full hotel, and of those with nothing done
    int64_t finPrimera_ = -1;
};

std::string Dias(double minutos);  // "2.35 d"

}  // namespace nebula::autoplay
