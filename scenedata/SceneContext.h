#pragma once
// What each subsystem's part of the game scene is built from: the engine, the scene data and the
// scene's roots. The game scene's one builder (startup/GameScene.cpp) makes it and calls every
// subsystem's Build… function in the order the start waves need.
#include <string>

#include "core/Engine.h"
#include "core/Math.h"

namespace nebula {

struct GameData;

struct SceneContext {
    Engine& engine;
    const GameData& data;
    GameObject* world;    // root of the 3-D hotel
    GameObject* hud;      // canvas of the always-shown counters (sorting order 0)
    GameObject* windows;  // canvas of the windows and menus (sorting order 10)
};

// The small steps every subsystem's builder takes on the scene: find a building of the map, find or
// make a child, place an empty point, hang a model. Written once here so the builders agree on
// names and on what a missing building does.

// The building `name` under the hotel, as the map laid it out; without one (a map that lacks it)
// an empty one is made at the hotel's origin, with a warning.
GameObject* Edificio(const SceneContext& ctx, const std::string& name);
// The child `name` of `parent`, made when missing.
GameObject* Hijo(Engine& e, GameObject* parent, const std::string& name);
// An empty object at `local` below `parent`, turned `yaw` degrees about the vertical.
GameObject* Punto(Engine& e, GameObject* parent, const std::string& name, Vec3 local, float yaw = 0);
// An instance of the registered prefab `prefab` below `parent`, named after it; shown or hidden.
GameObject* Modelo(Engine& e, const std::string& prefab, GameObject* parent, bool visible = false);

}  // namespace nebula
