#include "startup/GameScene.h"

#include "areas/AreasScene.h"
#include "areas/HabitacionesScene.h"
#include "areas/LavanderiaScene.h"
#include "areas/MenusScene.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "guests/GuestsScene.h"
#include "guests/HuespedesScene.h"
#include "guests/ReaccionesScene.h"
#include "inventory/InventoryScene.h"
#include "presentation/PresentationScene.h"
#include "planets/PlanetasScene.h"
#include "production/ProductionScene.h"
#include "rewards/RewardsScene.h"
#include "scenedata/GameData.h"
#include "scenedata/MapScene.h"
#include "startup/WroldTimeAPI.h"
#include "startup/WelcomeScene.h"

namespace nebula {
namespace {

void BuildLoadingScene(Engine& e) {
    const UIBuilder ui{e};
    GameObject* canvas = ui.Canvas("Canvas", 0);
    GameObject* bg = ui.Stretched(canvas, "Fondo");
    auto* bgImg = bg->AddComponent<Image>();
    bgImg->sprite = "gradient";
    bgImg->color = {0.16f, 0.12f, 0.35f, 1};
    ui.Label(canvas, "Titulo", "Nebula Inn", 96, {0.5f, 0.6f}, {}, {1000, 140})->color = {1, 0.93f, 0.6f, 1};
    // The six languages the game speaks, each in its own script.
    GameObject* idiomas = ui.Group(canvas, "Idiomas", {0.5f, 0}, {0, 60}, {1200, 50});
    auto* row = idiomas->AddComponent<LayoutGroup>();
    row->spacing = 28;
    row->center = true;
    const struct {
        const char* name;
        int font;
        float width;
    } languages[] = {{"Español", 0, 130}, {"English", 0, 120}, {"日本語", 1, 100},
                     {"한국어", 2, 100},  {"Русский", 0, 130}, {"Deutsch", 0, 130}};
    for (const auto& l : languages)
        ui.Label(idiomas, l.name, l.name, 28, {0.5f, 0.5f}, {}, {l.width, 50}, 1, l.font)->color = {0.8f, 0.78f, 1, 1};

    GameObject* boton = ui.Box(canvas, "Boton", {0.5f, 0.3f}, {}, {360, 110}, "rounded", {0.95f, 0.55f, 0.2f, 1});
    auto* button = boton->AddComponent<Button>();
    ui.Label(boton, "Texto", "Reintentar", 44, {0.5f, 0.5f}, {}, {340, 100})->material = -1;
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
    const UIBuilder ui{e};
    GameObject* hud = ui.Canvas("HUD", 0);
    GameObject* windows = ui.Canvas("Ventanas", 10);
    SceneContext ctx{e, data, world, hud, windows};
    BuildMap(ctx);
    BuildGuests(ctx);
    BuildAreas(ctx);
    BuildHabitaciones(ctx);
    BuildHuespedes(ctx);
    BuildLavanderia(ctx);
    BuildReacciones(ctx);
    BuildMenus(ctx);
    BuildRewards(ctx);
    BuildInventory(ctx);
    BuildProduction(ctx);    // greenhouse, machines, achievements, zone switch
    BuildPlanetas(ctx);      // planet menu, transitions, digging grid, crystal field
    BuildPresentation(ctx);  // the camera and its tap table, over the buildings above
    BuildWelcome(ctx);       // welcome-back screen, music, settings: they read the totals and the camera
}

}  // namespace

void RegisterScenes(Engine& engine, std::shared_ptr<const GameData> data) {
    engine.RegisterScene(kLoadingScene, [data](Engine& e) {
        BuildLoadingScene(e);
        BuildStartupServices(e, *data);
    });
    engine.RegisterScene(kGameScene, [data](Engine& e) { BuildGameScene(e, *data); });
}

}  // namespace nebula
