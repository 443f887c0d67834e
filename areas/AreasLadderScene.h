#pragma once
// The upgradable areas' part of the game scene: the reception, garden, office, warehouse, hangar
// and air generators on their buildings, every level's model, and the price equation
// (DineroMejorar).
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildLadderAreas(SceneContext& ctx);

}  // namespace nebula
