#pragma once
// The garden with its parking: element 0 adds parking places (5, then 5 more per level), elements 1
// and 2 are looks of the garden. A landing ship takes a place, a leaving one gives it back.
#include "areas/AreaMejorable.h"
#include "core/Singleton.h"

namespace nebula {

class Text;

class Jardin final : public Singleton<Jardin>, public AreaMejorable {
    NEBULA_COMPONENT(Jardin)
public:
    static constexpr int kPlazasIniciales = 5;
    static constexpr int kPlazasPorNivel = 5;

    Jardin() : AreaMejorable("Jardin") {}

    int PlazasParking = 0;            // free parking places now
    Text* TextoParking = nullptr;     // the free places, two digits at least
    Ref<GameObject> Excla;            // warning mark shown while the parking is full

    void Awake() override;
    void Start() override;

    void ActualizarMenu() override;
    // Redraws the parking label: the free places, teal, no warning.
    void CheckParking();

    void Reflect(Reflector& r) override;

protected:
    bool CuentaEnHotel(int i) const override { return i < 2; }
    void AlSubirNivel(int i, int L) override;
};

}  // namespace nebula
