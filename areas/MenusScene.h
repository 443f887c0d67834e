#pragma once
// The three area panels and their dispatchers on the windows canvas.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildMenus(SceneContext& ctx);

}  // namespace nebula
