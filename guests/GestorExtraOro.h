#pragma once
// Gold pop-ups: a coin rises where a guest has just paid and plays the coin sound. Pooled; the
// pop-ups lie on the same floor-laid surface as the progress bars.
#include <deque>
#include <memory>

#include "core/Animator.h"
#include "core/Math.h"
#include "core/Pool.h"
#include "core/Singleton.h"
#include "presentation/SoundIds.h"

namespace nebula {

class AnimDinero;
struct Prefab;

// One pooled pop-up.
struct ExtraGold {
    GameObject* SlidGame = nullptr;  // its object
    AnimDinero* AnimScr = nullptr;
    Animator* anim = nullptr;
    void Reflect(Reflector& r) {
        r.Field("SlidGame", SlidGame);
        r.Field("AnimScr", AnimScr);
        r.Field("anim", anim);
    }
};

class GestorExtraOro final : public Singleton<GestorExtraOro> {
    NEBULA_COMPONENT(GestorExtraOro)
public:
    static constexpr int kIniciales = 5;

    const Prefab* GoldPre = nullptr;
    GameObject* PadreSliders = nullptr;  // the floor-laid surface: local (x, y, 0) is the world's (x, z)
    Vec2 Rectificacion;
    int Creadas = 0;                     // pop-ups ever made

    void Awake() override;

    // A pop-up for the world point (x, z), given as (x, z, 0).
    ExtraGold* GetObject(const Prefab* plantilla, Vec3 posicion);
    void RecicleObject(const Prefab* plantilla, ExtraGold* e);
    int Libres() const;

    void Reflect(Reflector& r) override;

private:
    ObjectPool pool_;
    std::deque<std::unique_ptr<ExtraGold>> entradas_;
};

// On a pop-up: the rise, and its animation's events.
class AnimDinero final : public Component {
    NEBULA_COMPONENT(AnimDinero)
public:
    Vec3 Pos;                    // the world point it was raised for, as (x, z, 0)
    ExtraGold* Extra = nullptr;  // its pool entry
    Vec3 Base;                   // its local position when raised
    float Altura = 1.5f;         // how far it rises

    void Suena();
    void SeAcabo();
    // Switches the animation on one frame from now, from its beginning.
    void Arrancar();
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    Routine ArrancarLuego();
};

// Registers the pop-up's rising animation: "Suena" at `sonido` seconds, "SeAcabo" at its end.
void RegistrarControladorMoneda(class Engine& e, float duracion, float sonido);

}  // namespace nebula
