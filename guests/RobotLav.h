#pragma once
// A laundry robot: it fetches its cart, pushes it along the route network to a dirty room, cleans the
// room while a bar fills, pushes the cart back, washes the towels at its machine, parks the cart and
// rests on its mat before it takes the next room. Each step starts when its trigger volume touches the
// next place ("Carro", "Limpiar", "Lavadora", "Descanso"); route following is Caminante's.
#include <vector>

#include "core/Ref.h"
#include "guests/Caminante.h"
#include "guests/Fase.h"

namespace nebula {

class Animator;
class NavAgent;
class Reproductor;

class RobotLav final : public Caminante {
    NEBULA_COMPONENT(RobotLav)
public:
    // Stages of a job (Etapa).
    static constexpr int kACarro = 0, kAHabitacion = 1, kLimpiando = 2, kALavadora = 3, kLavando = 4, kADescanso = 5;
    // Poses: values of the animation parameter "Estado".
    static constexpr int kReposo = 0, kAndando = 1, kEmpujando = 2, kEnLavadora = 3;
    static constexpr const char* kTag = "Robot";

    int IdRobot = 0;
    Animator* anim = nullptr;       // of the animated child; integer parameter "Estado"
    NavAgent* nav = nullptr;
    int Habitacion = -1;            // the room being served
    int Etapa = kADescanso;
    Ref<GameObject> Pos;            // the robot's own final target at the end of a route or walk
    Ref<GameObject> Carro;          // its cart
    GameObject* PosCarro = nullptr; // where the cart is held while pushed
    std::vector<GameObject*> Toallas;  // [0] dirty towels carried to the machine, [1] clean towels
    RoutineHandle Sonido;           // the running sound loop
    Ref<Reproductor> audios;        // the player of the loop's last sound, stopped when the loop ends
    bool Descansando = false;       // on its mat, resting or idle

    void Awake() override;
    // Watches the phase: a walk's target that moved is walked to again, a phase beyond its bound ended.
    void Update() override;

    // Walks to its cart (the wake-up animation's event).
    void IrCarro();
    // Next step of the route; after its end, to Pos.
    void SeguirRuta();
    // Its room is not clean yet: on the way there, or the cleaning bar still filling.
    bool SinLimpiar() const { return Etapa == kACarro || Etapa == kAHabitacion || (Etapa == kLimpiando && limpiando_); }
    // Sets the pose.
    void Estado(int e);
    // The phase of its job; `cota` is how long it may last, by default the phase's own bound.
    void Pasar(FaseRobot f, double cota = -1);
    FaseRobot FaseActual() const { return fase_; }
    fases::Atasco Situacion() const;
    // Ends the job where it stands: a room not yet clean is dirty again and waits for a robot, the
    // cart is parked, and the robot is idle on its mat.
    void Reiniciar();

    void OnTriggerEnter(Collider& other) override;
    void Reflect(Reflector& r) override;

protected:
    void AlAcabarRuta(GameObject& ultimoPunto) override;
    void AlSalirDelOrigen() override;
    Vec3 DestinoFinal() const override;

private:
    bool EsMio(const GameObject& o, const std::vector<GameObject*>& lugares) const;
    void Colocar(Vec3 p, Vec3 euler);
    void Ir(GameObject* punto);
    void SonarAqui(int id, float volumen);
    void IniciarSonido(int id);
    void PararSonido();
    Routine BucleSonido(int id);
    Routine Limpieza();
    Routine Lavado();
    Routine Reposo();

    bool Andando() const;
    GameObject* Objetivo() const;
    void TerminarPorCota();

    RoutineHandle trabajo_;
    bool limpiando_ = false;
    int barra_ = 0;                     // the progress bar of its running job
    GameObject* objetivo_ = nullptr;    // where a walk off the route goes
    FaseRobot fase_ = FaseRobot::Libre;
    fases::Tramo tramo_;
};

// On the robot's animated child: the wake-up clip's event sends the robot to its cart.
class RoboAni final : public Component {
    NEBULA_COMPONENT(RoboAni)
public:
    RobotLav* robo = nullptr;
    void Activado();
    void Reflect(Reflector& r) override;
};

// On a room's cleaning dust: its closing clip's event hides the dust.
class AnimPolvo final : public Component {
    NEBULA_COMPONENT(AnimPolvo)
public:
    Animator* Anim = nullptr;
    void OnEnable() override;
    void FinAnim();
    void Reflect(Reflector& r) override;
};

// Registers the robots' and the dust's animation controllers.
void RegistrarControladoresLavanderia(class Engine& e);

}  // namespace nebula
