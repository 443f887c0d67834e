#pragma once
// Draws a guest's pose on its model from the animation parameter "Estado": upright when walking or
// standing, lower when seated, lying flat, and rocking while it eats.
#include "core/Component.h"

namespace nebula {

class Animator;

class Postura final : public Component {
    NEBULA_COMPONENT(Postura)
public:
    void Awake() override;
    void Update() override;

private:
    Animator* anim_ = nullptr;
    float t_ = 0;
};

}  // namespace nebula
