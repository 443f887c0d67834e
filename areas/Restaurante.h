#pragma once
// The restaurant: four elements on the shared upgrade ladder — the dining room (how many seats), the
// menu (gold per meal and the dish served), the kitchen (cooking time) and the cooks (how many). It starts
// out of service until its repair (AreaReparable).
//
// The service: a guest walks in through an entrance to its reserved table, sits, and a free cook cooks
// (the last idle cook first, cook 6 always before the others); with every cook busy the table waits in
// order. The dish is put on the table, the guest eats and pays, and the table is free again.
#include <vector>

#include "areas/AreaReparable.h"
#include "core/Pool.h"
#include "core/Singleton.h"
#include "inventory/Keys.h"

namespace nebula {

class Animator;
class NPC;
struct Prefab;

class Restaurante final : public Singleton<Restaurante>, public AreaReparable {
    NEBULA_COMPONENT(Restaurante)
public:
    static constexpr int kElements = 4;  // dining room, menu, kitchen, cooks
    enum Elemento { kComedor, kMenu, kCocina, kCocineros };
    static constexpr int kMaxAtendidos = keys::kTopeAtendidosRest;
    static constexpr int kCocineroPrimero = 6;  // always the first idle cook given an order

    Restaurante() : AreaReparable("Restaurante") {}

    // ---- upgrade side ----
    const std::vector<int> NumeroSillas{2, 4, 6, 8, 12, 16};  // seats at dining-room levels 1 to 6
    Ref<GameObject> ObjetosReparar;     // the broken look
    Ref<GameObject> Flecha;             // guide arrow while broken
    std::vector<Ref<GameObject>> Asientos;  // seat k = table k; tagged "Asiento", first child the table
    std::vector<float> DinerosLvl;      // gold per meal by menu level − 1
    float DineroComida = 0;             // gold per meal now
    std::vector<float> TiempoCocinando; // cooking seconds by kitchen level − 1
    std::vector<float> Tiempos{0, 0};   // [0] eating seconds, [1] cooking seconds now
    std::vector<int> PosicionesDisponibles;  // free tables
    std::vector<int> CocinerosDisponibles;   // idle cooks; the last is the next to cook
    int Atendidos = 0;                  // meals cooked, saved as "AtendidosRest"

    // ---- service side ----
    std::vector<Ref<GameObject>> Entradas;  // [0] from the airlock, [1] the end of the routes from the rooms
    std::vector<Ref<GameObject>> PosicionComida;  // where table k's dish goes
    GameObject* PadreComida = nullptr;           // parent of the dish pools
    std::vector<Ref<NPC>> nPCsSillas;            // the guest seated at each table
    std::vector<int> ListaDeEspera;              // seated tables waiting for a cook, oldest first
    std::vector<Animator*> CocinerosAnim;        // by cook; bool "Idle"
    std::vector<RoutineHandle> Sonido;           // each cook's cooking-sound loop
    std::vector<const Prefab*> Platos;           // the dish of menu level L is Platos[L − 1]

    void Awake() override;
    void Start() override;

    void ActualizarMenu() override;

    // A free table drawn at random and taken off the free list; −1 when none is free.
    int BuscarMesa();
    // A seated guest at table `Mesa` orders: a cook starts, or the table waits for one.
    void PedirComida(int Mesa);
    void IniciarComida(int Mesa);
    void ComprobarListaEspera(int Cocinero);
    // The entrance `entrada` touched a guest.
    void Entrar(NPC& g, const GameObject& entrada);

    // Dishes on tables now, and dish pieces idle in the pool of menu level L.
    int PlatosEnMesa() const { return enMesa_; }
    int PlatosLibres(int L) const;
    int Servidos() const override { return Atendidos; }
    void Reflect(Reflector& r) override;

    GestorNave::Servicio ServicioDelHotel() const override { return GestorNave::Servicio::Restaurante; }

    // The guide arrow: shown while the restaurant is broken, once the opening is over.
    void MostrarFlecha();

protected:
    void AlSubirNivel(int i, int L) override;
    void MostrarModelo(int i) override;
    void EstadoDelNivel() override;
    int EsperaAscensor() const override;
    void AntesDeReparar() override;

private:
    void AnadirAsientos(int desde, int hasta);
    void AnadirCocinero(int k);
    void PrepararPlatos(int nivelMenu);
    Routine Cocinar(int cocinero, int mesa);
    Routine BucleSonido(int cocinero);
    Routine Comer(int mesa, GameObject* plato, int nivelPlato);
    void ReflectServicio(Reflector& r);

    ObjectPool platos_;
    int enMesa_ = 0;
};

}  // namespace nebula
