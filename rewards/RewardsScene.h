#pragma once
// The rewards' parts of the game scene: the review prompt and the analytics start (BuildRewards),
// and the furniture shop with its HUD button (BuildTienda, after the inventory, whose counters
// the shop window borrows while it is open).
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildRewards(SceneContext& ctx);
void BuildTienda(SceneContext& ctx);

}  // namespace nebula
