#pragma once
// A mini-game's music player: plays its clip in a loop while its object is shown.
#include <string>

#include "core/Component.h"

namespace nebula {

class MusicaMini final : public Component {
    NEBULA_COMPONENT(MusicaMini)
public:
    std::string clip;   // the clip now given to the player
    bool sonando = false;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    int voz_ = 0;
};

}  // namespace nebula
