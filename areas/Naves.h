#pragma once
// The hangar, in the ship zone: element 0 opens planets to travel to, element 1 lengthens the
// digging grid's battery, element 2 lowers the taps the drill needs per crystal.
#include "areas/AreaMejorable.h"
#include "areas/PresentadorEscalera.h"
#include "core/Singleton.h"

namespace nebula {

class Naves final : public Singleton<Naves>, public AreaMejorable {
    NEBULA_COMPONENT(Naves)
public:
    static constexpr int kToquesIniciales = 5;
    static constexpr int kBateriaInicial = 60;
    static constexpr int kBateriaPorNivel = 20;

    Naves() : AreaMejorable("Naves") {}

    int Bateria = 0;  // battery of the digging grid
    int Toques = 0;   // taps the drill needs per crystal

    void Awake() override;
    void Start() override;

    void ActualizarMenu() override;

    void Reflect(Reflector& r) override;

protected:
    bool CuentaEnHotel(int) const override { return false; }
    // The hangar raises the upgrade lesson when the final payment is made, not when its menu shows.
    bool TutorialEnMenu() const override { return false; }
    void AntesDelPagoFinal(int) override { PresentadorEscalera::LeccionMejora(); }
    void AlSubirNivel(int i, int L) override;
};

}  // namespace nebula
