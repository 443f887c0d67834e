#pragma once
// A level-up celebration: switched on by an area when a level is bought, it shows for a few seconds
// and switches itself off again.
#include "core/Component.h"

namespace nebula {

class Celebracion final : public Component {
    NEBULA_COMPONENT(Celebracion)
public:
    static constexpr float kDuracion = 5;

    void OnEnable() override;
    void Reflect(Reflector& r) override;

private:
    Routine Apagar();
};

}  // namespace nebula
