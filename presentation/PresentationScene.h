#pragma once
// The presentation subsystem's part of the game scene: camera and input, sound effects.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildPresentation(SceneContext& ctx);

}  // namespace nebula
