#pragma once
// The guide's pointers. A UI pointer lives on the guide's canvas, above every window, and each frame
// stands by the object it points at (a button of the HUD or of a menu): a glow over it and an arrow
// beside it, both gone while that object is hidden or covered by a window. A world pointer is an arrow model over a
// building that bobs up and down. Either may switch itself off after a while (a passing highlight).
#include "core/Component.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/UI.h"

namespace nebula {

class PunteroTutorial final : public Component {
    NEBULA_COMPONENT(PunteroTutorial)
public:
    Ref<GameObject> objetivo;    // UI: what it points at
    Ref<RectTransform> flecha;   // UI: the arrow, or none
    Ref<RectTransform> halo;     // UI: the glow over the target
    Vec2 direccion{0, -1};       // UI: the way the arrow points, on screen (y up)
    bool mundo = false;          // an arrow model over a building
    float dura = 0;              // switches itself off this many seconds after being shown; 0 never
    bool primerHijo = false;     // UI: points at the first shown child of `objetivo` instead

    void OnEnable() override;
    void Update() override;
    void Reflect(Reflector& r) override;
    // The player sees it: shown, and for a UI pointer its glow or arrow up (its target in sight).
    bool Apunta() const;
    // What it points at now: `objetivo`, or with `primerHijo` its first shown child (none: nothing).
    GameObject* Blanco() const;

private:
    void Seguir();
    bool Tapado(GameObject* blanco, Vec2 centroPx, const Canvas* propio) const;
    void VerPartes(bool on);

    float tiempo_ = 0;
    float alturaBase_ = 0;
    bool base_ = false;
};

// Fades its image out over `duracion` seconds each time it is shown.
class FundidoTutorial final : public Component {
    NEBULA_COMPONENT(FundidoTutorial)
public:
    Ref<Image> imagen;
    float duracion = 1;
    void OnEnable() override { tiempo_ = 0; }
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    float tiempo_ = 0;
};

}  // namespace nebula
