#pragma once
// The ship manager. For now it holds only the star rating; the owner of ship arrivals and the
// hotel's completion figures completes it (counts, CalcularEstrellasFlujo, ship timer).
#include "core/Component.h"

namespace nebula {

class GestorNave final : public Component {
    NEBULA_COMPONENT(GestorNave)
public:
    static GestorNave* Inst;

    float Estrellas = 1;  // star rating 1 to 5; an unbuilt hotel rates 1

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
