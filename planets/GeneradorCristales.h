#pragma once
// The crystal field: the drill bores down through the planet while crystals and bombs rise towards
// it. A small crystal is mined on touch; a big one holds the drill until tapped enough times; a bomb
// costs ten seconds of battery; the battery also drains a second at a time. At the end the haul is
// added as the planet's two minerals, up to the warehouse's capacity.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Pool.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "presentation/SoundIds.h"

namespace nebula {

class Planetas;
class Taladro;
class MusicaMini;
struct Prefab;

class Cristal final : public Component {
    NEBULA_COMPONENT(Cristal)
public:
    static inline Ref<Cristal> cristal;  // the big crystal the drill is on
    uint8_t IDCristal = 0;
    int Auudio = 0;  // the voice of its drilling sound
    bool Grande() const { return IDCristal % 2 == 1; }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    // The drill leaves this big crystal (or it is switched off): the drill is free again.
    void Soltar();
    void Reflect(Reflector& r) override;
};

class Bomba final : public Component {
    NEBULA_COMPONENT(Bomba)
public:
    static constexpr float kExplosion = 0.4f;
    bool Explosion = false;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void FinExplosion();
    void Reflect(Reflector& r) override;

private:
    Routine Explotar();
};

class Estela final : public Component {
    NEBULA_COMPONENT(Estela)
public:
    RectTransform* rect = nullptr;
    int planeta = 0;
    const Prefab* plantilla = nullptr;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

class AyudaTal final : public Component {
    NEBULA_COMPONENT(AyudaTal)
public:
    GameObject* AyudaDedo = nullptr;
    void Update() override;
};

class GeneradorCristales final : public Singleton<GeneradorCristales> {
    NEBULA_COMPONENT(GeneradorCristales)
public:
    static constexpr int kBateria = 30;
    static constexpr int kDanoBomba = 10;
    static constexpr float kLento = 0.25f;
    static constexpr std::array<float, 5> kVelocidades{646, 735, 858, 1035, 1305};
    static constexpr int kPorCristal = 5, kBombas = 2;
    static constexpr int kTutoEmpezar = 3, kTutoRepetir = 4, kTutoSalir = 5;
    static constexpr int kTutoNada = 20;  // the lesson's run ended with nothing mined at all
    // The lesson's run: crystals rise within this many field units of the drill, bombs never nearer
    // than the second figure, so that a player who barely steers still mines what the lesson asks.
    static constexpr float kCarrilTuto = 90, kApartadoBomba = 260;

    int Planeta = 0;
    std::array<Vec2, 5> VelocidadesVertical{};
    float VelocidadVertical = 0;
    Vec2 VelocidadesAnim{1, 0.25f};
    float VelocidadAnim = 0;  // speed of the background and gradient animations now
    int BatSeg = kBateria;
    int Division = 0;
    std::array<int, 2> InfoMin{};
    std::vector<Ref<Cristal>> CristalesJuego;
    std::vector<Ref<Bomba>> BombaJuego;
    bool Primero = false;

    // ---- scene data and objects ----
    Taladro* Tala = nullptr;
    RectTransform* TalaRect = nullptr;
    std::array<Vec2, 2> Margenes{};
    std::array<Vec2, 10> FrecuenciaCristales{};
    Vec2 FrecuenciaBomba;
    std::vector<const Prefab*> Cristales;  // by id
    const Prefab* PreBomba = nullptr;
    GameObject* PadreCristales = nullptr;
    GameObject* PadreBomba = nullptr;
    GameObject* MenuFinal = nullptr;
    GameObject* ToqueMenu = nullptr;
    Slider* slider = nullptr;
    std::vector<Image*> Fondos;        // background by planet
    std::vector<std::string> Degradados;
    Image* DegradadoIm = nullptr;
    std::vector<GameObject*> SliderBateria;
    std::vector<Image*> MinIm, RecoIm;
    std::vector<Color> ColoresMineral;  // tints of the mineral pictures, by mineral
    std::vector<Text*> MinText, RecoText;
    Text* Titulo = nullptr;                   // the end panel's title
    std::array<std::string, 6> TextoTitulo;  // ... by language
    MusicaMini* MusicaMiniJuego = nullptr;
    std::vector<std::string> Canciones;
    Planetas* planetas = nullptr;
    Canvas* canv = nullptr;
    GameObject* Juego = nullptr;  // the mini-game object that travel shows

    ObjectPool pool;  // crystals by id, then the bomb

    void Awake() override;
    // Each time the mini-game object is shown: a run (or the tutorial run) and the music.
    void AlMostrar();
    void Empezar();
    void EmpezarTuto();
    void EmpezarTuto2();
    void Impacto();
    // Where a new crystal (or bomb) rises: anywhere on the field, or, in the lesson's run, in the
    // drill's lane (bombs out of it).
    float XNueva(bool bomba);
    void CambioVelocidad(bool Lento);
    void ActualizarInfo(int ID);
    void Fin();

    GameObject* GetObject(int id);
    void RecicleObject(int id, GameObject* o);
    GameObject* GetBomba();
    void RecicleBomba(GameObject* o);
    void QuitarCristal(Cristal* c);
    void QuitarBomba(Bomba* b);
    // Canvas units per second for a speed in interface units.
    float Escala() const;
    bool EnMarcha() const { return enMarcha_; }

    void Reflect(Reflector& r) override;

private:
    Routine PrimeraVez();
    Routine GeneradorCristal(int id);
    Routine GeneradorBomba();
    Routine FinBateria();
    void Preparar(bool tutorial);
    void Arrancar();
    void FinRun();
    void Parar();
    void DevolverTodo();
    void OcultarSegmentos(int hasta);  // hides segments 0 … hasta

    std::array<RoutineHandle, 2> rutinasCristales_;
    RoutineHandle RutinaBomb, rutinaBat;
    bool enMarcha_ = false;
};

}  // namespace nebula
