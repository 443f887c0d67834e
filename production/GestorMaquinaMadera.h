#pragma once
// The wood machine: four slots, each takes one plant and after the plant type's working time gives
// its wood, up to the warehouse's wood cap. A slot is a start date in trusted time plus the type's
// time, so processing goes on while the game is closed; it is re-timed on load, on opening the menu
// and when focus returns. A slot still processing can be finished for gems.
#include <array>
#include <string>
#include <vector>

#include "core/Animator.h"
#include "core/DateTime.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "production/CronometroSlider.h"

namespace nebula {

class GameObject;

struct HueMaqMad {
    bool Vacio = true;  // a free slot holds no content
    int Tipo = 0;       // plant type
    DateTime Fecha;     // when processing started

    void Reflect(Reflector& r) {
        r.Field("Vacio", Vacio);
        r.Field("Tipo", Tipo);
        r.Field("Fecha", Fecha);
    }
};

// The looks of one slot's button: [0] free, [1] processing, [2] ready, [3] unused.
struct TiposBoton {
    std::vector<GameObject*> Etapas;
    void Reflect(Reflector& r) { r.Field("Etapas", Etapas); }
};

// One row of the plant choice page.
struct InfoInv {
    Text* Tiempo = nullptr;
    Text* Cantidad = nullptr;
    Text* Recursos = nullptr;
    void Reflect(Reflector& r) {
        r.Field("Tiempo", Tiempo);
        r.Field("Cantidad", Cantidad);
        r.Field("Recursos", Recursos);
    }
};

class GestorMaquinaMadera final : public Singleton<GestorMaquinaMadera> {
    NEBULA_COMPONENT(GestorMaquinaMadera)
public:
    static constexpr const char* Text = "MaquinaMadera";
    static constexpr int PorcentajeTiempo = 40;
    static constexpr int PorcentajeRecursos = 20;
    static constexpr int kHuecos = 4;

    std::array<HueMaqMad, kHuecos> huecos{};
    std::array<int, kHuecos> Nivel{};
    std::array<int, kHuecos> Segundos{};
    std::vector<int> Pendientes;
    std::vector<int> Recoger;
    std::array<RoutineHandle, kHuecos> Finales{};
    RoutineHandle Contadores;
    int PosInv = 0;
    bool RecogerYa = false;

    // Scene-set.
    std::vector<GameObject*> Maquinas;  // [1] shown, [0] hidden
    std::vector<GameObject*> Menus;     // [0] slots page, [1] plant choice page
    std::vector<CronometroSlider> Cronometros;
    std::vector<nebula::Text*> CantRecompensa;
    std::vector<TiposBoton> tiposBotones;
    std::vector<InfoInv> infoInventario;
    std::vector<GameObject*> Ticks, MaxMadera;
    GameObject* Exclamacion = nullptr;
    GameObject* Gestor = nullptr;
    Animator* anim = nullptr;
    Animator* animMad = nullptr;
    Vec2 RectificacionCamara;
    float Zoom = 8;

    void Awake() override;
    void Start() override;

    void Subir();
    void Bajar();
    void FuncionHueco(int ID);
    void ColocarPlanta(int ID);
    void Voler();
    void FocusRecuperado();
    void CheckMadera();
    void QuitarMax();

    void Reflect(Reflector& r) override;

private:
    void ComprobarHueco(int i, DateTime now);
    void CalcularSeg(int i, DateTime now);
    void AjustarCrono(int s, int i);
    void PonerDatosSubir();
    void Mirar(int i, int etapa);
    void SenalLista(bool on);
    int Procesar(int tipo) const;
    int Material(int tipo) const;
    Routine FinFecha(int Segundos, int ID);
    Routine Cont();
    Routine ApagarAlerta();
    Routine Reactivar();
};

}  // namespace nebula
