#pragma once
// The upgradable areas' part of the game scene: the reception, garden, office, warehouse, hangar
// and air generators on their buildings, every level's model, the price equation, and the
// stand-ins the areas call until their own Parts exist.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildLadderAreas(SceneContext& ctx);

}  // namespace nebula
