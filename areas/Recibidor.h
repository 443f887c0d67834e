#pragma once
// The reception. For now it loads only its elements' levels; the reception upgrades' owner completes
// it (upgrade tables, instalments, lobby spots, menu).
#include <vector>

#include "core/Singleton.h"

namespace nebula {

class Recibidor final : public Singleton<Recibidor> {
    NEBULA_COMPONENT(Recibidor)
public:
    static constexpr const char* Texto = "Recibidor";
    static constexpr int kElements = 5;  // counter, two kinds of lobby spot, music, vending machine

    std::vector<int> NivelAreas;  // level of each element, saved as "Recibidor" + i

    void Awake() override;
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
