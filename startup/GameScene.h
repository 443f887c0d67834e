#pragma once
// The two scenes of the game: the loading scene and the game scene "JUEGO". Each subsystem adds
// its own objects to the game scene through one Build… function called from here.
#include <memory>

#include "core/Engine.h"
#include "scenedata/SceneContext.h"

namespace nebula {

struct GameData;

inline constexpr const char* kLoadingScene = "loading";
inline constexpr const char* kGameScene = "JUEGO";

void RegisterScenes(Engine& engine, std::shared_ptr<const GameData> data);

}  // namespace nebula
