#pragma once
// The reception: five elements on the shared upgrade ladder — the counter (its serving time), two
// kinds of lobby spot (how many exist and how long a guest stays at one), the music (how many songs
// the music player cycles through and where it stands) and the vending machine (its price, and the
// spots in front of it). Waiting guests take lobby spots from PosicionesDisponibles.
#include <vector>

#include "areas/AreaMejorable.h"
#include "core/Singleton.h"

namespace nebula {

// A lobby spot: its model for each level of the element of its type, and that type (1–4).
struct Pos {
    std::vector<Ref<GameObject>> Posi;
    int Tipo = 1;
    int Desde = 0;  // the level of its type's element from which the spot exists (types 1, 2 and 4)

    void Reflect(Reflector& r) {
        r.Field("Posi", Posi);
        r.Field("Tipo", Tipo);
        r.Field("Desde", Desde);
    }
};

class Recibidor final : public Singleton<Recibidor>, public AreaMejorable {
    NEBULA_COMPONENT(Recibidor)
public:
    static constexpr int kElements = 5;  // counter, type-1 spots, type-2 spots, music, vending machine
    static constexpr float kTiempoTipo3 = 45;
    static constexpr float kTiempoTipo4 = 20;

    Recibidor() : AreaMejorable("Recibidor") {}

    std::vector<ListaPrecios> Tiempos;  // type-1 spot, type-2 spot and counter seconds, by level
    std::vector<float> Precio;          // vending-machine price by level group, 4 entries
    std::vector<float> Time;            // seconds at a spot of type 1, 2, 3, 4
    float TiempoMostrador = 0;          // counter serving time now
    float PrecioMaquina = 0;            // vending-machine price now
    std::vector<Pos> Posiciones;        // lobby spots by number
    std::vector<int> PosicionesDisponibles;  // spots that exist and are free
    std::vector<int> PosicionesTotales;      // spots that exist
    std::vector<Vec3> PosMusica;        // music player position by music level
    std::vector<int> CancionesPorNivel;  // songs in use by music level
    int Atendidos = 0;                  // guests served at the counter, saved as "AtendidosRec"
    // Songs the music player cycles through; kept here until the music player has a component.
    int NumCanciones = 3;
    Ref<GameObject> MusiAnim;           // the music player model

    void Awake() override;
    void Start() override;

    void ActualizarMenu() override;
    void PonerPrecio();
    // A random free spot, taken off the free list; −1 when none is free.
    int SacarPos();
    // Switches every spot model off, then on the model of each existing spot at its type's level.
    void RefrescarPosiciones();

    int Servidos() const override { return Atendidos; }
    void Reflect(Reflector& r) override;

protected:
    void AlSubirNivel(int i, int L) override;

private:
    void AnadirPos(int t);
    // Adds, in spot order, the spots of element `tipo` that exist from `level` on.
    void AbrirPuestos(int tipo, int level);
    void PonerMusica(int level);
    float Tabla(size_t tabla, int level) const;
};

}  // namespace nebula
