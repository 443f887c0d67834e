/*
 * Plays one unattended game with the given options and turns its outcome into a report.
 * RunAutoplay prepares the options and the folder, lets a Jugador play to the end, then hands its
 * Resultado and hourly summary to EscribirInforme, and last maps the outcome to an exit status.
 * EscribirInforme prints the text summary in every case and writes files only when a folder was
 * given. The figures.txt and hourly.csv it leaves there are the input of the sweep in Balance.cpp,
 * so their keys and columns are shared with that code.
 */
#include "autoplay/Autoplay.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "autoplay/Grafica.h"
#include "core/History.h"
#include "platform/Log.h"

namespace nebula::autoplay {

void EscribirInforme(const std::string& dir, const OpcionesJuego& o, const Resumidor& r, const Resultado& res) {
    // The summary is built in memory first because the same text goes to standard output and to
    // summary.txt.
    std::ostringstream s;
    s << "strategy: " << o.estrategia << ", seed " << o.seed << ", " << o.dias << " game days, " << res.sesiones
      << " sessions\n";
    r.Escribir(s);
    s << "book check: ";
    if (res.fallosLibro.empty()) s << "balanced (every place back, every payment counted)\n";
    else {
        s << res.fallosLibro.size() << " fault(s)\n";
        for (const std::string& f : res.fallosLibro) s << "  - " << f << "\n";
    }
    if (res.atascos.empty()) s << "stuck: none\n";
    else s << "stuck: " << res.atascos.size() << " (listed above)\n";
    if (!res.cargo) s << "a launch did not reach the game scene\n";
    s << "planet trips played: " << res.viajes << ", adverts watched: " << res.anuncios
      << ", pieces bought in the shop: " << res.compradosTienda << ", achievements claimed: " << res.logrosReclamados
      << " of " << res.logros << "\n";
    s << "the guide's lessons done: " << res.lecciones.size() << " of " << res.lecciones.size() + res.leccionesPendientes.size();
    // The separator depends on the index: with A and B pending this prints " (not yet: A, B)", and
    // with none pending the loop adds nothing, so no empty brackets appear.
    for (size_t i = 0; i < res.leccionesPendientes.size(); ++i)
        s << (i ? ", " : " (not yet: ") << res.leccionesPendientes[i] << (i + 1 == res.leccionesPendientes.size() ? ")" : "");
    s << "; in the first session: " << res.leccionesPrimeraSesion << "\n";
    for (const std::string& n : res.notas) s << "note: " << n << "\n";
    // The statistics panel's totals, read from the same history the report folder gets as history.csv.
    if (!res.totales.empty()) {
        s << "totals from the hotel's history (as the statistics panel shows them):\n";
        for (const auto& [nombre, valor] : res.totales) {
            char b[48];
            std::snprintf(b, sizeof b, "%.2f", valor);
            s << "  " << nombre << ": " << b << "\n";
        }
    }
    s << "steps on offer at the end: " << res.enOferta.size() << "\n";
    for (const std::string& p : res.enOferta) s << "  " << p << "\n";
    std::cout << s.str();
    // An empty folder name means a console-only run; everything below writes files.
    if (dir.empty()) return;
    std::ofstream(dir + "/summary.txt") << s.str();
    {
        // One "key value" pair per line. LeerCifras reads them back with >>, so a key must stay a
        // single word, and a renamed key must also change in Objetivos. The enclosing block closes
        // both files before the plots are made.
        std::ofstream cifras(dir + "/figures.txt");
        r.EscribirCifras(cifras);
        cifras << "lessons_done " << res.lecciones.size() << "\n";
        cifras << "lessons_first_session " << res.leccionesPrimeraSesion << "\n";
        cifras << "lessons_total " << res.lecciones.size() + res.leccionesPendientes.size() << "\n";
        cifras << "stuck " << res.atascos.size() << "\n";
        cifras << "books_balanced " << (res.fallosLibro.empty() ? 1 : 0) << "\n";
        std::ofstream horas(dir + "/hourly.csv");
        r.EscribirHoras(horas);
    }
    std::ofstream(dir + "/history.csv") << HistoryCsv(res.historia);

    const auto& h = r.PorHora();
    Serie oro{"gold", {}, {}, 0xd4a017, false, {}, {}}, ingreso{"income per hour", {}, {}, 0x2e8b57, false, {}, {}};
    Serie estrellas{"stars", {}, {}, 0xe07b00, false, {}, {}}, completado{"completion", {}, {}, 0x1f77b4, false, {}, {}};
    for (const Muestra& m : h) {
        oro.x.push_back(m.dia), oro.y.push_back(m.oro);
        ingreso.x.push_back(m.dia), ingreso.y.push_back(m.ingresoHora);
        estrellas.x.push_back(m.dia), estrellas.y.push_back(m.estrellas);
        completado.x.push_back(m.dia), completado.y.push_back(m.completado);
    }
    const std::string cual = " (" + o.estrategia + ")";
    // The &= does not short-circuit, so a plot that fails does not keep the later ones from being
    // tried.
    bool ok = EscribirGrafica({"Gold" + cual, "game day", "gold", {oro}}, dir, "gold");
    ok &= EscribirGrafica({"Income per hour" + cual, "game day", "gold per hour", {ingreso}}, dir, "income");
    ok &= EscribirGrafica({"Stars" + cual, "game day", "stars", {estrellas}}, dir, "stars");
    ok &= EscribirGrafica({"Completion" + cual, "game day", "percent of upgrade levels", {completado}}, dir, "completion");
    Serie pasos{"hours since the step before", {}, {}, 0x8e44ad, true, {}, {}};
    // Minutes of the previous purchase. It starts at 0, so the first step is measured from minute
    // 0: purchases at minutes 90 and 210 plot as 1.5 and 2 hours.
    int64_t antes = 0;
    for (size_t i = 0; i < r.Compras().size(); ++i) {
        const Compra& c = r.Compras()[i];
        pasos.x.push_back(static_cast<double>(i + 1));
        pasos.y.push_back(static_cast<double>(c.minuto - antes) / 60.0);
        antes = c.minuto;
    }
    ok &= EscribirGrafica({"Time per upgrade step" + cual, "step", "hours", {pasos}}, dir, "steps");
    if (!ok) std::cerr << "nebula-inn: could not write every plot in " << dir << "\n";
}

int RunAutoplay(const OpcionesJuego& opciones) {
    // Works on a copy because the options come in const and the progress bar may have to be
    // switched off: it stays on only when standard error is a terminal.
    OpcionesJuego o = opciones;
    o.barra = o.barra && isatty(STDERR_FILENO);
    Log::SetEcho(false);
    try {
        // Created before the game is played, so a folder that cannot be made throws here and ends
        // the run at once rather than after all its days.
        if (!o.informe.empty()) std::filesystem::create_directories(o.informe);
        Jugador j(o);
        const Resultado res = j.Jugar();
        EscribirInforme(o.informe, o, j.resumen(), res);
        // The report is already written at this point, so a run that ends with status 1 still
        // leaves its files to look at. A failed plot does not change the status.
        return res.Bien() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "nebula-inn: autoplay: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace nebula::autoplay
