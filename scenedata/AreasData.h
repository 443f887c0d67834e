#pragma once
// Scene data of the upgradable areas (data/areas.json): each area's elements and rungs (requirement,
// reward, model), its menu figures, and the tables its levels index. Gold and mineral prices are not
// here: the price equation computes them at start.
#include <array>
#include <initializer_list>
#include <string_view>
#include <string>
#include <vector>

#include "core/Math.h"

namespace nebula {

struct GameData;

struct RungData {
    int Requisito = 0;
    Vec2 Recompensa;
    std::string TextoRecompensa;
    std::string model;  // prefab shown at this rung's level; empty: none
};

struct ElementData {
    std::string nombreArea;
    std::vector<RungData> rungs;
};

struct AreaData {
    int Fondos = 0, Logros = 0, NumLogros = 0, Ayuda = 0, NumAyudas = 0;
    Vec2 RectificacionCamara;
    float Zoom = 8;
    std::vector<ElementData> elements;
};

// A lobby spot (the map places it): which way its model faces, which element's level picks the
// model, and the model at each of that element's levels.
struct SpotData {
    float yaw = 0;
    int Tipo = 1;
    std::vector<std::string> models;
};

struct ReceptionData {
    AreaData area;
    std::array<std::vector<float>, 3> Tiempos;  // type-1 spot, type-2 spot, counter seconds by level
    std::vector<float> Precio;                  // vending-machine price, 4 entries
    std::vector<Vec3> PosMusica;                // music player position by music level
    std::string musicModel;                     // the music player
    std::vector<SpotData> spots;                // by spot number, 15
};

struct AreasData {
    ReceptionData Recibidor;
    AreaData Jardin;
    AreaData Oficina;
    std::vector<int> DineroListaMax;  // gold cap by office level
    std::string CajaPlus;             // the large safe
    AreaData Almacen;
    std::array<std::vector<int>, 3> ListaMejoras;  // mineral, wood and plant caps by warehouse level
    AreaData Naves;
    AreaData GeneradorAire;        // one element per generator
    std::vector<int> AporteO2;     // air capacity of a generator by level − 1
    std::vector<int> OroAnadir;    // price of building generators 1, 2, 3
};

class DataReader;
// One area's menu figures and ladder as areas.json writes them (`elements` entries with `minRungs` rungs
// or more; `extra` names the area's own further keys), for areas whose data lives in another file.
AreaData ReadAreaLadder(const DataReader& r, const GameData& d, size_t elements, size_t minRungs,
                        std::initializer_list<std::string_view> extra);

// Reads and checks data/areas.json into `d.areas`; prefabs must be read first (models are checked
// against them). Throws DataError.
void ReadAreas(const std::string& dir, GameData& d);

}  // namespace nebula
