#pragma once
// Tells the owner of a mini-game each time the mini-game's object is shown. The owners live on an
// object that stays active, so their instance and pools exist from the scene's start.
#include <functional>

#include "core/Component.h"

namespace nebula {

class AlMostrar final : public Component {
    NEBULA_COMPONENT(AlMostrar)
public:
    std::function<void()> mostrado;
    void OnEnable() override {
        if (mostrado) mostrado();
    }
};

}  // namespace nebula
