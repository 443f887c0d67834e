/*
 * Walks a route as a loop between the navigation agent and the trigger: SiguientePaso picks a
 * point, keeps it in Parada and sends the agent there; touching it makes PuntoAlcanzado advance
 * Posicion and call SiguientePaso again.
 */
#include "guests/Caminante.h"

#include "core/GameObject.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "guests/GestorRutas.h"
#include "guests/Interseccion.h"

namespace nebula {

void Caminante::Recorrer(const Recorrido& ruta) {
    Ruta = ruta;
    Posicion = 0;
    SiguientePaso();
}

void Caminante::Ir(Vec3 punto) {
    if (auto* agent = gameObject().GetComponent<NavAgent>()) agent->SetDestination(punto);
}

void Caminante::SiguientePaso() {
    // An empty route matches at once, so the walker heads straight for its final target.
    if (Posicion == Ruta.size()) {
        enRuta_ = false;
        Ir(DestinoFinal());
        Posicion = 0;
        return;
    }
    const GestorRutas* red = GestorRutas::Inst;
    if (!red) return;
    auto interseccion = [&](size_t n) -> Interseccion* {
        return n < red->Intersecciones.size() ? red->Intersecciones[n].get() : nullptr;
    };
    if (Posicion == 0) {
        const Interseccion* origen = interseccion(Ruta[0]);
        if (!origen || !origen->Origen) return;
        Parada = origen->Origen.get();
    } else {
        // Rutas and Derecha run in parallel: with Ruta {4, 7} and Posicion 1, if intersection 4
        // has 7 at Rutas[2], the walker goes to its Derecha[2].
        const Interseccion* p = interseccion(Ruta[Posicion - 1u]);
        if (!p) return;
        const int q = Ruta[Posicion];
        size_t i = 0;
        while (i < p->Rutas.size() && p->Rutas[i] != q) ++i;
        if (i == p->Rutas.size() || i >= p->Derecha.size() || !p->Derecha[i]) return;  // no way on: it stops
        Parada = p->Derecha[i].get();
    }
    enRuta_ = true;
    Ir(Parada->position());
}

void Caminante::PuntoAlcanzado(GameObject& punto) {
    AlTocarPunto(punto);
    // Read before the increment. A one-point route ends here, so it calls AlAcabarRuta and not
    // AlSalirDelOrigen; either hook runs before SiguientePaso, which may read the Destino just
    // set.
    const bool saliaDelOrigen = Posicion == 0;
    ++Posicion;
    if (Posicion == Ruta.size()) AlAcabarRuta(punto);
    else if (saliaDelOrigen) AlSalirDelOrigen();
    SiguientePaso();
}

void Caminante::AlAcabarRuta(GameObject& ultimoPunto) {
    GameObject* dueno = ultimoPunto.parent();
    const Interseccion* i = dueno ? dueno->GetComponent<Interseccion>() : nullptr;
    // Without such an intersection or its Destino, the previous target stays.
    if (i && i->Destino) Destino = i->Destino->position();
}

void Caminante::OnTriggerEnter(Collider& other) {
    if (Parada && &other.gameObject() == Parada.get()) PuntoAlcanzado(other.gameObject());
}

void Caminante::ReflectCaminante(Reflector& r) {
    r.Field("Ruta", Ruta);
    r.Field("Posicion", Posicion);
    r.Field("Parada", Parada);
    r.Field("Destino", Destino);
    r.Method("SiguientePaso", [this] { SiguientePaso(); });
}

void Caminante::Reflect(Reflector& r) { ReflectCaminante(r); }

}  // namespace nebula
