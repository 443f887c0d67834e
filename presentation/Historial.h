#pragma once
// The hotel's history: one row per hour of trusted time played or away, kept in the saved game
// beside its keys (core/History.h). It reads what the owners already count — the wallet's gains by
// source and what was spent, the hotel's levels bought, the trips started — and never re-derives a
// payment. The current hour's row is written in the frame in which something in it changed (and
// once a minute for the time played), so it reaches the save with the gold it explains. Hourly rows
// older than 60 days are folded into one row per day.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/History.h"
#include "core/Singleton.h"

namespace nebula {

class Historial final : public Singleton<Historial> {
    NEBULA_COMPONENT(Historial)
public:
    static constexpr int kDiasPorHoras = 60;       // hourly rows kept this many days, then daily
    static constexpr double kMinutosIngreso = 5;   // the HUD's income: gold per minute over these minutes played
    static constexpr double kSegundosEscritura = 60;  // time played is written at least this often

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

    // The hours away, from the last quit to this start; recorded with the welcome-back gold.
    void RegistrarAusencia();

    // Every row, by start (daily rows first, as they are the older ones).
    const std::vector<HistoryRow>& Filas() const { return filas_; }
    // The sum of a column over every row (a state column: its last value).
    double Total(Col c) const;
    // Records: the best hour's and the best day's income, the longest stay away in seconds.
    double MejorHora() const;
    double MejorDia() const;
    double MayorAusencia() const;
    // Gold per minute over the last minutes played (guests, adverts and gifts; not the welcome-back gold).
    double OroPorMinuto() const;

    // The rows as CSV: a header, then one line per row.
    std::string Csv() const;

    void Reflect(Reflector& r) override;

    // Hours since 1970 of local trusted time (the device's clock when there is none yet).
    static int64_t HoraDe(DateTime t) { return t.ToUnixSeconds() / 3600 - (t.ToUnixSeconds() % 3600 < 0 ? 1 : 0); }

private:
    int64_t HoraActual() const;
    HistoryRow& Fila(int64_t hora);
    void Tomar(int64_t hora);  // what the owners counted since the last look, into that hour
    void Estado(HistoryRow& fila) const;
    void Escribir(bool todo);
    void Podar();

    std::vector<HistoryRow> filas_;
    std::map<int64_t, size_t> porHora_;  // hourly rows by start: their index in filas_
    std::vector<size_t> sucias_;         // rows to write at the end of the frame
    // The owners' counts at the last look.
    std::array<double, kColumnas> visto_{};
    std::array<double, kColumnas> sesion_{};  // what this load added
    long viajesAlEmpezar_ = 0;
    bool ausenciaHecha_ = false;
    DateTime desde_, hasta_;  // the stay away before this start (empty when none)
    double sinEscribir_ = 0;
    // Gold earned in play over the last minutes: (game time, gold), newest last.
    std::vector<std::pair<double, double>> ingresos_;
    double jugado_ = 0;
    std::vector<double> ultima_;  // the last row, for the driver
};

}  // namespace nebula
