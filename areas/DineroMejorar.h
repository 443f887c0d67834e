#pragma once
// The upgrade-price equation: at the end of the game scene's first frame, once every area and room
// has loaded its levels, it computes the gold of every upgrade from a few budgets and three weight
// series and writes it into the areas' ladders, the rooms' price lists and the air generators'
// ladders, together with the two minerals most upgrades take. The data's values for those fields are
// only placeholders. Nothing is saved: changing a budget reprices every saved game.
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace nebula {

struct AreaMejora;
class Habitacion;

class DineroMejorar final : public Singleton<DineroMejorar> {
    NEBULA_COMPONENT(DineroMejorar)
public:
    static constexpr int NumMax = 15;       // length of each weight series, most rungs of a table
    static constexpr int NumAltoNorm = 60;  // range of the first mineral's amount
    static constexpr int NumBajoNorm = 10;
    static constexpr int NumAltoEsp = 20;   // range of the second mineral's amount
    static constexpr int NumBajoEsp = 4;

    std::vector<float> ResultadoEcuacion;  // weight series W: general areas
    std::vector<float> ResultadoEcHab;     // weight series H: rooms and air generators
    std::vector<float> ResultadoEcSpa;     // weight series S: spa
    std::vector<float> Resultado;          // gold of each rung of the table being computed
    int ValorMedio = 0;                    // budget of one upgradable element
    int RestaNorm = 0;
    int RestaEsp = 0;

    DineroMejorar();

    void Start() override;
    void Reflect(Reflector& r) override;

    // ---- the arithmetic, one table at a time ----
    // Gold of every rung of `t` (instalments and final payment) from budget B and series X.
    void PonerOro(AreaMejora& t, float B, const std::vector<float>& X);
    // Minerals of every rung of a general (spa = false) or spa table; no plants.
    void PonerMinerales(AreaMejora& t, bool spa) const;
    // A general area's or the spa's table: gold, then minerals.
    void PonerTabla(AreaMejora& t, float B, bool spa);
    // The price list of the room at registry position `posicion`.
    void PonerHab(Habitacion& h, int posicion) const;
    // An air generator's ladder: gold only, with series H.
    void PonerGen(AreaMejora& t, int generador);
    // The budget of element e of the area named `word` (general and spa areas).
    float Presupuesto(std::string_view word, int e) const;

    // Everything, on the live scene: every area in the equation's order, the rooms, the generators,
    // then the fixed corrections.
    void Calcular();

private:
    Routine Operacion();
    void Correcciones();
};

}  // namespace nebula
