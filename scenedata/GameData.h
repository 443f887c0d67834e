#pragma once
// The scene data of the game: every value that a scene editor would hold (prices, times, texts in six
// languages, positions, prefab looks), loaded once per launch from the JSON files under data/ and
// validated as it is read.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Shape.h"
#include "scenedata/AdsData.h"
#include "scenedata/AreasData.h"
#include "scenedata/LaundryData.h"
#include "scenedata/MapData.h"
#include "scenedata/MenusData.h"
#include "scenedata/PlanetsData.h"
#include "scenedata/ProductionData.h"
#include "scenedata/ServicesData.h"
#include "scenedata/TutorialData.h"
#include "scenedata/ShopData.h"
#include "scenedata/WelcomeData.h"
#include "scenedata/WidgetData.h"

namespace nebula {

class Engine;
struct Prefab;

// A broken data file. The message names the file, the place in it and the rule broken:
// "furniture.json: /types/3/classes/2/Tiempo: must be a number > 0".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One text per language, by language index (0 Spanish, 1 English, 2 Japanese, 3 Korean, 4 Russian,
// 5 German).
using LanguageTexts = std::array<std::string, 6>;

// Named colours that fill the "$name" colours of a prefab template or a picture.
using Palette = std::map<std::string, Color>;

// A colour as written in data: a fixed colour, or the name of a palette entry.
struct ColorRef {
    Color color;
    std::string role;  // non-empty: take the palette's colour of this name
    Color Resolve(const Palette& palette) const;
};

// One object of a prefab tree: an optional flat-shaded primitive, a pose and children.
struct PrefabPart {
    std::string name;
    bool hasShape = false;
    MeshShape::Kind shape = MeshShape::Kind::Box;
    Vec3 size{1, 1, 1};
    ColorRef color;
    Vec3 position;
    Vec3 rotation;  // Euler angles, degrees
    Vec3 scale{1, 1, 1};
    std::vector<PrefabPart> children;
};

// A prefab as described in prefabs.json or a prefabs_<name>.json. One that uses "$name" colours is a
// template: it is registered once per palette under the name of what it becomes (a furniture class, a
// plant stage). A UI prefab ("ui" instead of "parts") is a widget tree; the scene that uses one makes
// and wires it from this description.
struct PrefabDef {
    std::string name;
    std::string file;  // the prefabs*.json file that defines it
    std::vector<PrefabPart> parts;
    std::vector<std::string> roles;  // the "$name" colours it uses, sorted
    std::optional<WidgetDef> widget;
};

// A flat picture drawn in a unit square (y up) for a furniture type's UI image.
struct PictureShape {
    std::string sprite;  // "" rectangle, "rounded", "circle"
    Vec2 min, size;
    ColorRef color;
};

// A style series: the furniture classes of the same index share name, rank and colours.
struct FurnitureSeries {
    LanguageTexts names;
    int rank = 0;  // index into the rank badges
    Palette colors;
};

struct FurnitureClassData {
    float ReduccionTiempo = 1;
    float AportacionOro = 0;
    int PrecioGemas = 0;
    std::string sprite;  // "furniture:<type>.<class>"
    std::string prefab;  // registered prefab name: "Mueble<type>.<class>"
};

struct FurnitureType {
    LanguageTexts names;
    float Tiempo = 1;
    std::string model;  // prefab template
    std::vector<PictureShape> picture;
    std::vector<FurnitureClassData> classes;
};

// The longest timer the data may set (a plant's growth, the wood machine's work, a chest's build):
// one day, which the countdown labels can show (they show no days). It also bounds what a saved pot
// can have left, so a save that claims more is refused on import.
inline constexpr int kSegundosMaxTemporizador = 24 * 3600;

struct PlantType {
    int SegundosTotal = 1;
    std::vector<std::string> stageTemplates;
    std::vector<std::string> stagePrefabs;  // registered names: "Planta<type>.<stage>"
    Palette colors;
    int Material = 1;
    int TiempoProcesar = 1;
    int Planeta = 0;
};

struct Pose {
    Vec3 position;
    float yaw = 0;  // degrees about the vertical axis
};

struct RoomLayout {
    std::vector<Pose> slots;  // furniture positions, local to the room, one per furniture type
    std::vector<Pose> rooms;  // where each room stands in the hotel, by room number
    std::vector<int> PrecioReparar;  // price to open each room, by room number
    Vec2 RectificacionCamara;        // camera offset and zoom when a room is tapped
    float Zoom = 0;
    int Logros = 0, NumLogros = 0;   // the rooms' achievements
    int Ayuda = 0, NumAyudas = 0;    // the rooms' help pages (menus.json)
};

// texts.json "hora": the loading scene's retry button and what it says while the network time cannot
// be had. "por_que" names the settings file where it says {ajustes}; "reintento" counts the seconds
// to the next try where it says {s}.
struct NetworkTimeTexts {
    static constexpr const char* kKeys[] = {"reintentar", "sin_conexion", "error_servidor", "sin_fecha",
                                            "por_que",    "reintento",    "consultando"};
    std::map<std::string, LanguageTexts> texts;

