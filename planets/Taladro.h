#pragma once
// The drill of the crystal field: slides sideways towards the one finger on the screen, faster the
// farther the finger is, tilting towards it, and drops a tunnel piece every 0.02 s. On a big crystal
// it stops following the finger and counts taps instead.
#include <array>
#include <vector>

#include "core/Component.h"
#include "core/Pool.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "presentation/SoundIds.h"

namespace nebula {

struct Prefab;

class Taladro final : public Singleton<Taladro> {
    NEBULA_COMPONENT(Taladro)
public:
    static constexpr float RotMax = 40.0f;
    static constexpr float kReferencia = 1.35f;
    static constexpr float kDistanciaMax = 340;  // reference units from which the top speed holds
    static constexpr float kPaso = 0.02f;        // seconds between two tunnel pieces
    static constexpr int kPiezasPorPlaneta = 10;

    static inline bool CristalGrande = false;
    static inline int Toques = 0;

    bool Fin = true;
    float Speed = 720;
    float Max = 0, Min = 0, x1 = 0, m = 0, y1 = 0, m2 = 0;
    float Rotz = 0;
    bool Especial = false;            // the model's drilling-a-big-crystal look
    GameObject* anim = nullptr;       // the drill's model
    std::vector<GameObject*> Padre;   // one per planet: holders of the tunnel piece pools
    std::vector<const Prefab*> PreEstela;  // one tunnel piece template per planet
    std::vector<Ref<RectTransform>> Rastro;
    Canvas* canv = nullptr;
    ObjectPool pool;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A crystal switched off while the drill touches it says so only to the drill.
    void OnTriggerExit(Collider& other) override;

    void EmpezarRastro();
    void AcabarRastro();
    void LimpiarRastro();
    void RecicleObject(const Prefab& plantilla, GameObject* pieza, int planeta);

    // The speed line: speed for a finger `d` reference units away, and the tilt for a speed.
    float VelocidadPara(float d) const;
    float InclinacionPara(float velocidad) const;

    void Reflect(Reflector& r) override;

private:
    void Enderezar();  // holds the model upright under the tilt
    Routine PasoRastro();
    float Escala() const;
    RoutineHandle rastro_;
};

}  // namespace nebula
