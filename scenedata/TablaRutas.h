#pragma once
// The hotel's walking routes: fixed by the program, not scene data. Each route is the list of the
// intersections walked, from its origin to its destination; the way back is a route of its own.
#include <cstdint>
#include <vector>

namespace nebula {

using Recorrido = std::vector<uint8_t>;  // one route: the intersections walked, in order

// Intersections 0-7 are the rooms; 14 spa, 17 reception, 18 the restaurant's hotel door, 19 the
// elevator, 20 the airlock, 22 the restaurant's spaceport door, 23 the laundry; the rest are junctions.
constexpr int kIntersecciones = 24;

// All 76 routes: nine per room (to and from the laundry, the reception and the restaurant, to and from
// the spa, to the elevator) and four more.
const std::vector<Recorrido>& TablaRutas();

}  // namespace nebula
