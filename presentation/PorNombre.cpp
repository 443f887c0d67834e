/*
 * Looks components up in the instance registry and reaches their members through a reflection node
 * made afresh for each call.
 */
#include "presentation/PorNombre.h"

#include <vector>

namespace nebula {

Component* InstanciaPorNombre(const std::string& clase) { return InstanceRegistry::Find(clase, nullptr); }

bool TieneOperacion(Component& c, std::string_view operacion) {
    // Operations are listed with a trailing "()", so a field of the same name does not match.
    const std::string buscado = std::string(operacion) + "()";
    for (const std::string& n : MakeNode(c)->Names())
        if (n == buscado) return true;
    return false;
}

bool LlamarPorNombre(Component& c, std::string_view operacion) {
    const std::vector<Value> sinArgumentos;
    Value resultado;
    return MakeNode(c)->Call(operacion, sinArgumentos, resultado);
}

std::optional<Value> LeerValorPorNombre(Component& c, std::string_view campo) {
    NodePtr n = MakeNode(c)->Member(campo);
    if (!n) return std::nullopt;
    try {
        return n->Get();
    } catch (const ReflectError&) {
        // A failed conversion reads as an absent field.
        return std::nullopt;
    }
}

}  // namespace nebula
