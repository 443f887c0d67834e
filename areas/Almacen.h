#pragma once
// The warehouse, in the ship zone: its one element raises the caps of every stock (each mineral
// kind, wood, each plant type). Whoever adds to a stock clamps it to the cap.
#include <vector>

#include "areas/AreaMejorable.h"
#include "core/Singleton.h"

namespace nebula {

// A table of whole numbers indexed by the warehouse level.
struct RaidInter {
    std::vector<int> Valor;
    void Reflect(Reflector& r) { r.Field("Valor", Valor); }
};

class Almacen final : public Singleton<Almacen>, public AreaMejorable {
    NEBULA_COMPONENT(Almacen)
public:
    Almacen() : AreaMejorable("Almacen") {}

    std::vector<RaidInter> ListaMejoras;  // 0 mineral cap, 1 wood cap, 2 plant cap, by level
    int MaxMinerales = 0;                 // cap of each mineral kind
    int MaxMadera = 0;                    // cap of wood
    int MaxPlantas = 0;                   // cap of each plant type

    void Awake() override;
    void Start() override;

    // Raises the area menu, then fills it (the warehouse opens in ship mode).
    void Subir();
    void ActualizarMenu() override;

    void Reflect(Reflector& r) override;

protected:
    bool CuentaEnHotel(int) const override { return false; }
    void AlSubirNivel(int i, int L) override;

private:
    void PonerMaximos();
};

}  // namespace nebula
