#pragma once
// The main display's alert icon: it tells whether the wood machine, the furniture machine or both
// have something to collect. Refreshed one frame after a machine's ready state may have changed.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class InterfazPrincipal final : public Singleton<InterfazPrincipal> {
    NEBULA_COMPONENT(InterfazPrincipal)
public:
    Image* AlertaIm = nullptr;
    std::vector<std::string> AlertasSpr;  // [0] wood ready, [1] furniture ready, [2] both

    void CheckAlerta();

    void Reflect(Reflector& r) override;

private:
    Routine Alerta();
    RoutineHandle alerta_;
};

}  // namespace nebula
