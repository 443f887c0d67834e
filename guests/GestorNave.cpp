#include "guests/GestorNave.h"

namespace nebula {

GestorNave* GestorNave::Inst = nullptr;
NEBULA_REGISTER_INSTANCE(GestorNave, Inst)

void GestorNave::Awake() { Inst = this; }

void GestorNave::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void GestorNave::Reflect(Reflector& r) { r.Field("Estrellas", Estrellas); }

}  // namespace nebula
