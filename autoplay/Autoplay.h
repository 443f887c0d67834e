#pragma once
// `nebula-inn --autoplay DAYS`: a new game played headless for DAYS game days by one strategy, and
// the economy report written to a folder (state.csv, the plots as PNG and SVG, summary.txt).
// Exit status 0 when the run loaded, met no dead end and its books balanced; 1 otherwise.
#include "autoplay/Jugador.h"

namespace nebula::autoplay {

int RunAutoplay(const OpcionesJuego& o);

// Writes summary.txt and the plots for a finished run.
void EscribirInforme(const std::string& dir, const OpcionesJuego& o, const Resumidor& r, const Resultado& res);

}  // namespace nebula::autoplay
