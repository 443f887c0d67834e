#pragma once
// Everything the player owns: gold, gems, wood, minerals, plants, seeds and furniture stock; the
// catalogues of furniture and plant types; the gold and gem counters; the upgrade requirements; and
// the furniture pools, from which the rooms take their pieces.
//
// The inventory is the wallet: it is the one writer of gold, gems, wood, minerals, plants and seeds.
// Every change goes through its operations, which check, change the amount, write its key and refresh
// its counter: Gastar… takes a cost and answers false (changing nothing) when it is not there;
// Sumar… adds a gain within its top and names the gain's source, so each source's gains since the
// scene loaded can be read (Ganado) instead of being re-derived.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Pool.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "inventory/GoldFormat.h"
#include "inventory/InfoPlanta.h"
#include "inventory/RaidTexto.h"
#include "inventory/TiposMueble.h"

namespace nebula {

// Where a gain comes from.
enum class Fuente {
    PagoHabitacion,   // guests paying for their services: a room,
    PagoRestaurante,  // a meal,
    PagoSpa,          // the spa,
    PagoMaquina,      // the lobby's vending machine
    Ausencia,         // the welcome-back screen's gold for the time away
    AnuncioAusencia,  // its advert, which pays that gold twice
    RegaloAnuncio,    // the advert gift that slides in
    RegaloDiario,     // the daily gift
    Logro,            // a claimed achievement
    CambioGemas,      // a gem turned into gold
    Viaje,            // a planet trip's minerals or seeds
    Cosecha,          // the greenhouse's plants
    MaquinaMadera,    // the wood machine's wood
    Consola,          // a development call by path (the driver, a console)
};
inline constexpr int kFuentes = 14;

// What a gain adds to.
enum class Recurso { Oro, Gemas, Madera, Minerales, Plantas, Semillas };
inline constexpr int kRecursos = 6;
// The name of a source, for reports and logs.
const char* NombreFuente(Fuente f);

// A price in gold and, for a final payment, minerals and plants: each entry is (kind, amount); an
// amount of 0 asks for nothing.
struct Coste {
    float oro = 0;
    std::span<const Vec2> minerales;
    std::span<const Vec2> plantas;
};

class Inventario final : public Singleton<Inventario> {
    NEBULA_COMPONENT(Inventario)
public:
    static constexpr int kMinerales = 10;
    static constexpr int kSegundosPorGema = 120;
    static constexpr float kOroPorGema = 100;

    std::vector<int> TipoMueble;                // rank of each furniture class
    std::vector<std::string> SprTipo;           // badge sprite per rank
    std::vector<TiposMueble> ListaTiposMueble;  // by type = room slot
    std::vector<InfoPlanta> ListaTiposPlantas;  // by plant type
    float Dinero = 0;
    std::vector<int> Minerales;  // stock per mineral kind
    std::vector<int> Plantas;    // stock per plant type
    int Idioma = 0;              // language index
    int Gemas = 0;
    int Madera = 0;
    int GemasSegundos = 0;                             // seconds of waiting one gem buys
    std::vector<int> Normales, Especial, Legendarios;  // furniture classes by rarity
    GameObject* PadresMuebles = nullptr;               // parent of the furniture pools
    std::vector<RaidTexto> TextoRequisito;             // by language; text r − 1 describes requirement r
    Text* TextoOro = nullptr;
    Text* TextoGemas = nullptr;
    std::vector<std::string> Semillas;  // seed sprites by plant type
    GameObject* MAX = nullptr;          // shown while the gold is at the cap
    InputField* inpu = nullptr;         // development input for the gold
    std::vector<std::string> SpriteMineral, SpritePlantas;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CheckOro();
    void CheckGemas();
    bool Requisito(int requisito) const;
    void ConversionGemas();
    static float DevolverValor(float Valor) { return RoundPrice(Valor); }
    void Dine();

    // ---- the wallet ----
    // Adds earned gold, keeps it within 0 … the office's cap, saves it and refreshes the counter.
    void SumarDinero(float oro, Fuente fuente);
    // Takes `oro` if the gold holds it; false (nothing changes) otherwise.
    bool Gastar(float oro);
    // The whole cost is held: the gold and every mineral and plant entry.
    bool Alcanza(const Coste& c) const;
    // Takes the whole cost if it is held; false (nothing changes) otherwise.
    bool Gastar(const Coste& c);
    // A new game's gold and minerals, written over whatever was there.
    void PonerDinero(float oro);
    void PonerMineral(int tipo, int cantidad);
    void SumarGemas(int gemas, Fuente fuente);
    bool GastarGemas(int gemas);
    // Gains within `tope` (the warehouse's cap); the amount actually added is returned.
    int SumarMineral(int tipo, int cantidad, int tope, Fuente fuente);
    int SumarPlanta(int tipo, int cantidad, int tope, Fuente fuente);
    int SumarMadera(int cantidad, int tope, Fuente fuente);
    bool GastarMadera(int cantidad);
    bool GastarPlanta(int tipo, int cantidad);
    void SumarSemilla(int tipo, int cantidad, int tope, Fuente fuente);
    bool GastarSemilla(int tipo);
    // What a source has added to a resource since the scene loaded (all kinds of minerals or plants
    // together).
    double Ganado(Recurso r, Fuente f) const { return ganado_[static_cast<size_t>(r)][static_cast<size_t>(f)]; }
    // How many gains a source has made to a resource since the scene loaded, and what was spent of it.
    long Veces(Recurso r, Fuente f) const { return veces_[static_cast<size_t>(r)][static_cast<size_t>(f)]; }
    double Gastado(Recurso r) const { return gastado_[static_cast<size_t>(r)]; }
    // A piece of furniture joins the stock (a gift, the shop, a chest): its saved count "Mueble"+t+"."+c
    // and its stock rise by one and the inventory window's label follows. False, and nothing changes,
    // for a class that does not exist.
    bool SumarMueble(int tipo, int clase);
    // Writes the stock of one class into the inventory window's label.
    void MostrarStock(int tipo, int clase);

    // ---- furniture pools: one per class template, under PadresMuebles ----
    void PreLoad(const Prefab& objectToPool, int amount);
    static void CreateObject(const Prefab& objectToPool);
    static GameObject* GetParent(int parentID);
    static GameObject* GetObject(const Prefab& objectToPool);
    static void RecicleObject(const Prefab& objectToPool, GameObject* objectToRecicle);
    static ObjectPool& Pools();

    void Reflect(Reflector& r) override;

private:
    float MaxMoney() const;
    void GuardarDinero();
    void GuardarGemas();
    void Contar(Recurso r, Fuente f, double cantidad) {
        ganado_[static_cast<size_t>(r)][static_cast<size_t>(f)] += cantidad;
        ++veces_[static_cast<size_t>(r)][static_cast<size_t>(f)];
    }
    std::array<std::array<double, kFuentes>, kRecursos> ganado_{};
    std::array<std::array<long, kFuentes>, kRecursos> veces_{};
    std::array<double, kRecursos> gastado_{};
    void ColocarMuebles();
    void Sonido(int id);
};

}  // namespace nebula
