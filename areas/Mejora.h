#pragma once
// The records of an area's upgrade ladder, shared by every upgradable area and the greenhouse.
// An element (`AreaMejora`) climbs its rungs (`Mejora`): rung k holds the payments from level k to
// k + 1 (instalments `OroFases`, then a final payment `Oro` with minerals and plants) and the model
// shown at level k. The last rung is never bought; it only supplies the top level's model.
#include <string>
#include <vector>

#include "core/Math.h"
#include "core/Reflect.h"
#include "core/Ref.h"

namespace nebula {

class GameObject;

struct Mejora {
    float Oro = 0;                  // gold of the final payment
    std::vector<Vec2> Mineral;      // (mineral type, quantity) taken by the final payment
    std::vector<Vec2> Vegetales;    // (plant type, quantity) taken by the final payment
    int Requisito = 0;              // requirement code of Inventario.Requisito; 0 = none
    std::vector<float> OroFases;    // instalments paid in order before the final payment
    Vec2 Recompensa;                // (icon index in the menu's Recompensas, amount shown)
    std::string TextoRecompensa;    // shown instead of "+" and the amount when not empty
    Ref<GameObject> ObjetoMejora;   // the element's model at this level

    void Reflect(Reflector& r) {
        r.Field("Oro", Oro);
        r.Field("Mineral", Mineral);
        r.Field("Vegetales", Vegetales);
        r.Field("Requisito", Requisito);
        r.Field("OroFases", OroFases);
        r.Field("Recompensa", Recompensa);
        r.Field("TextoRecompensa", TextoRecompensa);
        r.Field("ObjetoMejora", ObjetoMejora);
    }
};

struct AreaMejora {
    std::string nombreArea;       // a label for whoever edits the data
    std::vector<Mejora> mejoras;  // the rungs; the top level is mejoras.size() − 1

    void Reflect(Reflector& r) {
        r.Field("nombreArea", nombreArea);
        r.Field("mejoras", mejoras);
    }
};

// A table of values indexed by a level.
struct ListaPrecios {
    std::vector<float> Precio;
    void Reflect(Reflector& r) { r.Field("Precio", Precio); }
};

}  // namespace nebula
