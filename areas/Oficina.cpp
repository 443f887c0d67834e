#include "areas/Oficina.h"

#include "core/GameObject.h"

namespace nebula {

Oficina* Oficina::Inst = nullptr;
NEBULA_REGISTER_INSTANCE(Oficina, Inst)

void Oficina::Awake() { Inst = this; }

void Oficina::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void Oficina::Reflect(Reflector& r) {
    r.Field("MaxMoney", MaxMoney);
    r.Field("Alerta", Alerta);
}

}  // namespace nebula
