#pragma once
// data/services.json: the restaurant's and the spa's ladders and the tables their levels index, where
// their seats, cooks, dish points, spa spots and pool places stand (local to the map's buildings), the
// reception line's places and the progress bars' look.
#include <string>
#include <vector>

#include "core/Math.h"
#include "scenedata/AreasData.h"

namespace nebula {

struct GameData;

struct PlacedPose {
    Vec3 position;
    float yaw = 0;
};

struct RestaurantData {
    AreaData area;                       // elements: dining room, menu, kitchen, cooks
    int PrecioReparar = 0;
    std::vector<float> DinerosLvl;       // gold per meal by menu level − 1
    std::vector<float> TiempoCocinando;  // cooking seconds by kitchen level − 1
    float TiempoComer = 1;               // seconds a meal takes to eat
    std::vector<PlacedPose> Asientos;    // 16 seats (table k = seat k)
    std::vector<Vec3> Mesas;             // what seat k looks at: its table's centre
    std::vector<Vec3> PosicionComida;    // where the dish of table k goes
    std::vector<PlacedPose> Cocineros;   // where cook k stands, one per cooks level
    Vec3 Carta;                          // where the current menu's dish is on show
    std::string seatModel, brokenModel, arrowModel;  // cooks are the cooks rungs' models
};

struct SpaData {
    AreaData area;                           // elements: services 0, 1, 2 and the pool
    int PrecioReparar = 0;
    std::vector<std::vector<float>> PrecioMejora;  // 4 tables of gold per visit, before the factor 6
    std::vector<int> TiempoSegundos;         // seconds of a stay, by service 0–3
    std::vector<PlacedPose> Posiciones;      // spots 0–10 (spot 11 is the pool, placed by level)
    std::vector<Vec3> ColocarPiscina;        // where the pool stands, by pool level − 1
    std::vector<Vec3> PosPiscina;            // pool places, local to the pool's spot
    std::string seatModel, loungerModel, brokenModel, barmanModel;
    Vec3 Barman;
};

struct CounterData {
    std::vector<Vec3> PosicionesCola;  // local to the reception: [0] the counter spot; the map's "Cola" is one
    int LejosFila = 0;                 // which place is the map's "Cola", the line's entry
};

struct BarsData {
    std::string model;     // the bar template
    Vec2 Rectificacion;    // offset from the marked point (x to x, y to z)
    float altura = 2.5f;   // height of the surface the bars lie on
};

struct ServicesData {
    RestaurantData Restaurante;
    SpaData Spa;
    CounterData Mostrador;
    BarsData Sliders;
};

// Reads and checks data/services.json into `d.services`; prefabs must be read first. Throws DataError.
void ReadServices(const std::string& dir, GameData& d);

}  // namespace nebula
