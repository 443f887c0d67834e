#pragma once
// The two scenes of the game: the loading scene and the game scene "JUEGO". Each subsystem adds
// its own objects to the game scene through one Build… function; BuildGameScene is the one place
// that calls them, and tests build the game scene through it too.
#include <memory>

#include "core/Engine.h"
#include "scenedata/SceneContext.h"

namespace nebula {

struct GameData;

inline constexpr const char* kLoadingScene = "loading";
inline constexpr const char* kGameScene = "JUEGO";

void RegisterScenes(Engine& engine, std::shared_ptr<const GameData> data);

// Builds the game scene's objects and awakes them once all are made (as a scene load does); their
// Start runs with the next frame, or at once when the scene is loaded.
void BuildGameScene(Engine& engine, const GameData& data);

}  // namespace nebula
