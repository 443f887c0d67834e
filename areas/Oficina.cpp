/*
 * Sets the office to its top levels on waking and writes them to the save, then takes the gold cap
 * from the last entry of its list. With no element below its top, the menu refresh fills no
 * upgrade row and shows the completion banner beside two figures: the offline time limit and the
 * gold cap.
 */
#include "areas/Oficina.h"

#include "areas/BotonesDesplegables.h"
#include "areas/MenuArea.h"
#include "areas/PresentadorEscalera.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Keys.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(Oficina, Inst)

namespace {
constexpr int kOficinaLogro = 5;
}

void Oficina::Awake() {
    // Every game has the whole office: a lower saved level is raised to the top and saved.
    NivelAreas.assign(areas.size(), 0);
    // Sized like NivelAreas, one entry per element, but left at zero.
    Lvl.assign(areas.size(), 0);
    for (size_t e = 0; e < areas.size(); ++e) {
        NivelAreas[e] = NivelMaximo(static_cast<int>(e));
        SavedGame::SetInt(keys::AreaLevel(Texto, static_cast<int>(e)), NivelAreas[e]);
    }
}

void Oficina::Start() {
    // Must come before the loop below, which switches off element 0's models again so that only
    // the safe stands there.
    MostrarModelos();
    // The large safe stands where element 0's model would.
    if (!areas.empty())
        for (auto& m : areas[0].mejoras)
            if (m.ObjetoMejora) m.ObjetoMejora->SetActive(false);
    if (CajaPlus) CajaPlus->SetActive(true);
    // The last entry belongs to the top level. An empty list leaves MaxMoney as it was.
    if (!DineroListaMax.empty()) MaxMoney = DineroListaMax.back();
    if (MenuArea::Inst && MenuArea::Inst->TipoBoton) MenuArea::Inst->TipoBoton->ofi = this;
    SumarAlHotel();
}

void Oficina::ActualizarMenu() {
    PresentadorEscalera(*this).RefrescarMenuArea(&BotonesDesplegables::Ofi, kOficinaLogro, [this](MenuArea& m) {
        const int minutos = WroldTimeAPI::Inst ? WroldTimeAPI::Inst->MinutosDesconectadoMaximo : 0;
        // 150 minutes reads "2h : 30m" and 65 reads "1h : 5m", as minutes are not padded. Without
        // the time service it reads "0h : 0m".
        PresentadorEscalera::PonerEstadistica(m, 3, 28, std::to_string(minutos / 60) + "h : " + std::to_string(minutos % 60) + "m");
        PresentadorEscalera::PonerEstadistica(m, 4, 8, std::to_string(MaxMoney));
        for (size_t k = 0; k < 3; ++k) PresentadorEscalera::OcultarTexto(m, k);
    });
}

void Oficina::Reflect(Reflector& r) {
    ReflectEscalera(r);
    r.Field("DineroListaMax", DineroListaMax);
    r.Field("MaxMoney", MaxMoney);
    r.Field("CajaPlus", CajaPlus);
    r.Field("Alerta", Alerta);
}

}  // namespace nebula
