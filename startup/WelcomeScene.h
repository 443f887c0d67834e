#pragma once
// Builders of the returning player's screen, the reminders, the music and the settings window.
#include "core/Engine.h"
#include "scenedata/SceneContext.h"

namespace nebula {

struct GameData;

// Loading scene: the reminder component (kept across scenes) and the loading music.
void BuildStartupServices(Engine& e, const GameData& data);
// Game scene: the welcome-back screen, the music, the sound-effect player's clips and the settings
// window with its button on the main screen. Built after the areas and the camera, whose totals
// and gate it reads on its first frame.
void BuildWelcome(SceneContext& ctx);

}  // namespace nebula
