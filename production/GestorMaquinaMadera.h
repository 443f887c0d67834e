#pragma once
// Stand-in for the wood machine until production is built: QuitarMax only counts its calls, so that
// a scenario can see the warehouse clear the machine's full state. It holds no machine state.
#include "core/Singleton.h"

namespace nebula {

class GestorMaquinaMadera final : public Singleton<GestorMaquinaMadera> {
    NEBULA_COMPONENT(GestorMaquinaMadera)
public:
    int QuitarMaxLlamadas = 0;

    void QuitarMax();

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
