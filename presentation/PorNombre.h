#pragma once
// Reaching a component by its class and member names, through the reflection every component
// registers. The camera's tap table and the focus hook find buildings and machines this way, so a
// table row names a class and an operation; a missing class or member is simply absent.
#include <optional>
#include <string>
#include <string_view>

#include "core/Component.h"
#include "core/Reflect.h"

namespace nebula {

// The live instance of a class with a static instance; null when the class is unknown or has none.
Component* InstanciaPorNombre(const std::string& clase);
// Whether the component registers an operation by that name.
bool TieneOperacion(Component& c, std::string_view operacion);
// Calls an operation without arguments; false when the component has no operation by that name.
bool LlamarPorNombre(Component& c, std::string_view operacion);
// Reads a field; nothing when there is no such field or its value does not convert.
std::optional<Value> LeerValorPorNombre(Component& c, std::string_view campo);

template <class T>
std::optional<T> LeerPorNombre(Component& c, std::string_view campo) {
    auto v = LeerValorPorNombre(c, campo);
    if (!v) return std::nullopt;
    try {
        return FromValue<T>(*v);
    } catch (const ReflectError&) {
        return std::nullopt;
    }
}

}  // namespace nebula
