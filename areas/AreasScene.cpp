#include "areas/AreasScene.h"

#include "areas/AreasLadderScene.h"
#include "areas/Restaurante.h"
#include "guests/GestorNave.h"
#include "scenedata/GameData.h"

namespace nebula {

void BuildAreas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    BuildLadderAreas(ctx);
    GameObject* restaurante = ctx.world->Find("Restaurante");  // the map's building, when it has one
    if (!restaurante) restaurante = e.CreateObject("Restaurante", ctx.world);
    restaurante->AddComponent<Restaurante>();
}

}  // namespace nebula
