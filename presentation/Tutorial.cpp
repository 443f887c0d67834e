#include "presentation/Tutorial.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Tutorial, Inst)

void Tutorial::Cambio(int i) { Cambios.push_back(i); }

void Tutorial::Reflect(Reflector& r) {
    r.Field("Cambios", Cambios);
    r.Method("Cambio", [this](int i) { Cambio(i); });
}

}  // namespace nebula
