#pragma once
// A guest room. For now it holds what the inventory fills in when it places the saved furniture at
// start, and the room's gold and stay times computed from that furniture; the rooms' owner completes
// it (opening, upgrading, swapping furniture, menu, door).
#include <vector>

#include "core/Component.h"

namespace nebula {

class GameObject;

class Habitacion final : public Component {
    NEBULA_COMPONENT(Habitacion)
public:
    static constexpr int kFullLevel = 7;  // every slot furnished: the level of the matching-set bonus

    int IDHabitacion = 0;                        // the room's number, its index in the registry
    std::vector<GameObject*> PosicionesMuebles;  // one furniture position per slot (location and rotation)
    std::vector<int> ListaMuebles;               // class of the piece in each slot
    std::vector<GameObject*> Muebles;            // the placed pieces, in slot order
    float OroHabitacion = 0;                     // gold per stay, before the income multiplier
    float TiempoCama = 0, TiempoSilla = 0, TiempoSofa = 0;  // whole seconds on slots 0, 2 and 4
    int NivelHabitacion = 0;                                // slots in use; 0 = closed
    bool MismoTipo = false;                                 // the matching-set bonus applies

    // Adds the furniture's gold to the room's initial gold (once, at start).
    void CalcularOroHabitacion();
    // Bed time, and chair and sofa times once those slots are in use.
    void PonerTiempos();

    void Reflect(Reflector& r) override;

private:
    float OroMuebles();
};

}  // namespace nebula
