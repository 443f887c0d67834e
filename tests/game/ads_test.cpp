// The advert manager on the real game scene: the multiplier's two values, the service set up with
// the settings' game identifier, the retry of a failed load, the gift's look and amounts by office
// level, the pending marks' order, and one manager across a reload of the scene. Broken copies of
// ads.json stop the load with a message naming the place and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "areas/Oficina.h"
#include "core/Animator.h"
#include "core/GameObject.h"
#include "inventory/Inventario.h"
#include "platform/CallbackQueue.h"
#include "presentation/Controles.h"
#include "presentation/SoundIds.h"
#include "rewards/GestorADS.h"
#include "startup/GameScene.h"
#include "tests/game/data_copy.h"
#include "tests/game/inventory_fixture.h"

namespace nebula {
namespace {

constexpr double kDt = 1.0 / 60;

// An advert service whose first `fallos` loads fail; shows end as `siguiente` says.
class ServicioQueFalla final : public AdService {
public:
    int fallos = 0;
    int cargas = 0;
    AdCompletion siguiente = AdCompletion::Completed;

    void Initialize(const std::string&, bool, AdListener& l) override {
        q_.Post(&l, [&l] { l.OnInitializationComplete(); });
    }
    void Load(const std::string& p, AdListener& l) override {
        ++cargas;
        if (fallos > 0) {
            --fallos;
            q_.Post(&l, [&l, p] { l.OnAdFailedToLoad(p, kAdInternalError, "no fill"); });
        } else {
            q_.Post(&l, [&l, p] { l.OnAdLoaded(p); });
        }
    }
    void Show(const std::string& p, AdListener& l) override {
        q_.Post(&l, [&l, p, s = siguiente] { l.OnShowComplete(p, s); });
    }
    void Forget(AdListener& l) override { q_.Drop(&l); }
    void Tick(double) override { q_.Deliver(); }

private:
    CallbackQueue q_;
};

struct Anuncios : ::testing::Test {
    ServicioQueFalla falla;  // outlives the scene, as the platform's services do
    testing::InventoryScene escena;
    AdService* servicio = &escena.hp.ads;

