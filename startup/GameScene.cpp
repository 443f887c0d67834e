#include "startup/GameScene.h"

#include "areas/AreasScene.h"
#include "core/Camera.h"
#include "core/UI.h"
#include "inventory/InventoryScene.h"
#include "presentation/PresentationScene.h"
#include "scenedata/GameData.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {
namespace {

GameObject* MakeCanvas(Engine& e, const std::string& name, int order) {
    GameObject* o = e.CreateObject(name);
    auto* c = o->AddComponent<Canvas>();
    c->sortingOrder = order;
    o->AddComponent<RectTransform>();
    return o;
}

RectTransform* Place(GameObject* o, Vec2 anchor, Vec2 pos, Vec2 size) {
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

Text* AddText(Engine& e, GameObject* parent, const std::string& name, const std::string& s, int size, Vec2 anchor,
              Vec2 pos, Vec2 box) {
    GameObject* o = e.CreateObject(name, parent);
    Place(o, anchor, pos, box);
    auto* t = o->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    return t;
}

void BuildLoadingScene(Engine& e) {
    GameObject* canvas = MakeCanvas(e, "Canvas", 0);
    GameObject* bg = e.CreateObject("Fondo", canvas);
    bg->AddComponent<RectTransform>()->Stretch();
    auto* bgImg = bg->AddComponent<Image>();
    bgImg->sprite = "gradient";
    bgImg->color = {0.16f, 0.12f, 0.35f, 1};
    auto* title = AddText(e, canvas, "Titulo", "Nebula Inn", 96, {0.5f, 0.6f}, {}, {1000, 140});
    title->material = 0;
    title->color = {1, 0.93f, 0.6f, 1};

    GameObject* boton = e.CreateObject("Boton", canvas);
    Place(boton, {0.5f, 0.3f}, {}, {360, 110});
    auto* img = boton->AddComponent<Image>();
    img->sprite = "rounded";
    img->color = {0.95f, 0.55f, 0.2f, 1};
    auto* button = boton->AddComponent<Button>();
    AddText(e, boton, "Texto", "Reintentar", 44, {0.5f, 0.5f}, {}, {340, 100});
    boton->SetActive(false);

    GameObject* api = e.CreateObject("WroldTimeAPI");
    auto* w = api->AddComponent<WroldTimeAPI>();
    w->Boton = boton;
    button->AddListener([w] {
        // The first instance is the live one even if this scene was loaded again.
        if (WroldTimeAPI::Inst) WroldTimeAPI::Inst->Retry();
        else w->Retry();
    });
}

void BuildGameScene(Engine& e, const GameData& data) {
    GameObject* world = e.CreateObject("Hotel");
    // The view of the hotel: the camera component steers the focus point; the rig follows it.
    GameObject* focus = e.CreateObject("SeguirCamara", world);
    focus->localPosition = {-60, 0, 12};
    auto* rig = e.CreateObject("Camara")->AddComponent<CameraRig>();
    rig->follow = focus;
    rig->lensSize = 14.06f;
    GameObject* hud = MakeCanvas(e, "HUD", 0);
    GameObject* windows = MakeCanvas(e, "Ventanas", 10);
    SceneContext ctx{e, data, world, hud, windows};
    BuildPresentation(ctx);
    BuildAreas(ctx);
    BuildInventory(ctx);
}

}  // namespace

void RegisterScenes(Engine& engine, std::shared_ptr<const GameData> data) {
    engine.RegisterScene(kLoadingScene, BuildLoadingScene);
    engine.RegisterScene(kGameScene, [data](Engine& e) { BuildGameScene(e, *data); });
}

}  // namespace nebula
