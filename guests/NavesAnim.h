#pragma once
// On the spaceport's animated object: the events of the landing and take-off clips, and the ship's
// flight drawn from the clip's progress (down onto the pad, up into the sky).
#include "core/Component.h"
#include "core/Math.h"

namespace nebula {

class Animator;

class NavesAnim final : public Component {
    NEBULA_COMPONENT(NavesAnim)
public:
    static constexpr const char* kControlador = "Puerto";
    static constexpr float kDuracion = 4.0f;  // seconds of each clip
    static constexpr float kAltura = 30.0f;   // where a ship comes from and goes to, above the pad

    Vec3 Pos;  // where its sounds play

    void NaveDentro();
    void CambiarInt();
    void NaveFuera();
    // A ship's parking place and air unit come back, and ships may come again.
    static void DevolverPlazas();
    void RealizarSonidoNave();
    void CompuertaSonido();
    void CerrarCompuert();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    void Sonido(int id, float rango);
    Animator* anim_ = nullptr;
};

// Registers the spaceport's controller (integer "Aterrizar"; landing and take-off clips with their events).
void RegistrarControladorPuerto(class Engine& e);

}  // namespace nebula
