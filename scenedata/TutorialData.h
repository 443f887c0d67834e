#pragma once
// data/tutorial.json: the guide's portraits, where each pointer stands and which HUD and menu
// buttons the lessons lock by number; and the guide's texts, kept in texts.json with the game's
// other per-language texts.
#include <array>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Sprite.h"

namespace nebula {

struct GameData;
using LanguageTexts = std::array<std::string, 6>;

// One pointer of the guide. A UI pointer is an arrow on the guide's own canvas that follows the
// object at `objetivo` (a path under a canvas: "HUD/Zona"); a world pointer is an arrow model that
// stands over the building at `objetivo` (a path under the hotel: "Almacen").
struct TutorialPointer {
    bool mundo = false;
    std::string objetivo;
    std::string flecha = "abajo";  // UI: abajo, arriba, izquierda, derecha, or ninguna (a glow only)
    float altura = 8;              // world: height of the arrow over the building
    float dura = 0;                // seconds it stays once shown (a passing highlight); 0 until hidden
};

struct TutorialData {
    static constexpr size_t kTextos = 26;
    static constexpr size_t kObjetos = 23;
    static constexpr size_t kBotones = 35;
    static constexpr size_t kReacciones = 9;

    std::vector<LanguageTexts> textos;      // by text number
    std::vector<TutorialPointer> objetos;   // by pointer number
    std::vector<std::string> botones;       // UI paths by button number
    std::vector<LayeredSprite> reacciones;  // the guide's portrait by expression
};

// Reads tutorial.json and the "tutorial" texts of texts.json.
void ReadTutorial(const std::string& dir, GameData& d);

}  // namespace nebula
