#pragma once
// The restaurant. For now it loads only its elements' levels (0 = out of service, repair sets 1); the
// restaurant's owner completes it (repair, upgrades, seats, cooks, menu).
#include <vector>

#include "core/Component.h"

namespace nebula {

class Restaurante final : public Component {
    NEBULA_COMPONENT(Restaurante)
public:
    static Restaurante* Inst;
    static constexpr const char* Texto = "Restaurante";
    static constexpr int kElements = 4;  // dining room, menu, kitchen, cooks

    std::vector<int> NivelAreas;  // level of each element, saved as "Restaurante" + i

    void Awake() override;
    void OnDestroy() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
