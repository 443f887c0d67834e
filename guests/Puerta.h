#pragma once
// A room's door: guests and laundry robots open it ("Open" true) and shut it.
#include "core/Component.h"

namespace nebula {

class Animator;

class Puerta final : public Component {
    NEBULA_COMPONENT(Puerta)
public:
    static constexpr const char* kControlador = "Puerta";
    Animator* anim = nullptr;
    GameObject* Hoja = nullptr;  // the leaf drawn open or shut

    void Abrir();
    void CerrarInst();
    void CerrarS(float S);

    // The door of room `habitacion`, or none.
    static Puerta* DeHabitacion(int habitacion);

    void Update() override;
    void Reflect(Reflector& r) override;

private:
    Routine Cerrar(float S);
    RoutineHandle cerrando_;
};

// Registers the door's controller: states "Cerrada" and "Abierta" on the bool "Open".
void RegistrarControladorPuerta(class Engine& e);

}  // namespace nebula
