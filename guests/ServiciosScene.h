#pragma once
// The services' part of the game scene: the restaurant and the spa on their buildings (both ladders,
// seats, cooks, dishes, spots and the pool), the reception's line and counter, and the progress bars.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildServicios(SceneContext& ctx);

}  // namespace nebula
