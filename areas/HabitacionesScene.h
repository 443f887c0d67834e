#pragma once
// The guest rooms' part of the game scene: each room object of the map ("Habitaciones/Habitacion<r>")
// gets its component, its furniture positions, its closed look, level-up effects and tutorial arrow;
// and the room registry.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildHabitaciones(SceneContext& ctx);

}  // namespace nebula
