#pragma once
// A guest room. It opens for a fixed price, then rises one level at a time; each level furnishes the
// next slot with a basic piece (slot s holds furniture type s), and the player swaps the piece of any
// slot for another class in stock. The furniture sets the gold of a stay and the stay times.
#include <optional>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace nebula {

class GameObject;
class Puerta;

class Habitacion final : public Component {
    NEBULA_COMPONENT(Habitacion)
public:
    static constexpr int kFullLevel = 7;        // every slot furnished: the level of the matching-set bonus
    static constexpr float kBonusSet = 1.25f;   // gold factor of a matching set
    static constexpr int kHabitacionReview = 4;  // opening this room offers the review prompt

    int IDHabitacion = 0;                        // the room's number, its index in the registry
    Vec2 RectificacionCamara;                    // camera offset when the room is tapped
    float Zoom = 0;                              // camera zoom when the room is tapped
    std::vector<GameObject*> PosicionesMuebles;  // one furniture position per slot (location and rotation)
    std::vector<int> ListaMuebles;               // class of the piece in each slot
    std::vector<GameObject*> Muebles;            // the placed pieces, in slot order
    float OroHabitacion = 0;                     // gold per stay, before the income multiplier
    float TiempoCama = 0, TiempoSilla = 0, TiempoSofa = 0;  // whole seconds on slots 0, 2 and 4
    int NivelHabitacion = 0;                                // slots in use; 0 = closed
    GameObject* PosLavar = nullptr;              // where the laundry robot stands to clean
    GameObject* RepararObj = nullptr;            // the closed-room look
    GameObject* Flecha = nullptr;                // tutorial arrow
    std::vector<Ref<GameObject>> Part;           // effect shown when the room reaches level L (index L)
    std::vector<float> PreciosMejora;            // price of level L → L + 1 at index L
    int PrecioReparar = 0;                       // price to open the room
    Ref<Puerta> puerta;                          // the room's door
    bool MismoTipo = false;                      // the matching-set bonus applies

    void Start() override;

    void Restaurar();
    void MejorarHabitacion();
    // The price of the next level (for a closed room, of opening it); nothing for a full room.
    std::optional<float> PrecioSiguiente() const;
    void CambiarMueble(int Tipo);
    // Raises the room menu and fills it at the end of the frame.
    void ActualizarMenu();
    // Adds the furniture's gold to the room's initial gold (once, at start).
    void CalcularOroHabitacion();
    // The furniture's gold from nothing, after a change.
    void CalcularNuevoOro();
    // Bed time, and chair and sofa times once those slots are in use.
    void PonerTiempos();

    void Reflect(Reflector& r) override;

private:
    float OroMuebles();
    void ColocarPieza(int slot, int cls);  // takes a piece of the class from its pool into the slot
    Routine Elevar();
    void Llenar();  // fills the room menu for this room
    RoutineHandle elevar_;
};

}  // namespace nebula
