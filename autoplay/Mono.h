#pragma once
// `nebula-inn --monkey HOURS`: a seeded random player. For HOURS of game time it taps, drags and
// pinches anywhere on the screen, presses visible buttons, taps buildings, lets adverts end every
// way, loses focus, moves the device clock forward and back, and quits and relaunches at random
// moments, all through the real input and UI paths. After every frame, every game minute and every
// relaunch it checks the invariants of autoplay/Invariantes.h; the first one broken ends the run
// with its seed, its step and the command that replays it. The same seed makes the same trace.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace nebula::autoplay {

struct OpcionesMono {
    double horas = 1;     // game hours played (time away while quit not counted)
    uint64_t seed = 1;
    int semillas = 1;     // runs seed, seed + 1, … one after the other
    std::string datos;    // scene data folder; empty: the built-in one
    std::string guardado = ":memory:";
    double dt = 0.25;     // seconds per frame while nothing is touched (touches and trips: 1/30 s)
    std::string traza;    // trace file ("-": standard output); with several seeds, one per seed (FILE.SEED)
};

struct Hallazgo {
    uint64_t seed = 0;
    int64_t paso = 0;        // the monkey's step (one action: a tap, a drag, a wait, a relaunch, …)
    double segundos = 0;     // game time played when it was found
    std::string invariante;  // the row of the invariant table
    std::string texto;
};

// One run of one seed; the finding that ended it, if any. Each action and each game minute's state
// go to `traza` when it is given; a run that fails is recorded to `grabacion` when it is given.
std::optional<Hallazgo> JugarMono(const OpcionesMono& o, uint64_t seed, std::ostream* traza,
                                  const std::string& grabacion = "");

// The command line that runs `seed` again, and the file a failing run's recording is written to
// (beside its trace, or monkey-SEED.nir in the working folder without one).
std::string ComandoMono(const OpcionesMono& o, uint64_t seed);
std::string GrabacionMono(const OpcionesMono& o, uint64_t seed);

// Every seed asked for; exit status 0 when none broke an invariant, 1 otherwise.
int RunMonkey(const OpcionesMono& o);

}  // namespace nebula::autoplay
