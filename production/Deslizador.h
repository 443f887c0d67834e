#pragma once
// Slides a production panel up and down with its animator's "Up", as the area panels slide.
#include <vector>

#include "areas/MenuDeslizante.h"
#include "core/Animator.h"
#include "core/Component.h"
#include "core/GameObject.h"

namespace nebula {

class Deslizador final : public Component {
    NEBULA_COMPONENT(Deslizador)
public:
    MenuDeslizante slide;
    Animator* anim = nullptr;
    std::vector<GameObject*> paginas;

    void Update() override { slide.Paso(anim, static_cast<float>(engine().time.deltaTime), paginas); }
    void Reflect(Reflector& r) override { r.Field("slide", slide); }
};

}  // namespace nebula
