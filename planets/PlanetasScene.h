#pragma once
// Builds the planet expeditions into the game scene: the planet menu and its button on the main
// display, the transitions, the digging grid and the crystal field with the drill.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildPlanetas(SceneContext& ctx);
// Registers the pictures the expeditions draw (rock cells, crystals, planets, tools).
void RegisterPlanetSprites(Engine& e, const GameData& d);

}  // namespace nebula
