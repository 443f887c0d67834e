#pragma once
// The welcome-back screen of a returning player: the seven-day calendar of daily gifts (one claim
// per calendar day of trusted time, never again after the seventh) and the panel of the gold the
// hotel earned while the game was closed. The camera stays locked until the player leaves the
// screen; leaving starts the saving of the date and the reminders. On a new game the screen stays
// hidden until the tutorial opens the calendar at the end of its opening (SaltarRecompensa).
#include <string>
#include <utility>
#include <vector>

#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "scenedata/WelcomeData.h"

namespace nebula {

class MenuInicial final : public Singleton<MenuInicial> {
    NEBULA_COMPONENT(MenuInicial)
public:
    static constexpr int kDias = 7;
    static constexpr float kParteOfrecida = 0.7f * 2;  // share of the hotel's income paid for the time away
    static constexpr float kEsperaCamara = 0.5f;

    std::vector<Ref<GameObject>> Menus;    // 0 the daily-gift panel, 1 the welcome-back panel
    std::vector<Ref<GameObject>> Brillos;  // the highlight of each day's gift
    std::vector<Ref<GameObject>> Ticks;    // the check mark of each day claimed
    Ref<GameObject> Carga;                 // shown while no advert is ready
    Ref<GameObject> Fondo;                 // the screen's dark background
    Ref<Button> Boton;                     // the advert button
    Ref<Image> ImBot;
    std::string SpiteAD;                   // the advert button's picture once an advert is ready
    int NumRecompensas = 0;                // gifts claimed, 0 to 7
    float DineroMin = 0, DineroMax = 0;    // gold per second of an empty and of a complete hotel
    float m = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the gold-per-second line over the upgrades made
    float RecompensaNorm = 0;              // gold earned while away
    Ref<Text> TiempoPasado, TiempoSeg, RecompensaNormal;
    Ref<Image> FondoDiario;
    std::vector<std::string> IdiomaSpr;    // the daily panel's background by language
    bool Inicio = false;                   // opened by the tutorial: no welcome-back panel follows
    std::vector<DailyGift> Regalos;        // by claims made before

    // Labels that follow the language: each with its key of the welcome texts.
    std::vector<std::pair<Ref<Text>, std::string>> Etiquetas;
    const WelcomeData* textos = nullptr;

    void Awake() override;
    void Start() override;

    void Reclamar();
    void ReclamarDinero();
    void Comenzar();
    void AnuncioCargado();
    void SaltarRecompensa();
    void PedirAnuncio();  // the advert button
    void ActualizarTextos();

    // ---- the label rules ----
    static std::string TextoHoras(int segundos);     // "3:07": hours, two-digit minutes
    static std::string TextoSegundos(int segundos);  // ":05": two-digit seconds
    static std::string TextoOro(float oro);          // 15.12, 123.4, 15120, 123 K
    static float Recompensa(float oroPorSegundo, int segundos);

    void Reflect(Reflector& r) override;

private:
    void Calendario();
    void CerrarDiario();  // the daily panel goes; the welcome-back panel follows, or the screen is left
    void Mostrar(const Ref<GameObject>& o, bool on);
    void Camara(bool libre);
    Routine Preparar();
    Routine LiberarCamara();

    bool salido_ = false;
};

}  // namespace nebula
