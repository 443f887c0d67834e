#include "startup/GameScene.h"

#include "areas/AreasScene.h"
#include "areas/HabitacionesScene.h"
#include "areas/LavanderiaScene.h"
#include "areas/MapScene.h"
#include "areas/MenusScene.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "presentation/EstadisticasScene.h"
#include "guests/GuestsScene.h"
#include "guests/HuespedesScene.h"
#include "guests/ReaccionesScene.h"
#include "inventory/InventoryScene.h"
#include "planets/PlanetasScene.h"
#include "presentation/PresentationScene.h"
#include "presentation/RotulosScene.h"
#include "presentation/TutorialScene.h"
#include "production/ProductionScene.h"
#include "rewards/AdsScene.h"
#include "rewards/RewardsScene.h"
#include "scenedata/GameData.h"
#include "startup/WelcomeScene.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {
namespace {

void BuildLoadingScene(Engine& e, const GameData& data) {
    const UIBuilder ui{e};
    GameObject* canvas = ui.Canvas("Canvas", 0);
    GameObject* bg = ui.Stretched(canvas, "Fondo");
    auto* bgImg = bg->AddComponent<Image>();
    bgImg->sprite = "gradient";
    bgImg->color = {0.16f, 0.12f, 0.35f, 1};
    ui.Label(canvas, "Titulo", "Nebula Inn", 96, {0.5f, 0.7f}, {}, {1000, 140})->color = {1, 0.93f, 0.6f, 1};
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

    GameObject* boton = ui.Box(canvas, "Boton", {0.5f, 0.5f}, {}, {360, 110}, "rounded", {0.95f, 0.55f, 0.2f, 1});
    auto* button = boton->AddComponent<Button>();
    Text* textoBoton = ui.Label(boton, "Texto", "Reintentar", 44, {0.5f, 0.5f}, {}, {340, 100});
    textoBoton->material = -1;
    boton->SetActive(false);

    // Under the button, while the time cannot be had: what failed, then why the hotel needs the
    // time and what to try (room for three lines of a long settings path).
    GameObject* aviso = ui.Group(canvas, "Aviso", {0.5f, 0.5f}, {0, -150}, {1160, 170});
    auto mensaje = [&](GameObject* parent, const char* name, int size, Vec2 anchor, Vec2 pos, Vec2 box, Color color) {
        Text* t = ui.Label(parent, name, "", size, anchor, pos, box);
        t->material = -1;
        t->color = color;
        return t;
    };
    Text* motivo = mensaje(aviso, "Motivo", 32, {0.5f, 1}, {0, -22}, {1160, 44}, {1, 0.86f, 0.55f, 1});
    Text* razon = mensaje(aviso, "Razon", 24, {0.5f, 1}, {0, -100}, {1100, 108}, {0.86f, 0.84f, 1, 1});
    razon->vAlign = 0;
    aviso->SetActive(false);
    Text* estado = mensaje(canvas, "Estado", 22, {0.5f, 0}, {0, 118}, {1000, 32}, {0.7f, 0.68f, 0.9f, 1});

    GameObject* api = e.CreateObject("WroldTimeAPI");
    auto* w = api->AddComponent<WroldTimeAPI>();
    w->Boton = boton;
    w->Aviso = aviso;
    w->Motivo = motivo;
    w->Razon = razon;
    w->Estado = estado;
    w->TextoBoton = textoBoton;
    w->textos = &data.timeTexts;
    button->AddListener([w] {
        // The first instance is the live one even if this scene was loaded again.
        if (WroldTimeAPI::Inst) WroldTimeAPI::Inst->Retry();
        else w->Retry();
    });
}

// The subsystems' parts of the game scene, one line each, in the order the start waves need. The
// engine runs Start in the order components were made and end-of-frame waits in the order their
// routines began, so a part listed earlier is ready for the parts after it:
//  1. Awake (all before any Start): each component reads its own keys.
//  2. Start: the areas register with the menus and add their levels to the hotel totals; the
//     inventory places the rooms' furniture; the welcome-back screen, which reads the completed
//     totals, comes after every area.
//  3. End of the first frame: the price equation fills the upgrade tables, then the welcome-back
//     screen counts the gold earned away.
using BuildPart = void (*)(SceneContext&);
constexpr BuildPart kGameSceneParts[] = {
    BuildMap,           // the buildings, places and routes every later part stands on
    BuildGuests,        // the ship manager's totals and the elevator
    BuildAreas,         // the areas with their levels and menus' rows
    BuildHabitaciones,  // the rooms with their levels
    BuildHuespedes,     // the guests' services
    BuildLavanderia,    // the laundry and its robots
    BuildReacciones,    // reaction bubbles and coin pop-ups
    BuildMenus,         // the three panels and their dispatcher
    BuildRewards,
    BuildInventory,     // stock and pools; places the furniture of the rooms at Start
    BuildTienda,        // the shop, which borrows the inventory's counters while open
    BuildProduction,    // greenhouse, machines, achievements, zone switch
    BuildPlanetas,      // planet menu, transitions, digging grid, crystal field
    BuildPresentation,  // the camera and its tap table, over the buildings above
    BuildWelcome,       // welcome-back screen, music, settings: they read the totals and the camera
    BuildEstadisticas,  // the history and its panel: it reads the wallet and the totals above
    BuildTutorial,      // the guide: points at the buttons and buildings of every part above
    BuildAds,           // the advert manager and the gift offer, over the HUD; tells the welcome-back screen
    BuildRotulos,       // names on hover of the HUD's counters, over everything above
};

}  // namespace

void BuildGameScene(Engine& e, const GameData& data) {
    e.Build([&] {
        GameObject* world = e.CreateObject("Hotel");
        const UIBuilder ui{e};
        GameObject* hud = ui.Canvas("HUD", 0);
        GameObject* windows = ui.Canvas("Ventanas", 10);
        SceneContext ctx{e, data, world, hud, windows};
        for (BuildPart part : kGameSceneParts) part(ctx);
    });
}

void RegisterScenes(Engine& engine, std::shared_ptr<const GameData> data) {
    engine.RegisterScene(kLoadingScene, [data](Engine& e) {
        BuildLoadingScene(e, *data);
        BuildStartupServices(e, *data);
    });
    engine.RegisterScene(kGameScene, [data](Engine& e) { BuildGameScene(e, *data); });
}

}  // namespace nebula
