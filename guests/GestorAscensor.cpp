#include "guests/GestorAscensor.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorAscensor, Inst)

void GestorAscensor::AcabarEspera(int tipo) { Esperas.push_back(tipo); }

void GestorAscensor::Reflect(Reflector& r) {
    r.Field("Esperas", Esperas);
    r.Method("AcabarEspera", [this](int tipo) { AcabarEspera(tipo); });
}

}  // namespace nebula
