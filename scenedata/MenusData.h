#pragma once
// The area menus' scene data (data/menus.json): row backgrounds, reward and information icons, and
// the help pages that every area points into by index.
#include <array>
#include <string>
#include <vector>

namespace nebula {

struct GameData;

struct HelpPage {
    std::array<std::string, 6> texts;  // by language
    std::string picture;
};

struct MenusData {
    std::vector<std::string> fondos;       // row backgrounds; each area starts at its own offset
    std::vector<std::string> recompensas;  // reward and information icons, by index
    std::vector<HelpPage> ayudas;          // help pages, by index
    std::string hotel, nave;               // mode pictures
    std::string reparar, anadirCarro;      // repair-button pictures
    std::vector<std::string> estadisticasHabitacion;  // room figures: gold, bed, chair, sofa
};

void ReadMenus(const std::string& dir, GameData& d);

}  // namespace nebula
