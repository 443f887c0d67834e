#include "areas/Recibidor.h"

#include "inventory/Keys.h"
#include "core/SavedGame.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Recibidor, Inst)

void Recibidor::Awake() {
    NivelAreas.assign(kElements, 0);
    for (int i = 0; i < kElements; ++i)
        NivelAreas[static_cast<size_t>(i)] = SavedGame::GetInt(keys::AreaLevel(Texto, i));
}

void Recibidor::Reflect(Reflector& r) { r.Field("NivelAreas", NivelAreas); }

}  // namespace nebula
