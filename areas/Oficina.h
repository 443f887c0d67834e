#pragma once
// The office. For now it holds only the gold cap and the marker shown while the gold is at the cap;
// the office upgrades' owner completes it (levels, the cap table, menu).
#include "core/Component.h"

namespace nebula {

class GameObject;

class Oficina final : public Component {
    NEBULA_COMPONENT(Oficina)
public:
    static Oficina* Inst;

    // The gold cap. The office always stands at its top level, whose cap this is.
    float MaxMoney = 1000000;
    GameObject* Alerta = nullptr;  // marker over the office while the gold is at the cap

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
