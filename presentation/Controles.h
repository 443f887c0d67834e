#pragma once
// The camera and touch-input component. For now it holds only the camera gate that windows close
// and open; the camera and input owner completes it.
#include "core/Component.h"

namespace nebula {

class Controles final : public Component {
    NEBULA_COMPONENT(Controles)
public:
    static Controles* Instance;

    bool Moverse = true;  // camera control enabled; a window clears it while open

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
