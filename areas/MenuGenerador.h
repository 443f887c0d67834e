#pragma once
// The air generator's menu: the same three tab pages and slide as the area menu; row i's buy button
// calls GeneradorAire.Mejora(i) and the build button GeneradorAire.AnadirGen().
#include <vector>

#include "areas/MenuDeslizante.h"
#include "areas/MenuFilas.h"
#include "core/Singleton.h"

namespace nebula {

class MenuGenerador final : public Singleton<MenuGenerador> {
    NEBULA_COMPONENT(MenuGenerador)
public:
    static constexpr int kFilas = 4;  // one per generator
    static constexpr int kEstadisticas = 1;
    static constexpr int kLogros = 8;

    GameObject* AnadirBoton = nullptr;      // the build button
    GameObject* LogroDisponible = nullptr;
    GameObject* Completo = nullptr;
    std::vector<GameObject*> Pestana;       // 0 upgrades, 1 achievements, 2 information
    Animator* anim = nullptr;               // boolean "Up"
    std::vector<BotonDesplegable> Botones;  // one per generator
    std::vector<Estadistica> Estadisticas;
    std::vector<menu::Log> LogrosObjetos;
    Text* BotAnText = nullptr;              // build price
    Text* Info = nullptr;                   // information text

    MenuDeslizante slide;

    void Awake() override;
    void Update() override;

    void Subir();
    void Bajar();
    void CambioAMejoras();
    void CambioALogos();
    void CambioAInfo();

    bool Arriba() const;

    void Reflect(Reflector& r) override;
};

}  // namespace nebula
