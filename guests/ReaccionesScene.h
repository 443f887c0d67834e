#pragma once
#include "scenedata/SceneContext.h"

namespace nebula {

// The reaction bubbles' manager and the gold pop-ups' manager with their pools and surface.
void BuildReacciones(SceneContext& ctx);

}  // namespace nebula
