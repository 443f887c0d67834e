#include "presentation/GestorFocu.h"

#include "production/GestorMaquinaMadera.h"
#include "production/GestorMaquinaMuebles.h"
#include "production/Invernadero.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorFocu, Inst)

void GestorFocu::OnApplicationFocus(bool focus) {
    if (!focus) return;
    // The greenhouse, then the wood machine, then the furniture machine count the time away.
    if (Invernadero::Inst) Invernadero::Inst->FocusPerdido();
    if (GestorMaquinaMadera::Inst) GestorMaquinaMadera::Inst->FocusRecuperado();
    if (GestorMaquinaMuebles::Inst) GestorMaquinaMuebles::Inst->FocusDevuelto();
}

}  // namespace nebula
