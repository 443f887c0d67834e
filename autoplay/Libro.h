#pragma once
// The hotel's books: what the guests have paid, counted from their own progress frame by frame and
// split by service, and the check at the end of a run. The check stops the ships and lets the hotel
// drain; afterwards every guest that came has left, every free list holds its total again, parking
// and air are back at their maximum, no guest, robot or ship stayed in one phase beyond its bound (or
// had a phase ended by it), no guest stood in one state beyond a bound derived from the longest stay,
// the guest pools made no more pieces than were ever in use at once, and the gold gained equals the
// payments counted.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "guests/Fase.h"

namespace nebula {

class NPC;
class GestorNave;

namespace libro {

// Payments by service; the index of Libro::porFuente.
enum Fuente { kHabitacion, kRestaurante, kSpa, kMaquina, kFuentes };
inline constexpr const char* kNombresFuente[kFuentes] = {"room", "restaurant", "spa", "lobby"};

class Libro {
public:
    Libro();

    double pagos = 0;
    double porFuente[kFuentes] = {};
    double maxEnEstado = 0;
    double peorDesde = 0;  // when that longest stand began, in the time given to Observar
    std::string peorEstado;
    std::vector<int> pico = std::vector<int>(8, 0);  // most guests of each look out at once
    std::vector<fases::Atasco> atascados;  // every guest, robot or ship seen beyond its phase's bound
    std::vector<fases::Atasco> terminadas; // every phase ended by its bound since the books were opened

    // Both of the above, one sentence each; none when no entity was stuck.
    std::vector<std::string> Atascos() const;

    // Call once per frame, after it, with the game time.
    void Observar(double t);
    // Guests of an earlier run of the scene are gone: forget them (their pointers may be reused).
    void Olvidar() { fotos_.clear(); }

private:
    struct Foto {
        int Acciones = 0;
        bool Habita = false;
        std::string firma;
        double desde = 0;
    };
    static Foto FotoDe(const NPC& g, double t);
    void Cobrar(const NPC& g, const Foto& antes);
    void Sumar(Fuente f, double oro);

    std::map<const NPC*, Foto> fotos_;
    int terminadasAlAbrir_ = 0;
};

// Every list of free places and idle workers, by driver path, with its contents sorted; parking and air.
struct Totales {
    std::map<std::string, std::vector<std::string>> listas;
    int parking = 0, aire = 0;
};
Totales Tomar();

// The longest a guest may stand in one state in the hotel as built now (the longest wait for a place).
double Cota();

// Stops the ships: no timer runs and none will fire, and no landing waits in the queue.
void PararNaves(GestorNave& n);

struct Cuentas {
    Totales vaciado;  // the drained hotel
    int aparecidos = 0, salidos = 0, sinSitio = 0, gente = 0;
    std::vector<int> creados;
};

// Stops the ships and steps (`paso`, one frame of `dt` seconds) until the hotel is empty or `cota`
// seconds have passed; records the drained hotel, then `recargar` loads the same saved hotel afresh
// and its totals are returned.
Totales Vaciar(Cuentas& c, double cota, double dt, const std::function<void()>& paso,
               const std::function<void()>& recargar);

// The faults of the books, each in a sentence; none when they balance. `ganado` is the gold the hotel
// gained from guests over the run.
std::vector<std::string> Comprobar(const Cuentas& c, const Totales& total, const Libro& libro, double ganado,
                                   double cota);

}  // namespace libro
}  // namespace nebula
