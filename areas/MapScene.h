#pragma once
// The hotel's map: every building under the hotel's root with its model, tap volume and named places,
// the rooms' shells, the corridors, the spaceport and the player's ship, and the route network.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildMap(SceneContext& ctx);

// The route network alone, under `parent` ("GestorRutas" with its 24 intersections).
GameObject* BuildRouteNetwork(Engine& e, const GameData& data, GameObject* parent);

}  // namespace nebula
