#pragma once
// The air generator's menu: the same three tab pages and slide as the area menu; row i's buy button
// calls GeneradorAire.Mejora(i) and the build button GeneradorAire.AnadirGen().
#include <vector>

#include "areas/MenuFilas.h"
#include "areas/PanelArea.h"

namespace nebula {

class MenuGenerador final : public PanelArea<MenuGenerador> {
    NEBULA_COMPONENT(MenuGenerador)
public:
    static constexpr int kFilas = 4;  // one per generator
    static constexpr int kEstadisticas = 1;
    static constexpr int kLogros = 8;

    GameObject* AnadirBoton = nullptr;      // the build button
    GameObject* Completo = nullptr;
    std::vector<BotonDesplegable> Botones;  // one per generator
    std::vector<Estadistica> Estadisticas;
    Text* BotAnText = nullptr;              // build price
    Text* Info = nullptr;                   // information text

    void Awake() override;

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
