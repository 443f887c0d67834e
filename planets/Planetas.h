#pragma once
// The planet menu: choose seeds (the digging grid) or minerals (the crystal field), choose one of the
// planets the hangar has opened, pay the trip and travel; 1.5 s transitions going and coming back.
// While the player is away from the hotel the periodic gift offer is held back.
#include <array>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Routine.h"
#include "core/UI.h"
#include "presentation/SoundIds.h"
#include "scenedata/PlanetsData.h"

namespace nebula {

class GeneradorGrid;
class GeneradorCristales;

class Planetas final : public Component {
    NEBULA_COMPONENT(Planetas)
public:
    static constexpr float TiempoTrans = 1.5f;
    static constexpr int kPlanetas = static_cast<int>(PlanetsData::kPlanetas);
    static constexpr int kTutoGrid = 8;

    bool Semi = false;
    std::vector<float> Dinero;  // trip price by planet, from planets.json
    GameObject* MenuPlaneta = nullptr;
    GameObject* Atras = nullptr;
    std::vector<GameObject*> BotonesPlanetas;
    std::vector<Image*> BotonImPla;
    std::vector<std::string> PlanetaAct, PlanetaDes;
    std::vector<Text*> Textos;
    std::vector<Image*> ImBot;
    std::vector<std::string> Pulsado, Deselecc;
    std::vector<GameObject*> Minijugos;
    GeneradorGrid* Semilla = nullptr;
    GeneradorCristales* Mineral = nullptr;
    GameObject* TransicionIr = nullptr;
    GameObject* TransVue = nullptr;
    std::vector<std::string> Canciones;  // the planets' music clips

    static inline long ViajesHechos = 0;  // trips paid for since the program started

    void Awake() override;
    void Start() override;

    void Abrir();
    void Cerrar();
    void Semillas();
    void Minar();
    void IrPlaneta(int Id);
    void ComprobarAcceso();
    void TransVolv(bool ok);

    void Reflect(Reflector& r) override;

private:
    Routine TransDes(bool ok);
    Routine Volver(bool ok);
    void LiberarAnuncio();
    void Pista(int k, bool on);
    void Sonido(int id);
    void Pestana(bool semillas);
};

}  // namespace nebula
