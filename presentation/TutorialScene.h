#pragma once
// The tutorial's part of the game scene: the guide's canvas (language choice, opening transition,
// main and lesson dialogues, pointers), the buttons the lessons lock and the hotel's tap areas.
// Built after every part whose buttons and buildings it points at.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildTutorial(SceneContext& ctx);

}  // namespace nebula
