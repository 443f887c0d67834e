#pragma once
// The hotel's walking routes: fixed by the program, not scene data. Each route is the list of the
// intersections walked, from its origin to its destination; the way back is a route of its own.
#include <cstdint>
#include <vector>

namespace nebula {

using Recorrido = std::vector<uint8_t>;  // one route: the intersections walked, in order

// Intersections 0-7 are the rooms; some others are named (below); the rest are junctions.
constexpr int kIntersecciones = 24;

// The intersections the game walks to by name. Which intersection each is belongs to the map: its entry
// in data/map.json carries the name, the loader resolves the names once, and the live network hands the
// numbers out (GestorRutas::Nodos). -1 is no intersection, as without a network.
struct NodosRuta {
    int EntradaSpa = -1;
    int Recepcion = -1;
    int PuertaRestaurante = -1;  // the restaurant's hotel door
    int Elevador = -1;
    int Esclusa = -1;            // the airlock
    int PuertaNave = -1;         // the restaurant's spaceport door
    int Lavanderia = -1;
    bool operator==(const NodosRuta&) const = default;
};

// Each named intersection's name in the map file and its field: the one list of them.
struct NombreNodo {
    const char* nombre;
    int NodosRuta::*campo;
};
inline constexpr NombreNodo kNombresNodo[] = {
    {"EntradaSpa", &NodosRuta::EntradaSpa}, {"Recepcion", &NodosRuta::Recepcion},
    {"PuertaRestaurante", &NodosRuta::PuertaRestaurante}, {"Elevador", &NodosRuta::Elevador},
    {"Esclusa", &NodosRuta::Esclusa}, {"PuertaNave", &NodosRuta::PuertaNave},
    {"Lavanderia", &NodosRuta::Lavanderia},
};

// All 76 routes: nine per room (to and from the laundry, the reception and the restaurant, to and from
// the spa, to the elevator) and four more.
const std::vector<Recorrido>& TablaRutas();

}  // namespace nebula
