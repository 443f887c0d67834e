/*
 * Files each declared route under its first and last intersection, so a route 3, 7, 5 becomes
 * Rutas[3][5].
 */
#include "guests/GestorRutas.h"

#include "core/GameObject.h"
#include "guests/Interseccion.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorRutas, Inst)

void GestorRutas::Awake() {
    const size_t n = gameObject().children().size();
    Intersecciones.assign(n, nullptr);
    Rutas.assign(n, std::vector<Recorrido>(n));
    // Routes must not be empty. One that starts or ends beyond the children is left out, and a
    // later route for the same pair replaces the earlier.
    for (const Recorrido& ruta : TablaRutas())
        if (ruta.front() < n && ruta.back() < n) Rutas[ruta.front()][ruta.back()] = ruta;
}

void GestorRutas::Reflect(Reflector& r) {
    r.Field("Intersecciones", Intersecciones);
    r.Field("Rutas", Rutas);
}

}  // namespace nebula
