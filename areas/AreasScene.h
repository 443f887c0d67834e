#pragma once
// The hotel areas' part of the game scene: the rooms and their registry, the reception, the
// restaurant, the office, and the ship manager that keeps the hotel's rating.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildAreas(SceneContext& ctx);

}  // namespace nebula
