#pragma once
// Deletes every saved key when it is created and does nothing else. A scene holding it starts
// every run as a new game; no scene of the shipped game holds it.
#include "core/Component.h"

namespace nebula {

class Reset final : public Component {
    NEBULA_COMPONENT(Reset)
public:
    void Awake() override;
};

}  // namespace nebula
