#include "presentation/PresentationScene.h"

#include "presentation/Controles.h"
#include "presentation/Efectos.h"

namespace nebula {

void BuildPresentation(SceneContext& ctx) {
    ctx.engine.CreateObject("Controles")->AddComponent<Controles>();
    ctx.engine.CreateObject("Efectos")->AddComponent<Efectos>();
}

}  // namespace nebula
