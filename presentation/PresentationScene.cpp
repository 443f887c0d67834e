#include "presentation/PresentationScene.h"

#include "core/Camera.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "presentation/Controles.h"
#include "presentation/Efectos.h"
#include "presentation/GestorFocu.h"
#include "presentation/RotulosNave.h"
#include "scenedata/GameData.h"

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

    // The ship's machines show their names under a resting mouse pointer while the ship is in view.
    const UIBuilder ui{e};
    GameObject* grupo = ui.Stretched(ctx.hud, "RotulosNave");
    grupo->SetSiblingIndex(0);  // under the counters and buttons
    auto* rotulos = grupo->AddComponent<RotulosNave>();
    rotulos->canv = ctx.hud->GetComponent<Canvas>();
    for (const char* clave : RotulosNave::kClaves) {
        GameObject* caja = ui.Box(grupo, clave, {0, 0}, {}, {250, 34}, "rounded", {0.1f, 0.08f, 0.22f, 0.75f});
        caja->GetComponent<Image>()->raycastTarget = false;  // a name, not a button: taps reach the machine
        Text* t = ui.Label(caja, "Nombre", "", 20, {0.5f, 0.5f}, {}, {244, 32});
        rotulos->Rotulos.push_back(t);
        caja->SetActive(false);
        const auto it = ctx.data.buildingNames.find(clave);
        rotulos->Nombres.push_back(it != ctx.data.buildingNames.end() ? it->second : LanguageTexts{});
    }
}

}  // namespace nebula
