#pragma once
// Names on hover: the box on its own canvas, above every other, and a Rotulo on each UI object that
// texts.json "rotulos" names. Built after every part whose objects it names.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildRotulos(SceneContext& ctx);

}  // namespace nebula
