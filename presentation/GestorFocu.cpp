/*
 * Passes a return to the foreground on to the machines through the name lookup in PorNombre, so
 * none of their headers is needed here.
 */
#include "presentation/GestorFocu.h"

#include "presentation/PorNombre.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorFocu, Inst)

void GestorFocu::OnApplicationFocus(bool focus) {
    if (!focus) return;
    static constexpr struct {
        const char* clase;
        // Must match an operation that the class registers in its Reflect.
        const char* operacion;
    } kOrden[] = {{"Invernadero", "FocusPerdido"},
                  {"GestorMaquinaMadera", "FocusRecuperado"},
                  {"GestorMaquinaMuebles", "FocusDevuelto"}};
    for (const auto& m : kOrden)
        if (Component* c = InstanciaPorNombre(m.clase)) LlamarPorNombre(*c, m.operacion);
}

}  // namespace nebula
