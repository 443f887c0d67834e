/*
 * Gathers the report folders of many autoplays into one Markdown table and a set of banded plots.
 * RunBalanceReport loads each folder into a Corrida, groups the runs by strategy, and walks the
 * list from Objetivos, reducing each figure over the seeds with Repartir and printing it with
 * Celda. The plots take the hourly rows instead, which Banda reduces the same way, hour by hour. A
 * value below 0 stands for "not reached" in day counts, and that convention runs from Repartir
 * through Celda to the marks.
 */
#include "autoplay/Balance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include "autoplay/Estrategia.h"
#include "autoplay/Grafica.h"
#include "autoplay/Informe.h"

namespace nebula::autoplay {
namespace {

namespace fs = std::filesystem;

// One run's hourly rows (hourly.csv): the columns by name.
struct Horas {
    std::vector<std::string> columnas;
    // Every row holds as many values as there are columns; LeerHoras drops the others, so an index
    // from Columna is valid in any row.
    std::vector<std::vector<double>> filas;
    int Columna(const std::string& n) const {
        for (size_t i = 0; i < columnas.size(); ++i)
            if (columnas[i] == n) return static_cast<int>(i);
        // Callers must test for -1 before using the result as an index.
        return -1;
    }
};

Horas LeerHoras(const std::string& fichero) {
    Horas h;
    std::ifstream in(fichero);
    std::string linea;
    // A missing or empty file gives an Horas without columns or rows, which the callers treat as a
    // run with nothing to plot.
    if (!std::getline(in, linea)) return h;
    std::stringstream cab(linea);
    for (std::string c; std::getline(cab, c, ',');) h.columnas.push_back(c);
    while (std::getline(in, linea)) {
        std::vector<double> f;
        std::stringstream ss(linea);
        // Text that is not a number becomes 0. getline yields no field after a final comma, so
        // "1,2," counts as two values and is dropped under a three-column header.
        for (std::string c; std::getline(ss, c, ',');) f.push_back(std::atof(c.c_str()));
        if (f.size() == h.columnas.size()) h.filas.push_back(std::move(f));
    }
    return h;
}

struct Corrida {
    std::string estrategia;
    int semilla = 0;
    Cifras cifras;
    Horas horas;
};

std::string Num(double v, int decimales) {
    char b[32];
    // snprintf cuts the text to 31 characters, so a very large number is shortened instead of
    // overrunning the buffer.
    std::snprintf(b, sizeof b, "%.*f", decimales, v);
    return b;
}

// "median (min–max)", with "not reached" where a day count never came.
std::string Celda(const Reparto& r, int decimales) {
    auto uno = [&](double v) { return v < 0 ? std::string("n/r") : Num(v, decimales); };
    // For values 1, 2.5 and one seed that never got there, with two decimals, this reads "2.50
    // (1.00–n/r), reached in 2 of 3".
    std::string s = uno(r.mediana) + " (" + uno(r.minimo) + "–" + uno(r.maximo) + ")";
    if (r.alcanzados < r.total) s += ", reached in " + std::to_string(r.alcanzados) + " of " + std::to_string(r.total);
    return s;
}

// A target of the economy: the figure's key, how it reads, and the test its median must pass.
struct Objetivo {
    // `figura` is the row's label, `clave` the key looked up in figures.txt, and `meta` only the
    // printed wording of the target. The test itself is `cumple`, so the two must be changed
    // together.
    std::string figura, clave, meta;
    bool dias = false;  // a day count: below 0 is "not reached"
    std::function<bool(double)> cumple;  // null: shown for reference only
    int decimales = 2;
};

std::vector<Objetivo> Objetivos() {
    // The range is half-open: entre(1, 3) accepts 1.0 and 2.99 but not 3.0, since a count of 3.0
    // days already falls in the fourth day. The bounds are captured by value because the returned
    // test outlives this call.
    auto entre = [](double lo, double hi) { return [lo, hi](double v) { return v >= lo && v < hi; }; };
    std::vector<Objetivo> o = {
        {"2 stars within the first session (1 = yes)", "stars2_in_first_session", "1 for every seed", false,
         [](double v) { return v >= 1; }, 0},
        {"the guide's lessons done in the first session", "lessons_first_session", "all of them", false, nullptr, 0},
        {"days to 2 stars", "stars2", "", true, nullptr},
        {"days to 3 stars", "stars3", "day 2–3 (1 ≤ d < 3)", true, entre(1, 3)},
        {"days to 4 stars", "stars4", "day 8–14 (7 ≤ d < 14)", true, entre(7, 14)},
        {"days to 5 stars", "stars5", "day 35–50 (34 ≤ d < 50)", true, entre(34, 50)},
        {"days to the full hotel", "full", "day 35–50 (34 ≤ d < 50)", true, entre(34, 50)},
    };
    for (const char* m : kTopes)
        o.push_back({std::string("% of the time ") + m + " at its cap before the full hotel" +
                         (std::string(m) == "minerals" || std::string(m) == "plants" ? " (some kind)" : ""),
                     std::string(m) + "_at_cap_percent", "≤ 10", false, [](double v) { return v <= 10; }, 1});
    for (const char* m : {"gold", "minerals", "plants", "wood", "gems"})
        o.push_back({std::string("% of steps bought that ") + m + " gated", std::string("gated_") + m + "_percent", "≥ 10",
                     false, [](double v) { return v >= 10; }, 1});
    o.push_back({"% of steps bought that a requirement gated", "gated_requirement_percent", "", false, nullptr, 1});
    o.push_back({"% of steps bought with no wait before them", "gated_none_percent", "", false, nullptr, 1});
    o.push_back({"longest calendar wait for the next affordable step (h)", "longest_wait_hours", "≤ 18", false,
                 [](double v) { return v <= 18; }, 1});
    o.push_back({"sessions before the full hotel without something worth doing", "sessions_with_nothing", "0", false,
                 [](double v) { return v <= 0; }, 0});
    o.push_back({"sessions played before the full hotel", "sessions_before_full", "", false, nullptr, 0});
    o.push_back({"sessions played", "sessions", "", false, nullptr, 0});
    o.push_back({"dead ends", "dead_ends", "0", false, [](double v) { return v <= 0; }, 0});
    o.push_back({"stuck guests, robots or ships", "stuck", "0", false, [](double v) { return v <= 0; }, 0});
    return o;
}

constexpr uint32_t kColores[] = {0xd62728, 0x1f77b4, 0x2ca02c, 0x9467bd, 0xff7f0e};

// The median series of one column over a strategy's runs, banded from the lowest to the highest run.
Serie Banda(const std::vector<const Corrida*>& runs, const std::string& columna, const std::string& nombre, uint32_t color) {
    // Rows are matched by position, not by their day, so row i of each run must stand for the same
    // hour.
    Serie s{nombre, {}, {}, color, false, {}, {}};
    size_t n = 0;
    // The longest run sets the length. With runs of 48 and 24 rows, the last 24 points come from
    // the first run alone and the band narrows to its line.
    for (const Corrida* c : runs) n = std::max(n, c->horas.filas.size());
    for (size_t i = 0; i < n; ++i) {
        std::vector<double> v;
        double dia = 0;
        for (const Corrida* c : runs) {
            const int k = c->horas.Columna(columna), kd = c->horas.Columna("day");
            // A run without this column, or already over by row i, is left out of the point
            // instead of counting as 0.
            if (k < 0 || i >= c->horas.filas.size()) continue;
            v.push_back(c->horas.filas[i][static_cast<size_t>(k)]);
            if (kd >= 0) dia = c->horas.filas[i][static_cast<size_t>(kd)];
        }
        if (v.empty()) continue;
        // Passing false keeps negative values as plain numbers, since an hourly figure has no "not
        // reached".
        const Reparto r = Repartir(v, false);
        s.x.push_back(dia), s.y.push_back(r.mediana), s.bajo.push_back(r.minimo), s.alto.push_back(r.maximo);
    }
    return s;
}

}  // namespace

Cifras LeerCifras(const std::string& fichero) {
    // Reading stops at the first pair that does not parse, keeping those before it. A repeated key
    // keeps its last value, and a file that cannot be opened gives an empty map.
    Cifras c;
    std::ifstream in(fichero);
    std::string clave;
    double valor = 0;
    while (in >> clave >> valor) c[clave] = valor;
    return c;
}

// Takes the vector by value because it rewrites and sorts it. An empty one returns the defaults:
// all three figures -1 and both counts 0.
Reparto Repartir(std::vector<double> v, bool menosEsNoAlcanzado) {
    Reparto r;
    r.total = static_cast<int>(v.size());
    if (v.empty()) return r;
    // Stands in for "not reached" while sorting, so those runs land above every real count;
    // `fuera` turns it back into -1 on the way out.
    constexpr double kNunca = 1e300;
    for (double& x : v)
        if (menosEsNoAlcanzado && x < 0) x = kNunca;
        else ++r.alcanzados;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] >= kNunca || v[n / 2] >= kNunca ? kNunca : (v[n / 2 - 1] + v[n / 2]) / 2);
    auto fuera = [&](double x) { return x >= kNunca ? -1.0 : x; };
    r.mediana = fuera(m), r.minimo = fuera(v.front()), r.maximo = fuera(v.back());
    return r;
}

