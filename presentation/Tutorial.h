#pragma once
// Stand-in for the tutorial until it is built: Cambio only records the events raised, so that a
// scenario can see a tap on a building raise its lesson. It keeps no lesson state and shows nothing.
#include <vector>

#include "core/Singleton.h"

namespace nebula {

class Tutorial final : public Singleton<Tutorial> {
    NEBULA_COMPONENT(Tutorial)
public:
    std::vector<int> Cambios;  // events raised so far, in order

    void Cambio(int i);

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
