#include "presentation/Controles.h"

namespace nebula {

Controles* Controles::Instance = nullptr;
NEBULA_REGISTER_INSTANCE(Controles, Instance)

void Controles::Awake() {
    Instance = this;
    Moverse = true;
}

void Controles::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Controles::Reflect(Reflector& r) { r.Field("Moverse", Moverse); }

}  // namespace nebula
