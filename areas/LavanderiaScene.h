#pragma once
#include "scenedata/SceneContext.h"

namespace nebula {

// The laundry on the map's "Lavanderia" building: its ladder, the three robots with their carts,
// machines and mats, and in every room the point a robot cleans at, the dirt and the dust. Runs after
// the rooms are built.
void BuildLavanderia(SceneContext& ctx);

}  // namespace nebula
