#pragma once
// Scene data of production (data/production.json) and of the achievements (data/achievements.json):
// the greenhouse's ladder, pot groups and placement points, the machines' camera placements, the
// chest kinds, and the 69 achievements' texts and gem rewards.
#include <array>
#include <string>
#include <vector>

#include "core/Math.h"
#include "scenedata/AreasData.h"

namespace nebula {

struct Lugar {
    Vec3 pos;
    float yaw = 0;
};

struct GreenhouseData {
    static constexpr int kMacetas = 21;  // the pots the greenhouse has room for

    AreaData area;  // three elements: pots, pot quality, watering
    std::vector<int> NumeroMacetas;  // pots in use by level of the pots element, up to all of them
    // Pot-group models by pot-quality level: groups of 3, 2 and 6 pots.
    std::vector<std::string> Maceta3, Maceta2, Maceta6;
    std::vector<Lugar> PosicionesMaceta;  // 7, where each pot group stands in the greenhouse
    std::vector<std::string> Cajas;       // 3 filler boxes
    std::string suelo;                    // watered soil of one pot
    std::vector<std::array<std::string, 6>> ayudas;  // the information page's texts, by language
};

struct MachineData {
    Vec2 RectificacionCamara;
    float Zoom = 8;
    std::array<std::string, 2> Maquinas;  // [0] hidden, [1] shown
};

struct ChestKind {
    int TiempoNecesario = 1;     // table value; the machine builds in half of it
    int RecursosNecesarios = 1;  // wood
};

struct AchievementData {
    std::array<std::string, 6> texts;
    int Recompensa = 0;
};

struct ProductionData {
    GreenhouseData Invernadero;
    MachineData MaquinaMadera;
    MachineData MaquinaMuebles;
    std::array<ChestKind, 3> cofres;
    std::string cofre;                   // the chest model on the furniture machine
    std::vector<AchievementData> logros;  // 69
};

struct GameData;

// Reads and checks data/production.json and data/achievements.json into `d.production`; prefabs
// must be read first. Throws DataError.
void ReadProduction(const std::string& dir, GameData& d);

}  // namespace nebula
