#pragma once
// The game scene's living part: the spaceport's ships and their animation, the elevator with its guest
// pools and door, the room doors, and the tags and volumes that guests touch on furniture and lobby spots.
// Built after the map, the areas and the rooms, whose objects it finds by name.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildHuespedes(SceneContext& ctx);

}  // namespace nebula
