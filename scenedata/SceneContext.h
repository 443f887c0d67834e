#pragma once
// What each subsystem's part of the game scene is built from: the engine, the scene data and the
// scene's roots. The game scene's one builder (startup/GameScene.cpp) makes it and calls every
// subsystem's Build… function in the order the start waves need.
#include "core/Engine.h"

namespace nebula {

struct GameData;

struct SceneContext {
    Engine& engine;
    const GameData& data;
    GameObject* world;    // root of the 3-D hotel
    GameObject* hud;      // canvas of the always-shown counters (sorting order 0)
    GameObject* windows;  // canvas of the windows and menus (sorting order 10)
};

}  // namespace nebula
