/*
 * Builds the hidden name box and hands it to the Rotulos component, then attaches names to the UI
 * objects that the data lists by path.
 */
#include "presentation/RotulosScene.h"

#include "core/GameObject.h"
#include "core/UIBuilder.h"
#include "platform/Log.h"
#include "presentation/Rotulos.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

constexpr int kOrdenRotulos = 60;  // above the guide and the house advert
constexpr Color kFondo{0.08f, 0.06f, 0.2f, 0.94f};
constexpr Color kLetra{0.96f, 0.95f, 1, 1};

}  // namespace

void BuildRotulos(SceneContext& ctx) {
    Engine& e = ctx.engine;
    const UIBuilder ui{e};
    GameObject* canvas = ui.Canvas("Rotulos", kOrdenRotulos);
    auto* rotulos = canvas->AddComponent<Rotulos>();
    GameObject* globo = ui.Box(canvas, "Globo", {0, 0}, {}, {200, 40}, "rounded", kFondo);
    // Rotulos reads just the topmost hit, so a box that took taps could cover the target when
    // clamped to the screen edge, and hide itself.
    globo->GetComponent<Image>()->raycastTarget = false;
    Text* texto = ui.Label(globo, "Texto", "", 22, {0.5f, 0.5f}, {}, {200, 40});
    texto->color = kLetra;
    texto->raycastTarget = false;
    globo->SetActive(false);
    rotulos->Globo = globo;
    rotulos->Texto = texto;

    for (const auto& [ruta, nombres] : ctx.data.rotulos) {
        GameObject* o = e.ui().FindUI(ruta);
        if (!o) {
            Log::Warn("texts.json rotulos: nothing at " + ruta);
            continue;
        }
        // Entries keep their order, since Rotulo::Nombre indexes them by language number.
        o->AddComponent<Rotulo>()->Nombres.assign(nombres.begin(), nombres.end());
    }
}

}  // namespace nebula
