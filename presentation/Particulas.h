#pragma once
// A celebration effect: each time its object is switched on, every particle effect plays, and five
// seconds later the object switches itself off (a second switch-on meanwhile does not extend it).
#include <vector>

#include "core/Component.h"

namespace nebula {

class GameObject;

class Particulas final : public Component {
    NEBULA_COMPONENT(Particulas)
public:
    static constexpr float kDuracion = 5;

    std::vector<GameObject*> Particulass;  // the effects; playing one shows it

    void OnEnable() override;
    void Reflect(Reflector& r) override;

private:
    Routine Apagar();
};

}  // namespace nebula
