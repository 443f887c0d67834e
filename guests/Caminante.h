#pragma once
// Walking a route of the route network, the same way for guests and laundry robots: the navigation
// agent on the same object walks to one point at a time (a route's origin, then the right-hand lane
// point towards each next intersection), and the mover's own trigger volume touching that point moves
// it on. Guests and robots derive from this and add their own final target and what they do on the way.
#include "core/Component.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "scenedata/TablaRutas.h"

namespace nebula {

class Collider;
class NavAgent;

class Caminante : public Component {
    NEBULA_COMPONENT(Caminante)
public:
    Recorrido Ruta;              // the route being walked
    uint8_t Posicion = 0;     // index in Ruta of the next intersection to reach
    Ref<GameObject> Parada;   // the point currently walked to
    Vec3 Destino;             // the final target once the route is walked

    // Gives the mover `ruta` from its start and sends it to the route's origin.
    void Recorrer(const Recorrido& ruta);
    // Sends the agent to the next point of the route, or to the final target once it is walked.
    void SiguientePaso();
    // The mover's trigger volume touched `punto`, its Parada.
    void PuntoAlcanzado(GameObject& punto);
    // Walking to a point of its route (Parada), rather than to its final target.
    bool EnRuta() const { return enRuta_; }

    void OnTriggerEnter(Collider& other) override;
    void Reflect(Reflector& r) override;

protected:
    // What the mover does on a point before moving on (a guest's helmet at the airlock).
    virtual void AlTocarPunto(GameObject&) {}
    // The route is walked: sets Destino. The common rule is the Destino of the intersection that owns
    // the last point reached.
    virtual void AlAcabarRuta(GameObject& ultimoPunto);
    // Left the origin of a route; a guest shuts its room's door here when the route starts at its room.
    virtual void AlSalirDelOrigen() {}
    // The final target the agent walks to once the route is walked.
    virtual Vec3 DestinoFinal() const { return Destino; }

    void ReflectCaminante(Reflector& r);
    // Sent straight to a target of its own, off the route.
    void DejarRuta() { enRuta_ = false; }

private:
    void Ir(Vec3 punto);
    bool enRuta_ = false;
};

}  // namespace nebula
