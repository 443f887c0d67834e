#pragma once
// The digging grid: a hexagonal slab of rock, 12 rows by 5 columns in 2 to 5 layers, drawn per
// planet from its layer table and 2-D Perlin noise. Shots of the wave (a cell and its six
// neighbours) or the laser (one cell) cost battery and wear the top-most cell left at each spot;
// seeds hidden in the two deepest layers are found when every cell over them in their layer is gone.
#include <array>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"
#include "core/Pool.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class Planetas;
class MusicaMini;
struct Prefab;

// (row offset, column offset) pairs; [0] for an even base row, [1] for an odd one.
using Forma = std::array<std::vector<std::array<int, 2>>, 2>;

struct Casilla {
    Ref<Image> Ima;
    Ref<GameObject> CasillaObj;  // none once broken
    int Vida = 0;
    int Modelo = 0;
    int Tipo = 0;
    void Reflect(Reflector& r);
};

struct RaidSprites {
    std::vector<std::string> sprites;  // sprites[n − 1] shows while n life is left
    void Reflect(Reflector& r) { r.Field("sprites", sprites); }
};

struct TipRoc {
    std::vector<RaidSprites> Sprites;  // by variant
    void Reflect(Reflector& r) { r.Field("Sprites", Sprites); }
};

struct CapasInfo {
    std::vector<int> TipoRoca;
    std::vector<float> Frecuencias;
    void Reflect(Reflector& r) {
        r.Field("TipoRoca", TipoRoca);
        r.Field("Frecuencias", Frecuencias);
    }
};

struct ListCapasPlanetas {
    std::vector<CapasInfo> Capa;
    void Reflect(Reflector& r) { r.Field("Capa", Capa); }
};

struct Herramienta {
    Forma Coordenadas;
    std::vector<int> Dmg;
    int GastoBateria = 1;
    void Reflect(Reflector& r);
};

struct SemillaGrid {
    Forma Coordenadas;
    int Tamano = 0;
    std::string Imagen;
    Vec2 TamanoImagen;
    void Reflect(Reflector& r);
};

struct InfoPos {
    int Numero = -1;      // which seed of this dig; -1 = no mark
    int IDSemilla = -1;   // its plant type
    bool Marcada() const { return Numero >= 0; }
    void Reflect(Reflector& r) {
        r.Field("Numero", Numero);
        r.Field("IDSemilla", IDSemilla);
    }
};

class GeneradorGrid final : public Singleton<GeneradorGrid> {
    NEBULA_COMPONENT(GeneradorGrid)
public:
    static constexpr int Columnas = 5;
    static constexpr int Filas = 12;
    static constexpr float EspacioHC = 156.2f;
    static constexpr float EspacioVC = 136.8f;
    static constexpr float Espacio3DC = 9.5f;
    static constexpr float kFactorReferencia = 1.690498f;
    static constexpr int kSemillasMax = 99;
    static constexpr int kBateriaAnuncio = 20;
    static constexpr int kTutoSinSemillas = 9, kTutoSalir = 10;

    // A cell's place on the grid, from layer, row and column.
    struct Celda {
        int capa, fila, columna;
    };

    // ---- scene data ----
    std::vector<TipRoc> TiposRoca;
    std::vector<ListCapasPlanetas> TipoCapa;  // per planet
    float escala = 1;
    // The landscape screen holds the twelve rows at this share of the reference spacing.
    float AjustePantalla = 1;

    // ---- state ----
    std::vector<std::vector<std::vector<Casilla>>> Grid;             // [layer][row][column]
    std::array<std::array<std::array<InfoPos, Columnas>, Filas>, 2> TableroInfo{};
    std::array<Herramienta, 2> herramientas;
    int NumHerramienta = 0;
    int Bateria = 0;
    std::array<SemillaGrid, 10> semillas;
    int NumeroRecompensas = 0;
    std::vector<int> SemillasDescubiertas;
    std::vector<Ref<GameObject>> GameSem;
    std::array<int, 3> SemInfo{};
    int MinIdSem = 0;
    int Planeta = 0;
    bool Ad = false;
    bool Primero = false;
    bool Fin = false;
    bool Toque = false;
    std::vector<UIHit> Results;
    int Num = 0;
    float semilla = 0;
    Vec2 Sem{0, 1000000};
    Vec2 PosIni;
    float Factor = 0, EspacioH = 0, EspacioV = 0, Espacio3D = 0;

