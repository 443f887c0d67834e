#include "areas/AreasScene.h"

#include "areas/AreasLadderScene.h"
#include "areas/Restaurante.h"
#include "guests/GestorNave.h"
#include "scenedata/GameData.h"

namespace nebula {

void BuildAreas(SceneContext& ctx) {
    Engine& e = ctx.engine;
    e.CreateObject("GestorNave")->AddComponent<GestorNave>();

    BuildLadderAreas(ctx);
    e.CreateObject("Restaurante", ctx.world)->AddComponent<Restaurante>();
}

}  // namespace nebula
