#pragma once
// Stand-in for the elevator manager until guests arrive: AcabarEspera only records that it was
// called and with which kind of place (0 room, 1 restaurant table, 2 spa spot), so that a scenario
// can see an area tell the elevator a place is ready. It sends no guest anywhere.
#include <vector>

#include "core/Singleton.h"

namespace nebula {

class GestorAscensor final : public Singleton<GestorAscensor> {
    NEBULA_COMPONENT(GestorAscensor)
public:
    std::vector<int> Esperas;  // the argument of every AcabarEspera call, in order

    void AcabarEspera(int tipo);

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
