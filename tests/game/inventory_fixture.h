#pragma once
// The game scene, built by the game's own scene builder from the real data files, on a fresh
// in-memory store and the headless platform.
#include <memory>
#include <vector>

#include "core/Engine.h"
#include "core/SavedGame.h"
#include "platform/Platform.h"
#include "scenedata/GameData.h"
#include "startup/GameScene.h"

namespace nebula::testing {

inline const GameData& RealData() {
    static const std::shared_ptr<GameData> data = LoadGameData(NEBULA_DATA_DIR);
    return *data;
}

// The inventory tests' scene: the whole game scene, since the inventory reads the areas around it.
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
    void Build() { BuildGameScene(engine, RealData()); }
    std::vector<int> Sounds() { return hp.audio.TakeSoundIds(); }

    HeadlessPlatform hp;
    Platform view = hp.View();
    Engine engine;
};

}  // namespace nebula::testing
