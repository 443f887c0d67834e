#pragma once
// The game scene's part of the guests and services: the ship manager with the star rating on the
// main screen.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildGuests(SceneContext& ctx);

}  // namespace nebula
