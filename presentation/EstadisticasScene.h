#pragma once
// The history and the statistics panel in the game scene, with their HUD button and income label.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildEstadisticas(SceneContext& ctx);

}  // namespace nebula
