/*
 * Files every numbered intersection in the route network under its own number at start, so that
 * routes can refer to intersections by index.
 */
#include "guests/Interseccion.h"

#include <charconv>
#include <string>

#include "core/EngineLog.h"
#include "core/GameObject.h"
#include "guests/GestorRutas.h"

namespace nebula {

void Interseccion::Start() {
    GestorRutas* rutas = GestorRutas::Inst;
    const std::string& name = gameObject().name;
    int n = -1;
    // The whole name must be a number: "7" takes slot 7, while "7b" stops before its end and "-1"
    // is below zero, so both are just logged.
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    if (!rutas || ec != std::errc() || end != name.data() + name.size() || n < 0 ||
        n >= static_cast<int>(rutas->Intersecciones.size())) {
        EngineLog::Warn("intersection \"" + name + "\" has no slot in the route network");
        return;
    }
    rutas->Intersecciones[static_cast<size_t>(n)] = this;
}

void Interseccion::Reflect(Reflector& r) {
    r.Field("Rutas", Rutas);
    r.Field("Derecha", Derecha);
    r.Field("Origen", Origen);
    r.Field("Destino", Destino);
}

}  // namespace nebula
