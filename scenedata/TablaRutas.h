#pragma once
// The hotel's walking routes: fixed by the program, not scene data. Each route is the list of the
// intersections walked, from its origin to its destination; the way back is a route of its own.
#include <cstdint>
#include <vector>

namespace nebula {

using Recorrido = std::vector<uint8_t>;  // one route: the intersections walked, in order

// Intersections 0-7 are the rooms; the named ones below; the rest are junctions.
constexpr int kIntersecciones = 24;

// The named intersections, the one place their numbers are written.
namespace nodo {
inline constexpr uint8_t kEntradaSpa = 14;
inline constexpr uint8_t kRecepcion = 17;
inline constexpr uint8_t kPuertaRestaurante = 18;  // the restaurant's hotel door
inline constexpr uint8_t kElevador = 19;
inline constexpr uint8_t kEsclusa = 20;            // the airlock
inline constexpr uint8_t kPuertaNave = 22;         // the restaurant's spaceport door
inline constexpr uint8_t kLavanderia = 23;
}  // namespace nodo

// All 76 routes: nine per room (to and from the laundry, the reception and the restaurant, to and from
// the spa, to the elevator) and four more.
const std::vector<Recorrido>& TablaRutas();

}  // namespace nebula
