#pragma once
// The ship manager's hotel figures: how many upgrade steps exist and how many are taken, overall and for
// the restaurant and the spa, and the star rating, ship-wait bounds and rating display derived from them.
// The manager is the one writer of these totals: the areas report to it as they start (Registrar…) and
// on every level bought (SubirNiveles), and every change after the start recomputes the stars.
#include <cstdint>
#include <vector>

#include "core/Animator.h"
#include "core/Math.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "guests/Fase.h"

namespace nebula {

class GestorNave final : public Singleton<GestorNave> {
    NEBULA_COMPONENT(GestorNave)
public:
    // The services whose own completion weighs in the guests' choices.
    enum class Servicio { Ninguno, Restaurante, Spa };

    // Completion counts; rebuilt from the saved levels each time the game scene loads, never saved.
    // Written only by the operations below (and by a driver's `set`).
    int MaxSpa = 0;
    int MaxRest = 0;
    int NumeroMaxMejoras = 0;
    int NivelActual = 0;
    long NivelesComprados = 0;  // levels bought since the scene loaded (SubirNiveles), not the start's registration
    int NivelRest = 0;
    int NivelSpa = 0;
    float ProductoHotel = 0;
    float ProductoRest = 0;
    float ProductoSpa = 0;

    // The line from the fractional star to the height of the partial-star bar.
    float m = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    float Estrellas = 1;                // 1 to 5; an unbuilt hotel rates 1
    Vec2 TiempoSpawn{20, 30};           // bounds in seconds of the wait before the next ship
    std::vector<Ref<Image>> EstrellasIm;  // the star icons of the rating display
    std::vector<std::string> EstrellasSpr{"icon:starempty", "icon:star"};  // [0] empty, [1] full
    Ref<RectTransform> SliderEstr;      // the bar whose height shows the next star's fraction

    int Comenzado = 0;  // how many times Comenzar was called

    // ---- ship arrivals (the spaceport) ----
    static constexpr float TiempoIrse = 2.0f;  // seconds between a ship event and its effect
    std::vector<uint8_t> Acumulado;  // movements waiting for the spaceport: 1 a landing, 0 a take-off
    Ref<GameObject> Nave;            // the ship model being animated
    std::vector<int> NaveIrse;       // ship models of the queued take-offs, in the order of the 0s above
    Animator* animNaves = nullptr;   // integer "Aterrizar": 0 idle, 1 landing, -1 take-off
    RoutineHandle Naves;             // the running spawn timer, or none
    GameObject* PadreNaves = nullptr;  // its children are the ship models, by number
    int Aterrizajes = 0;             // ships landed since the scene loaded

    void Awake() override;
    // One frame after the start, once every area has added its steps and levels, the rating is computed.
    void Start() override;
    void CalcularEquacion();
    void CalcularEstrellasFlujo();

    // ---- the hotel totals ----
    // At the start: an area's levels and the most it can reach count towards the hotel.
    void RegistrarNiveles(int niveles, int maximo);
    // At the start: a service's levels and rungs.
    void RegistrarServicio(Servicio s, int niveles, int peldanos);
    // `n` levels bought; a service's levels are now `nivelesServicio`. The stars follow.
    void SubirNiveles(int n, Servicio s = Servicio::Ninguno, int nivelesServicio = 0);
    void Comenzar();
    void HacerAnimacionDespegar();
    void LLegarNpcDirecto();
    void DespegarNave(int Nave);
    void ComprobarAnim();

    // Watches the ships' phases and ends one beyond its bound.
    void Update() override;
    // The ships in port now, each in its phase.
    std::vector<fases::Atasco> SituacionNaves() const;
    // A ship has left (the take-off's event): false when its places were already given back because its
    // take-off outlived its bound.
    bool SaleNave();

    void Reflect(Reflector& r) override;

private:
    Routine CalcularTrasUnFrame();
    Routine Temporizador(float segundos);
    Routine AparecerTras(int nave, uint32_t id);
    Routine DespegarTras(int nave);
    Routine ServirCola();
    int Aterrizar() const;
    void PonerAterrizar(int v);
    void MostrarNave(int n);
    void ReflectNaves(Reflector& r);

    // A ship from its landing until its places are back.
    struct EnPuerto {
        uint32_t id = 0;
        int modelo = 0;
        FaseNave fase = FaseNave::Aterrizando;
        fases::Tramo tramo;
        bool devuelta = false;  // its places came back by its bound; the take-off, if it comes, gives none
    };
    void PasarNave(EnPuerto& n, FaseNave f, double cota);
    std::vector<EnPuerto> enPuerto_;
    uint32_t siguiente_ = 0;
};

}  // namespace nebula
