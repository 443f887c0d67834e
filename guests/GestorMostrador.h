#pragma once
// The reception counter and its line. Room and spa guests walk to the line's entry (`LejosFila`), join
// the line and walk to their place in it; the first walks to the counter spot (`CercaFila`), where one
// service runs at a time: a progress bar fills over the counter's serving time, a room guest pays for its
// room and walks to it, a spa guest walks on to the spa, and everyone behind moves up one place.
//
// More guests than places: the extra guests stand at the last place and move up as the line does.
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "inventory/Keys.h"

namespace nebula {

class NPC;

class GestorMostrador final : public Component {
    NEBULA_COMPONENT(GestorMostrador)
public:
    static constexpr int kMaxAtendidos = keys::kTopeAtendidosRec;

    std::vector<Ref<NPC>> NPCs;                  // the line; [0] at the counter or walking to it
    std::vector<Ref<GameObject>> PosicionesCola; // [0] the counter spot, then the places behind it
    Ref<GameObject> LejosFila;                   // the line's entry, one of the places
    bool Atendiendo = false;                     // a service is running
    int Servidos = 0;                            // guests served since the scene loaded

    void Awake() override;
    void OnDestroy() override;

    // A guest touched the line's entry / the counter spot.
    void Unirse(NPC& g);
    void Llegar(NPC& g);
    // Starts the service of the guest at the counter.
    void ComprarHabitacion();
    // A guest that leaves the hotel from the line: the guests behind it move up.
    void Quitar(NPC& g);
    // The scene's counter (its triggers hold it; it has no static instance of its own).
    static GestorMostrador* Actual();

    void Reflect(Reflector& r) override;

private:
    GameObject* Lugar(size_t i) const;
    Routine Servicio();
    RoutineHandle servicio_;
    int barra_ = 0;  // the running service's progress bar
};

// The trigger volume of the line's entry.
class LejosFila final : public Component {
    NEBULA_COMPONENT(LejosFila)
public:
    Ref<GestorMostrador> gestorMostrador;
    void OnTriggerEnter(Collider& other) override;
    void Reflect(Reflector& r) override { r.Field("gestorMostrador", gestorMostrador); }
};

// The trigger volume of the counter spot.
class CercaFila final : public Component {
    NEBULA_COMPONENT(CercaFila)
public:
    Ref<GestorMostrador> gestorMostrador;
    void OnTriggerEnter(Collider& other) override;
    void Reflect(Reflector& r) override { r.Field("gestorMostrador", gestorMostrador); }
};

}  // namespace nebula
