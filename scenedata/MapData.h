#pragma once
// data/map.json: where every building of the hotel and of the player's ship stands, the model drawn for
// it, its tap volume, its named places (lobby spots, doors, parking bays…), and the route network's
// intersections with their origin, final target, right-hand lane points and, for the ones the game walks
// to by name, that name. Positions are in the frame of the hotel's root; places are local to their
// building.
#include <string>
#include <utility>
#include <vector>

#include "core/Math.h"
#include "scenedata/TablaRutas.h"

namespace nebula {

struct GameData;

// The box a tap ray hits: on a child "Toque" of the building (the building's component is the hit
// object's parent) or on the building itself.
struct MapTap {
    std::string layer;
    bool onSelf = false;
    Vec3 center, size;
};

struct MapBuilding {
    std::string name;  // the object's name under the hotel's root; "a/b" makes the holder "a" too
    Vec3 position;
    float yaw = 0;
    std::string model;  // a prefab
    bool hasTap = false;
    MapTap tap;
    std::vector<std::pair<std::string, Vec3>> places;  // path below the building, local position
};

struct MapIntersection {
    Vec3 Origen, Destino;
    std::vector<int> Rutas;
    std::vector<Vec3> Derecha;  // lies next to intersection Rutas[i], which owns it
};

struct MapData {
    std::string roomModel;  // drawn in each room, at the rooms' poses of rooms.json
    MapTap roomTap;
    std::vector<MapBuilding> buildings;
    std::vector<MapBuilding> decor;  // corridors, the spaceport pad, the ship's hull: no tap
    std::vector<MapIntersection> intersections;  // by number
    NodosRuta nodos;                             // the named intersections' numbers
};

// Reads and checks data/map.json into d.map; the prefabs and the rooms must be read already.
void ReadMap(const std::string& dir, GameData& d);

}  // namespace nebula