    // The text of `key` in language `idioma` (English for an index out of range); "" for no such key.
    const std::string& Text(const std::string& key, int idioma) const;
};

struct GameData {
    static constexpr int kFurnitureTypes = 7;
    static constexpr int kFurnitureClasses = 7;
    static constexpr int kPlantTypes = 10;
    static constexpr int kMinerals = 10;
    static constexpr int kRequirements = 13;

    std::vector<std::string> rankBadges;   // sprite per rank value
    std::vector<FurnitureSeries> series;   // by class
    std::vector<FurnitureType> furniture;  // by type
    std::vector<int> Normales, Especial, Legendarios;
    std::vector<LanguageTexts> rarityNames;  // normal, special, legendary
    std::vector<PlantType> plants;
    std::vector<Color> mineralColors;
    std::vector<LanguageTexts> requirementTexts;  // text r − 1 describes requirement r
    NetworkTimeTexts timeTexts;
    std::map<std::string, LanguageTexts> rotulos;  // texts.json "rotulos": UI path → the name shown on hover
    std::map<std::string, LanguageTexts> buildingNames;  // texts.json "edificios": the ship's machines by key
    std::map<std::string, LanguageTexts> panelTexts;     // texts.json "paneles": words a panel shows, by key
    std::map<std::string, PrefabDef> prefabs;
    RoomLayout rooms;
    AreasData areas;  // areas.json: the upgradable areas
    MenusData menus;  // menus.json: the area menus' backgrounds, icons and help pages
    MapData map;      // map.json: where the buildings, places and route points stand
    LaundryFile laundry;  // laundry.json: the laundry, reaction bubbles and gold pop-ups
    ProductionData production;  // production.json, achievements.json: greenhouse, machines, achievements
    ServicesData services;  // services.json: restaurant, spa, reception line and progress bars
    PlanetsData planets;    // planets.json: planet looks, the digging grid and the crystal field
    WelcomeData welcome;    // welcome.json: daily gifts, welcome-back and settings labels, reminders, music
    TutorialData tutorial;  // tutorial.json and the guide's texts: portraits, pointers, locked buttons
    ShopData shop;          // shop.json: offer frames, the shop's title, the review panel's texts
    AdsData ads;            // ads.json: the five-minute gift offer
};

// Loads and checks every file of `dir`. Throws DataError.
std::shared_ptr<GameData> LoadGameData(const std::string& dir);

// Registers every prefab that the data describes: the plain prefabs of prefabs.json by their names,
// each furniture class as "Mueble<type>.<class>", each plant stage as "Planta<type>.<stage>", and the
// UI prefabs by their names.
void RegisterPrefabs(Engine& engine, const GameData& data);

// A registered prefab by name; throws std::logic_error when RegisterPrefabs has not made it.
const Prefab& RequirePrefab(const Engine& engine, const std::string& name);

}  // namespace nebula
