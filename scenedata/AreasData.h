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
    // (kind, amount) the final payment takes. Only the air generators keep these: the price
    // equation writes every other ladder's minerals and clears its plants.
    std::vector<Vec2> Mineral, Vegetales;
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
    int desde = 0;  // the level of its type's element from which the spot exists (not for type 3)
    std::vector<std::string> models;
};

struct ReceptionData {
    AreaData area;
    std::array<std::vector<float>, 3> Tiempos;  // type-1 spot, type-2 spot, counter seconds by level
    std::vector<float> Precio;                  // vending-machine price, 4 entries
    std::vector<Vec3> PosMusica;                // music player position by music level
    std::vector<int> Canciones;                 // songs in use by music level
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

// The achievements of each area id (0 reception, 1 restaurant, 2 laundry, 3 garden, 4 spa, 5 office,
// 6 air generator, 7 rooms): area a shows kPrimerLogro[a] … kPrimerLogro[a + 1] − 1. The conditions
// of the achievements fix these ranges, and together they tile 0 … 68.
inline constexpr int kAreasConLogros = 8;
inline constexpr std::array<int, kAreasConLogros + 1> kPrimerLogro = {0, 12, 22, 31, 39, 48, 53, 61, 69};
inline constexpr int kSinLogros = -1;  // the warehouse and the hangar

class DataReader;
// A rung's "Recompensa" [icon, amount]: the icon must be one of menus.json's (read first).
Vec2 ReadRecompensa(const DataReader& r, const GameData& d);

// Requires `r`'s "Logros" and "NumLogros" (`first`, `count` as read) to be area `area`'s range, or
// no achievements for kSinLogros; a DataError names the file and path otherwise.
void CheckLogros(const DataReader& r, int first, int count, int area);

// One area's menu figures and ladder as areas.json writes them (`elements` entries with `minRungs` rungs
// or more; `extra` names the area's own further keys; `area` its achievement area id or kSinLogros),
// for areas whose data lives in another file.
AreaData ReadAreaLadder(const DataReader& r, const GameData& d, int area, size_t elements, size_t minRungs,
                        std::initializer_list<std::string_view> extra);

// Reads and checks data/areas.json into `d.areas`; prefabs must be read first (models are checked
// against them). Throws DataError.
void ReadAreas(const std::string& dir, GameData& d);

}  // namespace nebula
