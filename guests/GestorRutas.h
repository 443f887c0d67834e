#pragma once
// The route network: the intersections (its children, by number) and the table of routes between
// them, Rutas[a][b] being the route from a to b or empty where none is declared.
#include <vector>

#include "core/Ref.h"
#include "core/Singleton.h"
#include "scenedata/TablaRutas.h"

namespace nebula {

class Interseccion;

class GestorRutas final : public Singleton<GestorRutas> {
    NEBULA_COMPONENT(GestorRutas)
public:
    std::vector<Ref<Interseccion>> Intersecciones;  // by number; filled as each intersection starts
    std::vector<std::vector<Recorrido>> Rutas;           // n × n

    // Sizes both tables by the number of children and declares the route table.
    void Awake() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
