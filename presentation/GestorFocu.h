#pragma once
// When the application comes back to the foreground, the production machines catch up on the time
// that passed: the greenhouse, then the wood machine, then the furniture machine. A machine not in
// the scene is passed over. Losing focus does nothing here.
#include "core/Singleton.h"

namespace nebula {

class GestorFocu final : public Singleton<GestorFocu> {
    NEBULA_COMPONENT(GestorFocu)
public:
    void OnApplicationFocus(bool focus) override;
};

}  // namespace nebula
