#pragma once
// The elevator: the hotel's arrival hub. It makes guests appear for landed ships and removes them when
// they leave (their ship then takes off), chooses where each new guest goes — a room, a restaurant table
// or a spa spot, weighted by how far each is built — and reserves it, keeps the waiting list of guests for
// whom nothing was free, and opens and closes its door.
#include <vector>

#include "core/Math.h"
#include "core/Pool.h"
#include "core/Ref.h"
#include "core/Singleton.h"

namespace nebula {

class Animator;
class NPC;
struct Prefab;

class GestorAscensor final : public Singleton<GestorAscensor> {
    NEBULA_COMPONENT(GestorAscensor)
public:
    static constexpr int kPreCreados = 3;         // guests made per look when the elevator is created
    static constexpr float kCerrarPuerta = 1.5f;  // seconds the door stays open
    static constexpr int kPuestosEspera = 10;     // lobby spots 0-9 seat waiting guests

    GameObject* PadrePrefabs = nullptr;       // where pooled guests are made and parented
    std::vector<const Prefab*> PrefabsNPC;    // one template per look; the index is the guest's Tipo
    std::vector<float> Porcentajes{0, 0, 0};  // weights of a first destination: room, restaurant, spa
    std::vector<int> ListaInt;                // the kinds with a free place, rebuilt at each choice
    Ref<GameObject> Cola;                     // the entry of the reception line
    Ref<GameObject> Rest;                     // where a waiting guest sent to the restaurant walks
    std::vector<Ref<NPC>> NpcEspera;          // the waiting list, longest waiting first
    int PosRec = -1;                          // the lobby spot last given to a waiting guest
    Animator* animAscensor = nullptr;         // the door, bool "Open"
    RoutineHandle Cerrando;                   // the pending door close

    // Figures of the hotel's traffic since the scene loaded.
    int Aparecidos = 0;  // guests that appeared
    int Salidos = 0;     // guests that left through the elevator
    int SinSitio = 0;    // arrivals with nothing free and no lobby spot 0-9 to wait on
    std::vector<int> Esperas;  // the latest AcabarEspera calls' kinds, oldest first (at most 16)

    void Awake() override;

    void AparecerNPC(int Nave);
    void ColocarPorcentaje();
    int DondeIr();
    // The weighted pick of DondeIr for a draw r in 0 … the sum of the listed kinds' weights: the first
    // kind at which r is below the running sum, else the first listed.
    static int Elegir(const std::vector<int>& lista, const std::vector<float>& pesos, float r);
    void SacarPos(NPC& ScriptNpc);
    void AcabarEspera(int Cual);
    void BajarAscensor();
    // Removes a leaving guest: back to its look's pool, and its ship takes off.
    void Salir(NPC& g);

    // Guests walking in the hotel now: taken from the pools and not yet returned.
    int EnHotel() const { return Aparecidos - Salidos; }
    // Pieces idle in the pool of look `tipo`, and pieces it ever made.
    int Ociosos(int tipo) const;
    int Creados(int tipo) const;

    void OnTriggerEnter(Collider& other) override;
    void Reflect(Reflector& r) override;

    static ObjectPool& Pools();

private:
    Routine Activar(NPC* g, int nave);
    Routine CerrarTras();
    void Esperar(NPC& g);
    std::vector<int> creados_;
};

}  // namespace nebula
