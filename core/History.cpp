/*
 * Looks up history columns by name and writes rows as CSV, both from kNombresColumna, so header
 * and values share the Col order.
 */
#include "core/History.h"

#include "core/DateTime.h"
#include "core/Value.h"

namespace nebula {

std::optional<Col> ColumnaPorNombre(std::string_view name) {
    for (int c = 0; c < kColumnas; ++c)
        if (kNombresColumna[static_cast<size_t>(c)] == name) return static_cast<Col>(c);
    return std::nullopt;
}

std::string HistoryCsv(const std::vector<HistoryRow>& rows) {
    std::string out = "start,hours";
    for (auto n : kNombresColumna) out += "," + std::string(n);
    out += "\n";
    for (const HistoryRow& r : rows) {
        // The start is counted in hours: 25 gives 90000 seconds, which is 01:00 on 2 January 1970.
        out += DateTime::FromUnixSeconds(r.hour * 3600).ToDisplayText() + "," + std::to_string(r.hours);
        for (double v : r.v) out += "," + FormatNumber(v, false);
        out += "\n";
    }
    return out;
}

}  // namespace nebula
