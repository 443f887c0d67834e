#pragma once
// Production's part of the game scene: the greenhouse, the wood machine and the furniture machine on
// the map's buildings with their menus, the achievements manager, the zone switch and the main
// display's alert. Built after the inventory and before the camera that taps the buildings.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildProduction(SceneContext& ctx);

}  // namespace nebula
