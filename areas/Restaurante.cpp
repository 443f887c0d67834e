#include "areas/Restaurante.h"

#include "inventory/Keys.h"
#include "core/SavedGame.h"

namespace nebula {

Restaurante* Restaurante::Inst = nullptr;
NEBULA_REGISTER_INSTANCE(Restaurante, Inst)

void Restaurante::Awake() {
    Inst = this;
    NivelAreas.assign(kElements, 0);
    for (int i = 0; i < kElements; ++i)
        NivelAreas[static_cast<size_t>(i)] = SavedGame::GetInt(keys::AreaLevel(Texto, i));
}

void Restaurante::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void Restaurante::Reflect(Reflector& r) { r.Field("NivelAreas", NivelAreas); }

}  // namespace nebula