    // ---- scene objects ----
    std::vector<GameObject*> Padre;            // 5 layer parents, by layer
    std::vector<GameObject*> CapaRecompensas;  // 2 seed-layer parents
    const Prefab* PreCasilla = nullptr;
    const Prefab* PreSemilla = nullptr;
    const Prefab* PreOnda = nullptr;
    const Prefab* PreRayo = nullptr;
    const Prefab* PrePolvo = nullptr;
    GameObject* PadreRayos = nullptr;
    GameObject* PadrePolvo = nullptr;
    std::vector<Image*> Fondos;
    std::vector<std::string> Fondo0, Fondo1;
    std::vector<GameObject*> Baterias;
    Button* BotOnda = nullptr;
    Button* BotLaser = nullptr;
    std::vector<Image*> BotonIm;
    std::vector<std::string> BotonesSpr;
    std::vector<Text*> SemTex;
    std::vector<Text*> RecompensaFinal;
    std::vector<Image*> SemIma, RecompensasIm;
    GameObject* MenuFinal = nullptr;
    GameObject* Soporte = nullptr;
    GameObject* BotonAd = nullptr;
    GameObject* PosicionInicio = nullptr;
    Canvas* canv = nullptr;
    MusicaMini* MusicaMiniJuego = nullptr;
    std::vector<std::string> Canciones;
    Planetas* planetas = nullptr;
    GameObject* Juego = nullptr;  // the mini-game object that travel shows
    int NumRecTuto = 0;           // seeds hidden at the start of this dig, for the seed lesson

    std::array<ObjectPool, 2> pools;  // 0: shot effects, 1: dust

    void Awake() override;
    void Update() override;

    // Each time the mini-game object is shown: the music and a new dig.
    void AlMostrar();
    void Pulsar(int ID);
    void HacerDmg(int ID);
    void ReclamarYa();
    void DespuesDeAnuncio();
    void CasEmpezar();
    // The seed lesson's try after a dig that found nothing: the same rock, a full battery.
    void SeguirTuto();
    // The advert offer's button: until the adverts are built no advert can be shown, so it refuses.
    void PedirAnuncio();

    // Spots a tool's shape reaches from a shot cell, inside the grid, in shape order.
    static std::vector<std::array<int, 2>> Alcance(const Forma& forma, int fila, int columna);
    // Layer, row and column from a cell name "k/r/c/"; false when the name is not one.
    static bool LeerNombre(const std::string& nombre, Celda& out);

    void Reflect(Reflector& r) override;

    // Called by the shot effects and the dust when their animation ends.
    void Reciclar(GameObject* disparo, int ID);
    void FinPolvo(GameObject* polvo);

private:
    Routine EmpezarTrasFrame(bool primera);
    void Empezar();
    void Onda();  // the wave selected, both tools usable
    void CrearTerreno();
    void PonerRecompensa(int ID, int NumSem);
    void AjustarBateria();
    void SemillaEncontrada(int n, int tipo);
    Routine DesaparecerSem(int n);
    Routine Espera();
    void Sonido(int id, float volumen);
    void Herramientas(bool on);
    int NumCapas() const;

    Ref<GameObject> objetivo_;  // the cell the current shot aims at
    RoutineHandle espera_;
};

// On each shot effect: when its animation ends, applies the shot's damage. `ID` non-zero on the
// wave's effect, 0 on the laser's.
class AnimDisparo final : public Component {
    NEBULA_COMPONENT(AnimDisparo)
public:
    static constexpr float kDuracion = 0.25f;
    int ID = 0;
    void OnEnable() override;
    void Reciclar();
    void Reflect(Reflector& r) override;

private:
    Routine Animar();
};

// On each dust effect: returns itself to its pool when its animation ends.
class AnimPolvoDisp final : public Component {
    NEBULA_COMPONENT(AnimPolvoDisp)
public:
    static constexpr float kDuracion = 0.45f;
    RectTransform* rect = nullptr;
    void OnEnable() override;
    void Fin();
    void Reflect(Reflector& r) override;

private:
    Routine Animar();
};

}  // namespace nebula
