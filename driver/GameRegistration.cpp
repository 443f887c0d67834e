/*
 * Takes the game data from options when a load is already attached, otherwise loads it here, then
 * registers prefabs and scenes.
 */
#include "driver/Application.h"
#include "driver/DemoScene.h"
#include "scenedata/GameData.h"
#include "startup/GameScene.h"

namespace nebula {

void RegisterGame(Engine& engine, const AppOptions& options) {
    std::shared_ptr<const GameData> data = options.data.valid() ? options.data.get() : LoadGameData(options.dataDir);
    RegisterPrefabs(engine, *data);
    RegisterScenes(engine, data);
    RegisterDemoScene(engine);
}

}  // namespace nebula
