#pragma once
// One numbered intersection of the route network, on an object named after its number ("0" … "23").
// Its lane points are children of the intersection they lead to, so a mover whose route ends finds the
// final target on the parent of the last point it reached.
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace nebula {

class Interseccion final : public Component {
    NEBULA_COMPONENT(Interseccion)
public:
    std::vector<int> Rutas;                // neighbours that can be walked to from here
    std::vector<Ref<GameObject>> Derecha;  // Derecha[i]: the right-hand lane point towards Rutas[i]
    Ref<GameObject> Origen;                // where a route starting here begins
    Ref<GameObject> Destino;               // the final target of a route ending here

    // Takes its slot in GestorRutas.Intersecciones by its object's name.
    void Start() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
