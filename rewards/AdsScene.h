#pragma once
// The advert manager's part of the game scene: the manager, the HUD's gift offer and the HUD's
// advert button.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildAds(SceneContext& ctx);

}  // namespace nebula
