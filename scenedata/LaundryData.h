#pragma once
// data/laundry.json: the laundry's ladder and the times its levels index, where each robot's cart,
// washing machine and mat stand (local to the map's laundry building), the robots' and the rooms'
// cleaning looks; the reaction bubbles (pictures per reaction id, the happy and angry ids) and the
// gold pop-ups.
#include <array>
#include <string>
#include <vector>

#include "core/Math.h"
#include "scenedata/AreasData.h"

namespace nebula {

struct GameData;

// Where robot w's things stand, local to the laundry building; yaw in degrees about the vertical.
struct RobotPlaces {
    Vec3 Carrito;
    Vec3 Lavadora;   // the machine's holder; the robot stops at Lavadora + (0, 0, -frente)
    Vec3 Descanso;   // the mat
    float yaw = 0;
};

struct LaundryData {
    AreaData area;  // elements: washing machines, carts, rest, workers
    std::array<std::vector<float>, 3> TiemposInd;  // washing, cleaning, resting seconds by level
    std::vector<RobotPlaces> robots;               // one per worker level + 1 (3)
    float frente = 0.9f;    // how far in front of its machine a robot washes
    float velocidad = 3.5f; // robots' walking speed
    std::string robotModel, matModel, towelsDirtyModel, towelsCleanModel, dirtModel, dustModel;
};

struct ReactionsData {
    std::string bubbleModel;                      // the bubble (without its picture)
    std::vector<std::vector<std::string>> sprites;  // reaction id → the picture models it cycles through
    std::vector<int> ReaccionFeliz, ReaccionEnfado;
    Vec3 Rectificacion;                           // from the guest's position to the bubble
};

struct CoinsData {
    std::string model;   // the coin
    Vec2 Rectificacion;  // added to the point (x to x, y to z)
    float altura = 2.5f; // height of the floor-laid surface the pop-ups rise from
    float duracion = 1;  // seconds the rise takes
    float sonido = 0.2f; // seconds into the rise when the coin sounds
};

struct LaundryFile {
    LaundryData Lavanderia;
    ReactionsData Reacciones;
    CoinsData Monedas;
};

// Reads and checks data/laundry.json into `d.laundry`; prefabs must be read first. Throws DataError.
void ReadLaundry(const std::string& dir, GameData& d);

}  // namespace nebula
