#pragma once
// The two scenes of the game: the loading scene and the game scene "JUEGO". Each subsystem adds
// its own objects to the game scene through one Build… function called from here.
#include <memory>

#include "core/Engine.h"

namespace nebula {

struct GameData;

// What a subsystem's builder is given: the engine, the scene data and the scene's roots.
struct SceneContext {
    Engine& engine;
    const GameData& data;
    GameObject* world;    // root of the 3-D hotel
    GameObject* hud;      // canvas of the always-shown counters (sorting order 0)
    GameObject* windows;  // canvas of the windows and menus (sorting order 10)
};

inline constexpr const char* kLoadingScene = "loading";
inline constexpr const char* kGameScene = "JUEGO";

void RegisterScenes(Engine& engine, std::shared_ptr<const GameData> data);

}  // namespace nebula
