#pragma once
// The rewards' part of the game scene: for now the review prompt's stand-in.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildRewards(SceneContext& ctx);

}  // namespace nebula
