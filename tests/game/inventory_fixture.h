#pragma once
// A game scene holding what the inventory needs (presentation and area stand-ins, the inventory
// itself) built from the real data files, on a fresh in-memory store and the headless platform.
#include <functional>
#include <memory>

#include "areas/AreasScene.h"
#include "core/Engine.h"
#include "core/SavedGame.h"
#include "core/UI.h"
#include "inventory/InventoryScene.h"
#include "platform/Platform.h"
#include "presentation/PresentationScene.h"
#include "scenedata/GameData.h"

namespace nebula::testing {

inline const GameData& RealData() {
    static const std::shared_ptr<GameData> data = LoadGameData(NEBULA_DATA_DIR);
    return *data;
}

class InventoryScene {
public:
    InventoryScene() {
        SavedGame::Bind(hp.store);
        engine.platform = &view;
        RegisterPrefabs(engine, RealData());
    }
    ~InventoryScene() { SavedGame::Bind(nullptr); }

    // Builds the scene (every Awake runs), then steps one frame (every Start runs).
    void Launch() {
        Build();
        engine.Step(1.0 / 60);
    }
    void Build() {
        engine.Build([&] {
            GameObject* world = engine.CreateObject("Hotel");
            GameObject* hud = Canvas("HUD", 0);
            GameObject* windows = Canvas("Ventanas", 10);
            SceneContext ctx{engine, RealData(), world, hud, windows};
            BuildPresentation(ctx);
            BuildAreas(ctx);
            BuildInventory(ctx);
        });
    }
    std::vector<int> Sounds() { return hp.audio.TakeSoundIds(); }

    HeadlessPlatform hp;
    Platform view = hp.View();
    Engine engine;

private:
    GameObject* Canvas(const char* name, int order) {
        GameObject* o = engine.CreateObject(name);
        o->AddComponent<nebula::Canvas>()->sortingOrder = order;
        o->AddComponent<RectTransform>();
        return o;
    }
};

}  // namespace nebula::testing
