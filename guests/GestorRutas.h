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
    NodosRuta Nombrados;                                 // the map's named intersections

    // Sizes both tables by the number of children and declares the route table.
    void Awake() override;
    // The route from intersection a to b of the live network; null without one.
    static const Recorrido* Ruta(int a, int b);
    // The same as a copy; empty without one.
    static Recorrido RutaEntre(int a, int b);
    // The named intersections of the live network; every one -1 without one.
    static const NodosRuta& Nodos();
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
