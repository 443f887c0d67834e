/*
 * Forwards requests to other components through their instance or a reflected path, and turns an
 * absent target into a no-op, false or a default.
 */
#include "planets/Enlaces.h"

#include "core/Reflect.h"
#include "presentation/Efectos.h"
#include "presentation/PorNombre.h"
#include "presentation/Tutorial.h"

namespace nebula::expedicion {

void Sonido(int id, float volumen) {
    if (Efectos::Inst) Efectos::Inst->Sonido2D(id, volumen);
}

void Tutorial(int paso) {
    // Qualified because this function's own name hides the class.
    if (nebula::Tutorial::Inst) nebula::Tutorial::Inst->Cambio(paso);
}

void Llamar(const char* clase, const char* operacion) {
    if (Component* c = InstanciaPorNombre(clase)) LlamarPorNombre(*c, operacion);
}

bool Escribir(const std::string& path, const Value& v) {
    try {
        WritePath(path, v);
        return true;
    } catch (const ReflectError&) {
        return false;
    }
}

bool LeerBool(const std::string& path, bool porDefecto) {
    // Catches more than Escribir does, so a failed conversion to bool can also give the default.
    try {
        return ReadPath(path).AsBool();
    } catch (const ReflectError&) {
        return porDefecto;
    } catch (const std::exception&) {
        return porDefecto;
    }
}

// Ignores the result, so a missing hint is skipped.
void Pista(int k, bool on) { Escribir("Tutorial.Objetos[" + std::to_string(k) + "].active", Value::Bool(on)); }

}  // namespace nebula::expedicion
