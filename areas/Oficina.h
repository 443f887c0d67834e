#pragma once
// The office: it caps the player's gold (`MaxMoney`, read by every gold income) and shows the cap on
// the time the hotel earns while the game is closed. It is complete in every game: both elements
// stand at their top level, so its menu offers no upgrade.
#include <vector>

#include "areas/AreaMejorable.h"
#include "core/Singleton.h"

namespace nebula {

class Oficina final : public Singleton<Oficina>, public AreaMejorable {
    NEBULA_COMPONENT(Oficina)
public:
    Oficina() : AreaMejorable("Oficina") {}

    std::vector<int> DineroListaMax;  // gold cap by level of element 0
    int MaxMoney = 0;                 // the gold cap now
    Ref<GameObject> CajaPlus;         // the large safe
    Ref<GameObject> Alerta;           // marker over the office while the gold is at the cap

    void Awake() override;
    void Start() override;

    void ActualizarMenu() override;

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
