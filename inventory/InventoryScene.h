#pragma once
// The inventory's part of the game scene: the Inventario object with the furniture pools' parent, the
// HUD's gold and gem counters (with the MAX marker and the gem-conversion button), the inventory
// window with its tabs, the development gold input, and GestorTraducciones with its label lists.
#include "scenedata/SceneContext.h"

namespace nebula {

void BuildInventory(SceneContext& ctx);

}  // namespace nebula
