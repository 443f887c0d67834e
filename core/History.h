#pragma once
// The hotel's history as the saved game keeps it: one row per hour of local trusted time that was
// played or spent away, and one per day for the days older than the hourly window. A row holds what
// happened in its span (sums) and the state at its end (last values); its columns are numbers only,
// named once here for the store's table, the CSV, the exported document and the driver.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nebula {

enum class Col : int {
    // sums over the span
    Jugado,           // seconds played
    Fuera,            // seconds away
    OroHabitaciones,  // gold paid by guests, by service
    OroRestaurante,
    OroSpa,
    OroMaquina,       // the lobby's vending machine
    OroAusencia,      // the welcome-back gold for the time away
    OroAnuncios,      // adverts: the welcome-back gold's double and the advert gift
    OroRegalos,       // gifts: daily gift, achievements
    OroOtro,          // gems exchanged, development calls
    GemasGanadas,
    GemasGastadas,
    Huespedes,        // guest payments (one per service a guest paid for)
    Mejoras,          // upgrade levels bought
    Viajes,           // planet trips
    Minerales,        // minerals and seeds the trips brought
    Semillas,
    Logros,           // achievements claimed
    Estancia,         // the length of a stay away, in the row of the hour it ended (a day keeps its longest)
    // the state at the span's end
    Oro,
    TopeOro,
    Estrellas,
    Nivel,
    NivelMax,
};
inline constexpr int kColumnas = 24;
inline constexpr int kPrimeraDeEstado = static_cast<int>(Col::Oro);

// Column names: SQL columns, CSV header, the exported document's fields and the driver's members.
inline constexpr std::array<std::string_view, kColumnas> kNombresColumna = {
    "played_s",      "away_s",       "gold_rooms", "gold_restaurant", "gold_spa",  "gold_vending",
    "gold_offline",  "gold_adverts", "gold_gifts", "gold_other",      "gems_earned", "gems_spent",
    "guests",        "upgrades",     "trips",      "trip_minerals",   "trip_seeds", "achievements", "away_stay",
    "gold",          "gold_cap",     "stars",      "level",           "max_level"};

std::optional<Col> ColumnaPorNombre(std::string_view name);

struct HistoryRow;
// The rows as CSV: "start,hours" and the column names, then one line per row (the start as
// "YYYY-MM-DD HH:MM:SS" local time).
std::string HistoryCsv(const std::vector<HistoryRow>& rows);

struct HistoryRow {
    int64_t hour = 0;   // the span's start: hours since 1970-01-01 00:00 of local trusted time
    int32_t hours = 1;  // 1 for an hour, 24 for a day
    std::array<double, kColumnas> v{};

    double& operator[](Col c) { return v[static_cast<size_t>(c)]; }
    double operator[](Col c) const { return v[static_cast<size_t>(c)]; }
    bool operator==(const HistoryRow&) const = default;
};

// What a frame changes in the history: rows put (a row replaces the one with the same start and
// span) and rows taken out (by start and span).
struct HistoryWrite {
    std::vector<HistoryRow> put;
    std::vector<std::pair<int64_t, int32_t>> remove;
    bool empty() const { return put.empty() && remove.empty(); }
};

}  // namespace nebula
