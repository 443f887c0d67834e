#pragma once
// The spa: four elements on the shared upgrade ladder — three services of seats and loungers and the pool.
// Like the restaurant it starts out of service until its repair (AreaReparable). Each service's level sets its price per visit (six times the table's
// value) and which of its spots exist; the pool's level sets its price, its places and where it stands.
//
// The service: a guest reaches the entrance, walks to its reserved spot (or into the pool, where it takes
// a free place), stays for the service's time, pays, and the spot is free again.
#include <vector>

#include "areas/AreaReparable.h"
#include "core/Singleton.h"
#include "inventory/Keys.h"

namespace nebula {

class NPC;

class Spa final : public Singleton<Spa>, public AreaReparable {
    NEBULA_COMPONENT(Spa)
public:
    static constexpr int kElements = 4;  // services 0, 1, 2 and the pool
    static constexpr int kPiscina = 3;   // the pool element and service
    static constexpr int kPuestoPiscina = 11;
    static constexpr int kPuestos = 12;
    static constexpr int kFactorPrecio = 6;
    static constexpr int kMaxAtendidos = keys::kTopeAtendidosSpa;

    Spa() : AreaReparable("Spa") {}

    // ---- upgrade side ----
    Ref<GameObject> ObjetoReparar;          // the broken look
    Ref<GameObject> Barman;                 // the attendant, once repaired
    std::vector<ListaPrecios> PrecioMejora; // gold per visit of each service by level group (pool: by level)
    std::vector<float> Precio;              // gold per visit of service 0–3 now
    std::vector<Ref<GameObject>> Posiciones;  // spots: 0–2 service 0, 3–7 service 1, 8–10 service 2, 11 the pool
    std::vector<Ref<GameObject>> PosIr;       // where a guest walks for each spot; 11 moves with the pool
    std::vector<Ref<GameObject>> ColocarPiscina;  // where the pool stands, by pool level − 1
    std::vector<int> PosicionesDisponibles;     // free spots; 11 once per free pool place
    std::vector<int> PosicionesDisponiblesPis;  // free pool places
    int PosTotales = 0;                         // spot entries that exist, free or taken
    int Atendidos = 0;                          // visits served, saved as "AtendidosSpa"

    // ---- service side ----
    Ref<GameObject> Entrada;                 // the end of the routes into the spa
    std::vector<Ref<GameObject>> PosPiscina; // the places in the pool
    std::vector<int> TiempoSegundos;         // seconds of a stay by service 0–3
    RoutineHandle Burbujas;                  // the bubbling-sound loop

    void Awake() override;
    void Start() override;

    // Raises the menu panel, then fills it.
    void Subir();
    void ActualizarMenu() override;

    // A free spot drawn at random and taken off the free list; −1 when none is free.
    int BuscarDisponible();
    // A free pool place for `npc` (its Pos2), then its stay.
    void SacarPosPis(NPC& npc);
    // The stay of a guest at its seat or lounger.
    void CorutinaEsperar(NPC& nPC);
    // The entrance touched a guest.
    void Entrar(NPC& g);

    // The service of spot p: 0 for 0–2, 1 for 3–7, 2 for 8–10, 3 for the pool.
    static int Servicio(int p);
    // Pool places at pool level L.
    static int PlazasPiscina(int L);

    int Servidos() const override { return Atendidos; }
    void Reflect(Reflector& r) override;

    GestorNave::Servicio ServicioDelHotel() const override { return GestorNave::Servicio::Spa; }

protected:
    bool TutorialEnMenu() const override { return false; }
    void AlSubirNivel(int i, int L) override;
    void EstadoDelNivel() override;
    int EsperaAscensor() const override;
    void TrasReparar() override;

private:
    void PonerPrecio(int i);
    void MoverPiscina();
    void AnadirPuesto(int p);
    void AnadirPlaza(int k);
    void EmpezarBurbujas();
    Routine Estancia(NPC* g, int p);
    Routine BucleBurbujas();
};

}  // namespace nebula
