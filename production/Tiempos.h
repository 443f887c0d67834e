#pragma once
// The arithmetic the production timers share: whole seconds between two trusted times, the gems that
// buy the rest of a wait, the countdown label, and the saved "type-date" texts of the machines.
#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"

namespace nebula::tiempos {

// Whole seconds from `desde` to `hasta`, the fraction cut off (towards zero). In 64 bits: saved
// dates may lie centuries apart (year 1, 9999), which 32 bits would wrap.
int64_t SegundosEntre(DateTime hasta, DateTime desde);

// What is left of a timer of `total` seconds counted from `desde`, at `hasta`: total minus the
// whole seconds between, within 0 … total. A date in the future (the clock put back, a wrong
// save) leaves the whole time, never more; a date long past leaves nothing.
int Restante(int total, DateTime hasta, DateTime desde);

// Gems that buy `segundos` of waiting: one per `porGema` seconds or part of it; 0 for no time left.
int GemasPara(int segundos, int porGema);

// Hours component ":" two-digit minutes from one hour up, else minutes ":" two-digit seconds
// (3725 → "1:02", 125 → "2:05"); whole days are not shown and a negative time reads as 0.
std::string Etiqueta(int segundos);
// The chest table's form: minutes ":" seconds while the hours component is 0, else as above.
std::string EtiquetaCofre(int segundos);

// A whole number that is the entire text, or nothing.
std::optional<int> Entero(const std::string& texto);

// A saved "<int>-<date>" text; nothing unless it splits into exactly those two valid pieces.
struct TipoFecha {
    int tipo = 0;
    DateTime fecha;
};
std::optional<TipoFecha> LeerTipoFecha(const std::string& texto);
std::string EscribirTipoFecha(int tipo, DateTime fecha);

}  // namespace nebula::tiempos

namespace nebula::tiempos {
// Trusted time now (device time corrected by the network's).
DateTime Ahora();
// A flat sound effect at range 50 without Doppler, as every production sound is played.
void Sonido(int id, float volumen);
}  // namespace nebula::tiempos