int RunBalanceReport(const std::string& dir) {
    std::vector<Corrida> corridas;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
        // Other entries in the folder, such as the plots and report.md of an earlier sweep, are
        // skipped here.
        if (!e.is_directory() || !fs::exists(e.path() / "figures.txt")) continue;
        const std::string nombre = e.path().filename().string();
        // The last hyphen is the one that splits the name, because a strategy may contain hyphens
        // itself: "rooms-first-3" gives "rooms-first" and seed 3.
        const size_t guion = nombre.rfind('-');
        if (guion == std::string::npos) continue;
        Corrida c;
        c.estrategia = nombre.substr(0, guion);
        c.semilla = std::atoi(nombre.c_str() + guion + 1);
        c.cifras = LeerCifras((e.path() / "figures.txt").string());
        c.horas = LeerHoras((e.path() / "hourly.csv").string());
        corridas.push_back(std::move(c));
    }
    if (ec || corridas.empty()) {
        std::cerr << "nebula-inn: no autoplay runs (STRATEGY-SEED folders with figures.txt) in " << dir << "\n";
        return 1;
    }
    // Directory order is unspecified, so sorting by strategy and seed makes the report come out
    // the same for the same runs.
    std::sort(corridas.begin(), corridas.end(),
              [](const Corrida& a, const Corrida& b) { return std::tie(a.estrategia, a.semilla) < std::tie(b.estrategia, b.semilla); });
    // Strategies in the order the player knows them; unknown names after them.
    std::vector<std::string> estrategias;
    for (const std::string& n : NombresEstrategias())
        for (const Corrida& c : corridas)
            if (c.estrategia == n) {
                estrategias.push_back(n);
                break;
            }
    for (const Corrida& c : corridas)
        if (std::find(estrategias.begin(), estrategias.end(), c.estrategia) == estrategias.end()) estrategias.push_back(c.estrategia);
    // Holds pointers into `corridas`, which must not grow or be reordered from here on.
    std::map<std::string, std::vector<const Corrida*>> por;
    for (const Corrida& c : corridas) por[c.estrategia].push_back(&c);

    // The length of the longest run, read from the first column of its last hourly row by
    // position, so that column has to remain the day.
    double dias = 0;
    for (const Corrida& c : corridas)
        if (!c.horas.filas.empty()) dias = std::max(dias, c.horas.filas.back()[0]);

    std::ostringstream md;
    md << "# Economy sweep\n\n";
    md << corridas.size() << " runs of about " << Num(dias, 1) << " game days:";
    for (const std::string& e : estrategias) md << " " << e << " × " << por[e].size();
    md << ". Each cell is the median over the seeds, then the lowest and highest seed; \"n/r\": not reached "
          "within the run. A mark says whether the median meets the target.\n\n";
    md << "| figure | target |";
    for (const std::string& e : estrategias) md << ' ' << e << " |";
    md << "\n|---|---|";
    for (size_t i = 0; i < estrategias.size(); ++i) md << "---|";
    md << "\n";
    for (const Objetivo& o : Objetivos()) {
        md << "| " << o.figura << " | " << (o.meta.empty() ? "—" : o.meta) << " |";
        for (const std::string& e : estrategias) {
            // Runs that lack this key are left out, so the total in "reached in 2 of 3" counts the
            // runs that recorded the figure, not all runs of the strategy. With no value at all
            // the cell is a dash.
            std::vector<double> v;
            for (const Corrida* c : por[e]) {
                const auto it = c->cifras.find(o.clave);
                if (it != c->cifras.end()) v.push_back(it->second);
            }
            if (v.empty()) {
                md << " — |";
                continue;
            }
            const Reparto r = Repartir(v, o.dias);
            std::string marca;
            // Only the median is judged; one bad seed shows in the spread but does not change the
            // mark. A day count whose median was not reached fails before its test is called, and
            // a figure without a test gets no mark.
            if (o.cumple) marca = (r.mediana >= 0 || !o.dias) && o.cumple(r.mediana) ? " ✓" : " ✗";
            md << ' ' << Celda(r, o.decimales) << marca << " |";
        }
        md << "\n";
    }
    md << "\nA step is gated by what it lacked itself the last time it was on offer and could not be bought "
          "(\"gold\" when gold alone would have bought it); one bought as soon as it was offered counts as none. "
          "Besides the hotel's own steps, a chest started in the furniture machine (wood) and a piece bought in "
          "the shop (gems) count as steps bought. Gems have no cap.\n\n";
    md << "Plots (PNG and SVG): `stars`, `completion`, `gold`, `minerals` (the fullest kind), `plants` (the fullest kind) and `wood`, each with its cap, `gems`, `waits` "
          "(hours of the wait going on each hour).\n";
    std::ofstream(dir + "/report.md") << md.str();
    std::cout << md.str();

    // `tope`: the column of the cap, drawn as grey dots for the first strategy only (its median: the
    // office's cap is the same for all, the warehouse's moves with each run's upgrades), or "".
    auto plot = [&](const std::string& columna, const std::string& titulo, const std::string& eje, const std::string& fichero,
                    const std::string& tope) {
        Grafica g{titulo, "game day", eje, {}};
        for (size_t i = 0; i < estrategias.size(); ++i) {
            // Colours repeat from the first one once there are more strategies than entries in
            // kColores.
            const uint32_t color = kColores[i % std::size(kColores)];
            g.series.push_back(Banda(por[estrategias[i]], columna, estrategias[i], color));
            if (!tope.empty() && i == 0) {
                Serie t = Banda(por[estrategias[i]], tope, "cap (" + estrategias[i] + ")", 0x808080);
                // Without its band the cap is drawn as the median alone and does not cover the
                // strategies' own bands.
                t.bajo.clear(), t.alto.clear();
                t.puntos = true;
                g.series.push_back(std::move(t));
            }
        }
        return EscribirGrafica(g, dir, fichero);
    };
    bool ok = plot("stars", "Stars: median and spread over the seeds", "stars", "stars", "");
    ok &= plot("completion", "Completion: median and spread", "percent of upgrade levels", "completion", "");
    ok &= plot("gold", "Gold against its cap (dots)", "gold", "gold", "gold_cap");
    ok &= plot("mineral_top", "The fullest mineral kind against its cap", "minerals", "minerals", "mineral_cap");
    ok &= plot("plant_top", "The fullest plant kind against its cap", "plants", "plants", "plant_cap");
    ok &= plot("wood", "Wood against its cap", "wood", "wood", "wood_cap");
    ok &= plot("gems", "Gems (no cap)", "gems", "gems", "");
    ok &= plot("wait_hours", "The wait going on for the next affordable step", "hours", "waits", "");
    // By now report.md is written and printed, so a failed plot is only reported and the status
    // stays 0.
    if (!ok) std::cerr << "nebula-inn: could not write every plot in " << dir << "\n";
    return 0;
}

}  // namespace nebula::autoplay
