#include "areas/AreasScene.h"

#include "areas/AreasLadderScene.h"
#include "guests/GestorNave.h"
#include "guests/ServiciosScene.h"
#include "scenedata/GameData.h"

namespace nebula {

void BuildAreas(SceneContext& ctx) {
    BuildLadderAreas(ctx);
    BuildServicios(ctx);  // the restaurant and the spa, the reception's line and the progress bars
}

}  // namespace nebula
