#pragma once
// The presentation subsystem's part of the game scene: the camera rig with its focus point and the
// camera controls, sound effects, the focus-return hook. Built last,
// after the buildings it taps.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildPresentation(SceneContext& ctx);

}  // namespace nebula
