#pragma once
// The advert manager: the income multiplier on guests' payments, and the rewarded adverts that pay
// the welcome-back double, the digging grid's battery refill and the gift offered every five
// minutes of play. A reward is paid only for an advert watched to the end; a skipped or failed one
// leaves its mark pending and the next watched advert pays the first mark still due. One instance
// survives scene changes; a later duplicate hands its scene's objects over and removes itself.
#include <string>
#include <vector>

#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Singleton.h"
#include "core/UI.h"
#include "platform/Ads.h"
#include "scenedata/AdsData.h"

namespace nebula {

class Animator;
class GeneradorGrid;

class GestorADS final : public Singleton<GestorADS>, public AdListener {
    NEBULA_COMPONENT(GestorADS)
public:
    static constexpr int MinutosSacar = 5;               // minutes of play between gift offers
    static constexpr float kSegundosOferta = 30;         // an offer not taken slides out after this
    static constexpr float kSegundosReintento = 15;      // a failed load is asked again after this
    static constexpr int kGemasRegalo = 5;
    static constexpr const char* AndroidID = "Rewarded_Android";  // the placement of every advert
    static constexpr const char* kCompletado = "COMPLETED";
    // Font sizes of the gift's amount: the gem gift's "+5", and the gold gift's label, smaller at the
    // levels whose labels are long.
    static constexpr int kTamanoGemas = 61, kTamanoOroLargo = 40, kTamanoOro = 53;

    std::string gameID;         // the advert service's game identifier, from AndroidGameID
    std::string AdID;           // the placement, from AndroidID
    std::string AndroidGameID;  // the setting: the game identifier registered with the service
    Ref<Animator> anim;         // the offer's look: "Gemas" true for the gem gift
    Ref<Animator> animSac;      // the offer sliding in and out: "Sacar"
    Ref<Text> TextoGemasOro;    // the gift's amount
    bool Recaudar = false, Semilla = false, GemasExtra = false;  // rewards waiting for a watched advert
    bool Cargado = false;   // an offer waits for the player to leave the planet screen
    bool Tipo = false;      // the offered gift: true 5 gems, false gold
    bool Planetas = false;  // the planet screen is open
    Ref<GeneradorGrid> SemGrid;
    int x2 = 1;             // the income multiplier: 2 from the first frame on
    Ref<GameObject> BotonAnuncios;
    Ref<RectTransform> BotonTienda;
    RoutineHandle Sacar, Quitar;  // the gift timer and the offer's hide timer
    std::vector<int> Recompensa;               // gold of the gold gift by level of the office's element 0
    std::vector<std::string> TextosRecompensa;  // its label
    Ref<Image> ImagenViejo;
    std::vector<std::string> SpriteViejo;  // by language
    // The offer's heading and button labels, which follow the language when the offer is shown.
    Ref<Text> TextoTitulo, TextoAceptar;
    LanguageTexts Titulo, Aceptar;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AnuncioRecompensaAdicional();
    void ComenzarSemilla();
    void ComenzarAnuncioGemas();
    void CheckSalirPlanetas();
    void SacarADS();
    void SacarAnuncio();

    // The service's callbacks.
    void OnInitializationComplete() override;
    void OnInitializationFailed(const std::string& error, const std::string& message) override;
    void OnAdLoaded(const std::string& placement) override;
    void OnAdFailedToLoad(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowFailure(const std::string& placement, const std::string& error, const std::string& message) override;
    void OnShowStart(const std::string& placement) override;
    void OnShowClick(const std::string& placement) override;
    void OnShowComplete(const std::string& placement, AdCompletion state) override;

    // The level of the office's element 0, which picks the gold gift.
    static int NivelOficina();

    void Reflect(Reflector& r) override;

private:
    AdService* Servicio() const;
    void Cargar();
    void Mostrar();
    void Pagar();
    void DescartarVencidas();
    void PrepararHud();
    void SinRecompensa();
    void Adoptar(GestorADS& nuevo);
    bool Corre(const RoutineHandle& h) const;
    Routine SacarAD();
    Routine QuitarAnuncio();
    Routine Reintentar();
    Routine HudTrasCarga();

    RoutineHandle reintento_;
};

}  // namespace nebula