    void Lanzar() {
        escena.view.ads = servicio;
        escena.Launch();
        // The new game's screen holds the camera, and with it the offer's button.
        Controles::Instance->Moverse = true;
    }
    void Pasos(int n) {
        for (int i = 0; i < n; ++i) {
            escena.engine.Step(kDt);
            servicio->Tick(kDt);
        }
    }
    void Segundos(double s) { Pasos(static_cast<int>(s / kDt + 0.5)); }
    GestorADS& g() { return *GestorADS::Inst; }
};

TEST_F(Anuncios, TheMultiplierIsOneOnCreationAndTwoFromTheFirstFrame) {
    escena.view.settings.adsGameId = "house-7";
    escena.Build();
    ASSERT_TRUE(GestorADS::Inst);
    EXPECT_EQ(g().x2, 1);
    escena.engine.Step(kDt);
    EXPECT_EQ(g().x2, 2);
    EXPECT_EQ(g().gameID, "house-7");
    EXPECT_EQ(escena.hp.ads.GameId(), "house-7");
    EXPECT_TRUE(escena.hp.ads.TestMode());
    EXPECT_FALSE(g().BotonAnuncios->activeSelf());
}

TEST_F(Anuncios, AFailedLoadIsAskedAgainEveryFifteenSecondsUntilOneLoads) {
    falla.fallos = 2;
    servicio = &falla;
    Lanzar();
    Pasos(2);
    EXPECT_EQ(falla.cargas, 1);
    Segundos(14.5);
    EXPECT_EQ(falla.cargas, 1);
    Segundos(1);
    EXPECT_EQ(falla.cargas, 2);
    Segundos(15);
    EXPECT_EQ(falla.cargas, 3);
    // Loaded: no more asking.
    Segundos(60);
    EXPECT_EQ(falla.cargas, 3);
}

TEST_F(Anuncios, TheGiftLooksAndPaysByItsKindAndTheOfficeLevel) {
    servicio = &falla;
    Lanzar();
    Oficina& ofi = *Oficina::Inst;
    Inventario& inv = *Inventario::Inst;
    ASSERT_EQ(g().Recompensa.size(), ofi.DineroListaMax.size());
    // Shown many times, both kinds come, each with its look and the offer's sound.
    std::set<bool> vistos;
    for (int k = 0; k < 40; ++k) {
        escena.Sounds();
        g().SacarAnuncio();
        vistos.insert(g().Tipo);
        EXPECT_TRUE(g().animSac->GetBool("Sacar"));
        EXPECT_EQ(g().anim->GetBool("Gemas"), g().Tipo);
        const auto s = escena.Sounds();
        EXPECT_NE(std::find(s.begin(), s.end(), sound::kAdvertOffer), s.end());
        if (g().Tipo) {
            EXPECT_EQ(g().TextoGemasOro->text, "+5");
            EXPECT_EQ(g().TextoGemasOro->fontSize, GestorADS::kTamanoGemas);
        }
    }
    EXPECT_EQ(vistos.size(), 2u);

    const struct {
        int nivel;
        int tamano;
    } niveles[] = {{0, GestorADS::kTamanoOroLargo}, {1, GestorADS::kTamanoOro}, {2, GestorADS::kTamanoOro},
                   {3, GestorADS::kTamanoOroLargo}};
    for (const auto& n : niveles) {
        SCOPED_TRACE(n.nivel);
        ofi.NivelAreas[0] = n.nivel;
        ofi.MaxMoney = ofi.DineroListaMax[static_cast<size_t>(n.nivel)];
        do g().SacarAnuncio();
        while (g().Tipo);
        EXPECT_EQ(g().TextoGemasOro->text, g().TextosRecompensa[static_cast<size_t>(n.nivel)]);
        EXPECT_EQ(g().TextoGemasOro->fontSize, n.tamano);
        const int gift = g().Recompensa[static_cast<size_t>(n.nivel)];
        // A gift the player notices but well within the level's cap.
        EXPECT_LT(gift, ofi.MaxMoney / 10);
        inv.Dinero = 100;
        g().ComenzarAnuncioGemas();
        Pasos(1);
        EXPECT_FLOAT_EQ(inv.Dinero, 100.0f + static_cast<float>(gift));
        EXPECT_FALSE(g().GemasExtra);
        EXPECT_TRUE(ReadPath("GestorADS.Sacar").AsBool()) << "the next gift is on its way";
    }
    // At the cap a gold gift adds nothing beyond it.
    do g().SacarAnuncio();
    while (g().Tipo);
    inv.Dinero = static_cast<float>(ofi.MaxMoney) - 1;
    g().ComenzarAnuncioGemas();
    Pasos(1);
    EXPECT_FLOAT_EQ(inv.Dinero, static_cast<float>(ofi.MaxMoney));
}

TEST_F(Anuncios, AWatchedAdvertPaysTheFirstPendingMarkOnly) {
    ServicioQueFalla& s = falla;
    servicio = &s;
    Lanzar();
    Inventario& inv = *Inventario::Inst;
    inv.Gemas = 0;
    // Two gifts left pending by skipped adverts, and a dig refill whose dig is not open.
    s.siguiente = AdCompletion::Skipped;
    g().Tipo = true;
    g().ComenzarAnuncioGemas();
    Pasos(1);
    EXPECT_TRUE(g().GemasExtra);
    EXPECT_EQ(inv.Gemas, 0);
    g().ComenzarSemilla();
    Pasos(1);
    EXPECT_TRUE(g().Semilla);
    // Watched: the refill's dig is gone, so the gift is paid, once.
    s.siguiente = AdCompletion::Completed;
    g().Tipo = true;
    g().ComenzarAnuncioGemas();
    Pasos(1);
    EXPECT_EQ(inv.Gemas, GestorADS::kGemasRegalo);
    EXPECT_FALSE(g().Semilla);
    EXPECT_FALSE(g().GemasExtra);
    // A show that fails pays nothing either.
    s.siguiente = AdCompletion::Unknown;
    g().ComenzarAnuncioGemas();
    Pasos(1);
    EXPECT_EQ(inv.Gemas, GestorADS::kGemasRegalo);
    EXPECT_TRUE(g().GemasExtra);
}

int Gestores(GameObject* o) {
    int n = o->GetComponent<GestorADS>() && !o->IsDestroyed() ? 1 : 0;
    for (GameObject* c : o->children()) n += Gestores(c);
    return n;
}

TEST_F(Anuncios, AReloadOfTheSceneKeepsOneManagerOnTheNewScenesOffer) {
    Lanzar();
    GestorADS* primero = GestorADS::Inst;
    Animator* viejo = primero->animSac;
    escena.engine.RegisterScene(kGameScene, [](Engine& e) { BuildGameScene(e, testing::RealData()); });
    escena.engine.LoadSceneNow(kGameScene);
    Pasos(2);
    int n = 0;
    for (GameObject* r : escena.engine.Roots()) n += Gestores(r);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(GestorADS::Inst, primero);
    EXPECT_EQ(primero->x2, 2);
    ASSERT_TRUE(primero->animSac);
    EXPECT_NE(primero->animSac.get(), viejo);
    ASSERT_TRUE(primero->SemGrid);
    primero->SacarAnuncio();
    EXPECT_TRUE(primero->animSac->GetBool("Sacar"));
}

TEST(AdsData, BrokenCopiesNameThePlaceAndTheRule) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"a gift short", [](nlohmann::json& j) { j["Recompensa"].erase(3); }, "/Recompensa: must be an array of 4 entries"},
        {"a label short", [](nlohmann::json& j) { j["TextosRecompensa"].erase(0); }, "/TextosRecompensa"},
        {"no gold", [](nlohmann::json& j) { j["Recompensa"][1] = 0; }, "/Recompensa/1"},
        {"an unknown picture", [](nlohmann::json& j) { j["SpriteViejo"][2] = "otro"; }, "/SpriteViejo/2: names no picture"},
        {"a shape that is none", [](nlohmann::json& j) { j["pictures"]["viejo"][0]["sprite"] = "star"; },
         "/pictures/viejo/0/sprite"},
        {"five languages", [](nlohmann::json& j) { j["titulo"].erase(5); }, "/titulo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::DataCopy copy;
        copy.Edit("ads.json", c.change);
        const std::string error = copy.LoadError();
        EXPECT_NE(error.find("ads.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace nebula
