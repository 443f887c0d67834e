/*
 * Builds a square table of routes at Awake and answers lookups from it through static functions
 * that also work when no network exists.
 */
#include "guests/GestorRutas.h"

#include "core/GameObject.h"
#include "guests/Interseccion.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(GestorRutas, Inst)

void GestorRutas::Awake() {
    // A route is filed under its first and last intersections, one way only: 2, 5, 7 goes in
    // Rutas[2][7], not Rutas[7][2]. Routes with an end beyond the children are skipped.
    const size_t n = gameObject().children().size();
    Intersecciones.assign(n, nullptr);
    Rutas.assign(n, std::vector<Recorrido>(n));
    for (const Recorrido& ruta : TablaRutas())
        if (ruta.front() < n && ruta.back() < n) Rutas[ruta.front()][ruta.back()] = ruta;
}

const Recorrido* GestorRutas::Ruta(int a, int b) {
    const GestorRutas* red = Inst;
    if (!red || a < 0 || b < 0 || static_cast<size_t>(a) >= red->Rutas.size() ||
        static_cast<size_t>(b) >= red->Rutas[static_cast<size_t>(a)].size())
        return nullptr;
    // Points into the table; a valid pair with no declared route gives an empty route, not null.
    return &red->Rutas[static_cast<size_t>(a)][static_cast<size_t>(b)];
}

Recorrido GestorRutas::RutaEntre(int a, int b) {
    const Recorrido* r = Ruta(a, b);
    return r ? *r : Recorrido{};
}

const NodosRuta& GestorRutas::Nodos() {
    static const NodosRuta ninguno;
    return Inst ? Inst->Nombrados : ninguno;
}

void GestorRutas::Reflect(Reflector& r) {
    r.Field("Intersecciones", Intersecciones);
    r.Field("Rutas", Rutas);
}

}  // namespace nebula
