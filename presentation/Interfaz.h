#pragma once
// The switch between the hotel zone and the ship zone. A zone button starts a full-screen transition
// (animator parameter "Cambio"); at its midpoint the camera jumps to the other zone, the music
// changes and the two sets of objects swap; at its end camera control returns. Also the events of
// the tutorial's opening transition (AnimTrans).
#include <vector>

#include "core/Animator.h"
#include "core/Component.h"

namespace nebula {

class GameObject;

class Interfaz final : public Component {
    NEBULA_COMPONENT(Interfaz)
public:
    std::vector<GameObject*> Hotel, ObjHotel;  // shown in the hotel zone
    std::vector<GameObject*> Nave, ObjNave;    // shown in the ship zone
    Animator* anim = nullptr;                  // the transition, boolean "Cambio"
    int Estado = 0;                            // the zone being switched to: 0 hotel, 1 ship

    void Awake() override;
    void OnDestroy() override;

    void Cambio(int ID);
    void PonerEfectoSonido();
    void RealizarCambio();
    void ActivarMovimiento();
    void TutoAct();

    void Reflect(Reflector& r) override;

private:
    void Mostrar(bool hotel);
};

class AnimTrans final : public Component {
    NEBULA_COMPONENT(AnimTrans)
public:
    void Empezar();
    void Destruir();
    void Apagar();
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
