#include "production/GestorMaquinaMadera.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorMaquinaMadera, Inst)

void GestorMaquinaMadera::QuitarMax() { ++QuitarMaxLlamadas; }

void GestorMaquinaMadera::Reflect(Reflector& r) {
    r.Field("QuitarMaxLlamadas", QuitarMaxLlamadas);
    r.Method("QuitarMax", [this] { QuitarMax(); });
}

}  // namespace nebula
