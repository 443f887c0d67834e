#include "rewards/RewardsScene.h"

#include "rewards/MenuReview.h"

namespace nebula {

void BuildRewards(SceneContext& ctx) { ctx.engine.CreateObject("MenuReview")->AddComponent<MenuReview>(); }

}  // namespace nebula
