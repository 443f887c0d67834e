#pragma once
// What the monkey holds true of the running game, as one table: each row names an invariant, says
// when it is checked (after every frame, every game minute, or after a relaunch) and checks it
// against a `Vista` of the game. A new invariant is one more row of `Invariantes()`.
#include <map>
#include <string>
#include <vector>

#include "autoplay/Libro.h"
#include "core/Store.h"

namespace nebula::autoplay {

// One saved value the game also holds in memory: its key, what memory holds now, and the cap the
// component itself sets on it beyond the key catalogue's range (none when the catalogue's is all).
struct EnMemoria {
    std::string clave;
    double valor = 0;
    double tope = 0;
    bool conTope = false;
    bool existencias = false;  // a count of things held, never below 0
};
// Every saved value the game holds in memory, read from the live components.
std::vector<EnMemoria> LeerMemoria();

// What a relaunch must keep: the values in memory and the whole store, keyed.
struct Foto {
    std::map<std::string, double> memoria;
    std::map<std::string, Store::Entry> guardado;
};
Foto TomarFoto(Store& store);

// The game as an invariant sees it.
struct Vista {
    Store* store = nullptr;
    // The frame just stepped: the gold before and after it, the guests' payments the hotel's tally
    // made in it, and whether touches were down or delivered in it (a tap may buy or collect).
    double oroAntes = 0, oroDespues = 0, pagado = 0;
    bool entrada = false;
    // Every minute: the books kept from the guests' progress since the launch, the tally's total
    // since the launch, and the log's callback failures since the last minute.
    const libro::Libro* libro = nullptr;
    double cobrado = 0;
    std::vector<std::string> fallosLog;
    // After a relaunch: the game just before the quit and just after the start.
    const Foto* antes = nullptr;
    const Foto* despues = nullptr;
};

enum class Cuando { CadaFrame, CadaMinuto, TrasRelanzar };

struct Invariante {
    const char* nombre;
    Cuando cuando;
    // Appends one sentence per fault; none when the invariant holds.
    void (*comprobar)(const Vista& v, std::vector<std::string>& fallos);
};

const std::vector<Invariante>& Invariantes();

// The keys a start may legitimately change, each with why (the relaunch check leaves them out).
struct CambioDelArranque {
    const char* prefijo;  // the key, or a key prefix ending in '*'
    const char* con;      // when set: only together with a change of this key
    const char* porque;
};
const std::vector<CambioDelArranque>& CambiosDelArranque();
// Whether the start may change `clave`, given the saved values before the quit and after the start.
bool CambiaAlArrancar(const std::string& clave, const Foto& antes, const Foto& despues);

}  // namespace nebula::autoplay
