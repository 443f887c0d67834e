#pragma once
// The progress of every guest, laundry robot and ship, stated as one phase at a time. Each phase knows
// what the mover walks to or waits for and how long it may last. A target that was switched off or has
// moved is chosen again; a phase that outlives its bound is ended safely by its owner (a walker is put on
// its target, else the guest leaves, the robot goes back to its mat, the ship takes off, and the places
// they held are given back), logged once and counted here. A fault of the living hotel then shows up as
// a count, not as a guest that stands in a corner for ever keeping its room, parking place and air.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace nebula {

// A guest's phases.
enum class Fase : uint8_t {
    Fuera,         // in its pool
    Llegando,      // from the elevator to the airlock
    ACola,         // to the entry of the reception line
    EnCola,        // in the line, until the counter has served it
    AHabitacion,   // to its room and the piece of furniture drawn there
    EnHabitacion,  // a stay on a piece of furniture
    AServicio,     // to a restaurant table, a spa spot or a lobby spot
    EnMesa,        // at its table: waiting for a cook, then eating
    EnSpa,         // a spa stay
    EnPuesto,      // a stay at a lobby spot
    AEspera,       // nothing was free: to the lobby seat it waits on
    Esperando,     // seated on it until a place frees
    Saliendo,      // to the elevator
};

// A laundry robot's phases (finer than its Etapa: a stage holds a walk and a timed job).
enum class FaseRobot : uint8_t {
    Libre,        // on its mat, idle
    ACarro,       // woken, to its cart
    AHabitacion,  // pushing the cart to the dirty room
    Limpiando,    // the cleaning bar
    VueltaCarro,  // pushing the cart back to its park
    ALavadora,    // the towels to the washing machine
    Lavando,      // the washing bar
    DejarCarro,   // back to the cart with the clean towels
    ADescanso,    // to its mat
    Descansando,  // the resting bar
};

// A ship's phases, from its landing until it has given its parking place and air unit back.
enum class FaseNave : uint8_t {
    Aterrizando,  // landed; its guest appears in the elevator shortly
    ConHuesped,   // its guest is in the hotel (the guest's own phases are bounded)
    Despegando,   // its guest has gone: waiting for the spaceport, then taking off
};

const char* Nombre(Fase f);
const char* Nombre(FaseRobot f);
const char* Nombre(FaseNave f);

namespace fases {

inline constexpr double kSinCota = std::numeric_limits<double>::infinity();
// The longest walk: the longest route (about 150 m) at the walking speed of 3.5 m/s, twice over for the
// walks before and after it (line entry, furniture, seats) and for a mover that has to step round others.
inline constexpr double kPaseoMasLargo = 150.0 / 3.5;
inline constexpr double kCotaPaseo = 2 * kPaseoMasLargo;
// Beyond a timed stay: a routine resumes at most a frame late, and the autoplayer's frames are 0.5 s.
inline constexpr double kMargen = 10;

// How long one phase has lasted and may last.
struct Tramo {
    double desde = 0;         // game time the phase began
    double cota = kSinCota;   // seconds it may last
    int cortes = 0;           // times its bound ran out in this phase
    uint32_t serie = 0;       // counts phases entered, so that a stay can tell it is still the one it began

    void Empezar(double ahora, double segundos) {
        desde = ahora;
        cota = segundos;
        cortes = 0;
        ++serie;
    }
    double Segundos(double ahora) const { return ahora - desde; }
    bool Vencido(double ahora) const { return ahora - desde > cota; }
};

// One entity in one phase: beyond its bound now, or ended by its bound.
struct Atasco {
    std::string tipo;    // "guest", "robot", "ship"
    std::string nombre;  // its object's name, or the ship's model and number
    std::string fase;
    double segundos = 0;  // in that phase
    double cota = 0;      // its bound
    std::string Texto() const;
};

struct Informe {
    std::vector<Atasco> ahora;      // every entity beyond its phase's bound at this moment
    int terminadas = 0;             // phases ended by their bound since the program started
    std::vector<Atasco> ultimas;    // the latest of those (at most 32), oldest first
};

// The one query: the guests, robots and ships of the live hotel beyond their bound now, and the phases
// ended by their bound so far.
Informe Consultar();

// An owner ended a phase by its bound: logged and counted.
void Terminada(const Atasco& a);

// The longest a guest may wait for a place in the hotel as built now: every guest the hotel can hold
// ahead of it, each taking the longest stay there is plus the longest walk and a room's whole cleaning,
// or every open room cleaned in turn by one robot, whichever is longer.
double CotaEspera();
// Most guests the hotel can hold at once: its parking places or its air, whichever is more.
int MaxHuespedes();

}  // namespace fases
}  // namespace nebula
