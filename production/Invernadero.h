#pragma once
// The greenhouse: a row of pots (3 to 21, by its first upgrade element) in which seeds grow through
// their plant type's stage models into plants. A pot is a start date in trusted time plus the time
// still to run, so growth goes on while the game is closed; it is brought up to date on load, on
// opening the menu and when focus returns. The rest of a pot's growth can be bought with gems. Its
// upgrades (pots, pot quality, watering) use the shared upgrade ladder.
#include <array>
#include <string>
#include <vector>

#include "areas/AreaMejorable.h"
#include "areas/MenuFilas.h"
#include "core/Animator.h"
#include "core/DateTime.h"
#include "core/Ref.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "inventory/RaidTexto.h"
#include "production/CronometroSlider.h"
#include "scenedata/ProductionData.h"

namespace nebula {

class GameObject;
struct Prefab;

struct HuecosMacetas {
    bool Vacio = true;          // a free pot holds no record
    int Tipo = 0;               // plant type
    int SegundosFaltantes = 0;  // growth still to run as of FechaPlanta; 0 = ripe
    int Etapa = 0;              // stage model shown
    float Parte = 0;            // length of one stage
    float SegundosTotales = 0;  // the pot's whole growth time
    Ref<GameObject> Planta;     // the stage model in the pot
    DateTime FechaPlanta;

    void Reflect(Reflector& r) {
        r.Field("Vacio", Vacio);
        r.Field("Tipo", Tipo);
        r.Field("SegundosFaltantes", SegundosFaltantes);
        r.Field("Etapa", Etapa);
        r.Field("Parte", Parte);
        r.Field("SegundosTotales", SegundosTotales);
        r.Field("Planta", Planta);
        r.Field("FechaPlanta", FechaPlanta);
    }
};

struct SemillaSlider {
    Text* Cantidad = nullptr;
    GameObject* SemGame = nullptr;
    void Reflect(Reflector& r) {
        r.Field("Cantidad", Cantidad);
        r.Field("SemGame", SemGame);
    }
};

class Invernadero final : public Singleton<Invernadero>, public AreaMejorable {
    NEBULA_COMPONENT(Invernadero)
public:
    static constexpr int kMacetas = GreenhouseData::kMacetas;
    static constexpr float PorcentajeMejora = 5.0f;

    Invernadero() : AreaMejorable("Invernadero") {}

    std::vector<int> NumeroMacetas;
    std::vector<HuecosMacetas> huecosMacetas;
    std::vector<int> MacetasLibres, MacetasCreciendo, MacetasRecoger;
    std::vector<int> SegundosContador;
    std::vector<RoutineHandle> CorutinasPlantas;
    RoutineHandle ContadorDeTiempo;
    std::vector<CronometroSlider> Cronometros;
    std::vector<Ref<GameObject>> Macetas;

    // Scene-set.
    std::vector<SemillaSlider> Semillas;
    std::vector<GameObject*> PosicionesPlantas;  // one per pot
    std::vector<GameObject*> TierraRegada;       // one per pot
    std::vector<GameObject*> AnimMej;            // one stage-up effect per pot
    std::vector<std::string> MarcosPlantas;      // by planet
    GameObject* PadreCrono = nullptr;
    GameObject* BotonRecoger = nullptr;
    GameObject* BotonNoRecoger = nullptr;
    Slider* SliderAgua = nullptr;
    Button* RegarBoton = nullptr;
    std::vector<GameObject*> Pestana;  // [0] greenhouse page, [1] information page
    std::vector<Text*> InfoText;
    std::vector<RaidTexto> IdiomaText;  // the information page's texts, by language
    Animator* anim = nullptr;
    std::vector<BotonDesplegable> Boton;  // upgrade rows
    GameObject* Completo = nullptr;
    std::vector<const Prefab*> Maceta3, Maceta2, Maceta6;  // by pot-quality level
    std::vector<GameObject*> PosicionesMaceta;              // 7
    std::vector<GameObject*> Cajas;                         // 3

    void Awake() override;
    void Start() override;

    void Subir();
    void Bajar();
    void PonerSemilla(int Semilla);
    void Recoger();
    void AcortarGemas(int ID);
    void Regar();
    void CambioArea();
    void CambioInfo();
    void FocusPerdido();
    void Mejora(int i);
    void Comprar(int i) override { Mejora(i); }
    void ActualizarMenuMejora();
    void ActualizarMenu() override;

    // Growth time of plant type t at pot-quality level L1, and its stage length.
    float SegundosTotales(int t, int L1) const;
    // The pots that exist now.
    int MacetasExistentes() const;

    void Reflect(Reflector& r) override;

protected:
    void AlSubirNivel(int i, int L) override;
    bool CuentaEnHotel(int) const override { return false; }
    bool TutorialEnMenu() const override { return false; }

private:
    int Modelos(int t) const;
    void CalcularTiempoPasado(int p, DateTime now);
    void CalcularEtapaPosible(int p);
    void NuevaEtapa(int p);
    bool Escanear(int p, int& j, float& b) const;
    void AjustarCrono(int p, int s);
    void PonerModelo(int p, int k);
    void QuitarModelo(int p);
    void Madura(int p);
    void MostrarCrono(int p);
    void BotonesRecoger();
    void ColocarGrupo(int k);
    void ColocarGrupos();
    void MostrarCajas();
    void LlenarFilas(bool alAbrir);
    void Semilla(int t);
    void ParaRutina(int p);
    Routine PlantaLista(float Segundos, int Maceta);
    Routine ContarTiempoRegadio();
    Routine Mov();

    bool enPago_ = false;  // inside Mejora: the refresh after a payment refills the rows only
};

// The greenhouse's second, small panel.
class MenuInvernadero final : public Singleton<MenuInvernadero> {
    NEBULA_COMPONENT(MenuInvernadero)
public:
    Animator* anim = nullptr;
    void Subir();
    void Bajar();
    void Reflect(Reflector& r) override;
};

}  // namespace nebula
