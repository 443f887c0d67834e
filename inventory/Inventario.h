#pragma once
// Everything the player owns: gold, gems, wood, minerals, plants, seeds and furniture stock; the
// catalogues of furniture and plant types; the gold and gem counters; the upgrade requirements; and
// the furniture pools, from which the rooms take their pieces.
//
// Other components change the amounts directly through Inst, write the key at once and call
// CheckOro() or CheckGemas(). Gold that is earned goes through SumarDinero, which keeps it within
// 0 … the office's cap.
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
    // Adds earned gold, keeps it within 0 … the office's cap, saves it and refreshes the counter.
    void SumarDinero(float oro);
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
    void ColocarMuebles();
    void Sonido(int id);
};

}  // namespace nebula
