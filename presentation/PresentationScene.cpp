#include "presentation/PresentationScene.h"

#include "core/Camera.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/GestorFocu.h"

namespace nebula {

void BuildPresentation(SceneContext& ctx) {
    Engine& e = ctx.engine;
    // The focus point lives in the hotel's frame; Controles places it in its zone on creation.
    GameObject* focus = e.CreateObject("SeguirCamara", ctx.world);
    auto* rig = e.CreateObject("Camara")->AddComponent<CameraRig>();
    rig->follow = focus;

    auto* controles = e.CreateObject("Controles")->AddComponent<Controles>();
    controles->SeguirCamara = focus;
    controles->cam = rig;
    controles->mainCamara = rig;

    e.CreateObject("Efectos")->AddComponent<Efectos>();
    e.CreateObject("GestorFocu")->AddComponent<GestorFocu>();
}

}  // namespace nebula
