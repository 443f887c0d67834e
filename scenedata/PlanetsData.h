#pragma once
// Scene data of the planet expeditions (data/planets.json): each planet's look and music, the digging
// grid's rock types, layer tables, tools and seed pictures, and the crystal field's spawn times.
#include <array>
#include <string>
#include <vector>

#include "core/Math.h"

namespace nebula {

// A rock type: one entry per variant, each the number of pictures (= full life) of that variant.
struct RockTypeData {
    std::vector<int> vidas;
    Color color;
};

struct LayerData {
    std::vector<int> TipoRoca;
    std::vector<float> Frecuencias;  // ascending noise thresholds, one per rock type
};

struct ToolData {
    std::vector<int> Dmg;  // one per shape cell
    int GastoBateria = 1;
};

struct PlanetLook {
    Color fondo, fondo2;  // the two background tints of the planet
    Color degradado;      // crystal field gradient
    Color boton;          // the planet's picture in the menu
    std::string musica;   // the planet's music clip
    float precio = 0;     // gold a trip to the planet costs
};

struct PlanetsData {
    static constexpr size_t kPlanetas = 5;
    static constexpr size_t kCristales = 10;  // crystal ids: the small and large crystal of each mineral pair
    static constexpr size_t kSemillas = 10;   // seed kinds the grid hides: one per plant type
    static constexpr size_t kCapasMax = 5;    // rock layers a planet's grid has at most

    std::array<PlanetLook, kPlanetas> planetas;
    // Digging grid.
    float escala = 1;
    std::vector<RockTypeData> rocas;
    std::array<std::vector<LayerData>, kPlanetas> capas;  // per planet, 2 to kCapasMax layers, top first
    std::array<ToolData, 2> herramientas;         // wave, laser
    std::array<Vec2, kSemillas> TamanoImagen;            // seed picture size by plant type
    int segmentosGrid = 4;                        // battery segments
    // Crystal field.
    std::array<Vec2, kCristales> FrecuenciaCristales;  // seconds between two crystals, by crystal id
    Vec2 FrecuenciaBomba;
    std::array<Vec2, 2> Margenes;  // spawn line ends, canvas units from the field's centre
    float destruir = 0;            // height of the line where things that scrolled away are removed
    int segmentosCristales = 3;
    std::array<std::string, 6> tituloCristales;  // the end panel's title, by language
};

struct GameData;
// Reads and checks data/planets.json into `d.planets`. Throws DataError.
void ReadPlanets(const std::string& dir, GameData& d);

}  // namespace nebula
