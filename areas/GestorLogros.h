#pragma once
// The 69 achievements: their states (open, reached, claimed), their conditions over the areas' levels,
// the service counters and the rooms, the gem rewards and texts from the scene data, the claiming, and
// the marker of the three menus that tells that something can be claimed. Conditions are tested only
// when a menu of the achievement's area is refreshed.
#include <array>
#include <vector>

#include "core/Singleton.h"
#include "inventory/RaidTexto.h"

namespace nebula {

class GestorLogros final : public Singleton<GestorLogros> {
    NEBULA_COMPONENT(GestorLogros)
public:
    static constexpr int kLogros = 69;
    static constexpr int kAreas = 8;

    std::vector<RaidTexto> TextosLogros;  // by language: the text of every achievement
    std::vector<int> Logros;              // state: 0 open, 1 reached, 2 claimed
    std::vector<int> Recompensas;         // gems paid on claiming
    int LogroNum = 0, CantLogro = 0, IDLogro = 0;  // range and area of the menu refreshed last
    std::array<bool, kAreas> AreasDisponibles{};   // the area has a reached, unclaimed achievement

    void Awake() override;

    void CheckLogro(int Logro, int Max, int IDL);
    void ComprobarLogro(int Logro);
    void ReclamarPremio(int ID);

    // The area id whose range holds achievement a (−1 outside 0 … 68).
    static int AreaDe(int a);
    // Whether achievement a's condition holds now.
    static bool Cumple(int a);

    void Reflect(Reflector& r) override;

private:
    void Marcador(int area, bool visible);
};

}  // namespace nebula
