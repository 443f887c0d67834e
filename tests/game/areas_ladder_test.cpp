// The upgrade ladder every area shares: instalments, the final payment in gold, minerals and plants,
// shortfalls and locks, what each element offers and lacks, the saved level state and saved values
// that do not fit the ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "areas/AreaMejorable.h"
#include "core/Engine.h"
#include "core/SavedGame.h"
#include "core/Singleton.h"
#include "guests/GestorNave.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/Efectos.h"

namespace nebula {
namespace {

// An area with nothing of its own: what it shows is the shared ladder alone.
class AreaPrueba final : public Singleton<AreaPrueba>, public AreaMejorable {
    NEBULA_COMPONENT(AreaPrueba)
public:
    // The name is the prefix of the saved keys: element 0 keeps its level under "Prueba0" and its
    // count of paid instalments under "Prueba0.", with a trailing dot.
    AreaPrueba() : AreaMejorable("Prueba") {}
    // The saved numbers are fitted to the rungs in `areas`. The builds below fill `areas` after
    // AddComponent but still inside the build callback, so it has to be set there and not after
    // Build returns.
    void Awake() override { CargarNiveles(); }
    void ActualizarMenu() override { ++menus; }
    void AlSubirNivel(int i, int L) override { subidas.push_back({i, L}); }
    void Reflect(Reflector& r) override { ReflectEscalera(r); }

    // Counts menu refreshes. A payment that goes through adds one and a refused one adds none, so
    // the tests use it to tell the two apart.
    int menus = 0;
    // Pairs of element and the level just reached, in the order the ladder reports them.
    std::vector<std::pair<int, int>> subidas;
};

// Minerals and plants are pairs of kind and amount: {2, 3} asks for 3 units of mineral 2. A
// requisito of 0 leaves the rung unlocked.
Mejora Rung(float oro, std::vector<float> fases, std::vector<Vec2> minerales = {}, std::vector<Vec2> plantas = {},
            int requisito = 0) {
    Mejora m;
    m.Oro = oro;
    m.OroFases = std::move(fases);
    m.Mineral = std::move(minerales);
    m.Vegetales = std::move(plantas);
    m.Requisito = requisito;
    return m;
}

class Ladder : public ::testing::Test {
protected:
    Ladder() {
        // SavedGame is static, so the store must be bound before a test seeds a value or a
        // component reads one.
        SavedGame::Bind(hp.store);
        engine.platform = &view;
    }
    // The store belongs to this fixture, and the static binding would otherwise outlast it.
    ~Ladder() override { SavedGame::Bind(nullptr); }

    // Element 0: two instalments then 100 gold, 3 of mineral 2 and 1 of plant 4. Element 1: no
    // instalments. Element 2: locked behind two stars. Each has a top rung that is never bought.
    void Launch(const std::function<void()>& seed = {}) {
        // Seeding comes before the build because Awake reads the saved values; a value written
        // later would not reach the area.
        if (seed) seed();
        engine.Build([&] {
            engine.CreateObject("Efectos")->AddComponent<Efectos>();
            nave = engine.CreateObject("GestorNave")->AddComponent<GestorNave>();
            auto* inv = engine.CreateObject("Inventario")->AddComponent<Inventario>();
            // Element 0 asks for plant 4, so the list of kinds has to reach at least that index.
            inv->ListaTiposPlantas.resize(10);
            area = engine.CreateObject("Prueba")->AddComponent<AreaPrueba>();
            area->areas = {AreaMejora{"a", {Rung(100, {10, 20}, {{2, 3}}, {{4, 1}}), Rung(200, {30, 40, 50}), Mejora{}}},
                           AreaMejora{"b", {Rung(5, {}), Mejora{}}},
                           AreaMejora{"c", {Rung(5, {1}, {}, {}, 8), Mejora{}}}};
        });
        engine.Step(1.0 / 60);
        // Sounds and log lines from the launch are dropped, so a test that compares the whole list
        // of sounds sees only those of its own payment.
        hp.audio.TakeSoundIds();
        Log::TakeLines();
    }
    // Empties the engine so that Launch can build again within one test. The store is left alone;
    // callers that want a new game also call DeleteAll.
    void Clear() {
        for (GameObject* r : engine.Roots()) engine.DestroyImmediate(r);
    }
    Inventario& inv() { return *Inventario::Inst; }
    void Gold(float g) { inv().Dinero = g; }

    // The order of these members matters: the view is made from hp and the engine points at the
    // view, so the engine, declared last of the three, is destroyed first.
    HeadlessPlatform hp;
    Platform view = hp.View();
    Engine engine;
    // Both pointers are set by each Launch and are stale between a Clear and the next build.
    GestorNave* nave = nullptr;
    AreaPrueba* area = nullptr;
};

// The boundary case: the first instalment costs 10 and 10 is held, so the comparison must accept
// equality and leave 10 - 10 = 0.
TEST_F(Ladder, AnInstalmentWithExactlyItsPriceLeavesNoGoldAndIsSaved) {
    Launch();
    Gold(10);
    area->MejorarArea(0);
    EXPECT_EQ(inv().Dinero, 0);
    // Lvl counts the instalments paid on the current rung; NivelAreas is the level, which an
    // instalment does not raise.
    EXPECT_EQ(area->Lvl[0], 1);
    EXPECT_EQ(area->NivelAreas[0], 0);
    EXPECT_EQ(SavedGame::GetInt("Prueba0."), 1);
    EXPECT_EQ(SavedGame::GetFloat(keys::kDinero), 0);
    EXPECT_EQ(hp.audio.TakeSoundIds(), std::vector<int>{3});
    EXPECT_EQ(area->menus, 1);
}

TEST_F(Ladder, TheFinalPaymentTakesGoldMineralsAndPlantsAndRaisesTheLevel) {
    Launch([] {
        // Two paid instalments are all that rung 0 has, so the next call to MejorarArea takes the
        // final payment.
        SavedGame::SetInt("Prueba0.", 2);
        SavedGame::SetInt(keys::Mineral(2), 5);
        SavedGame::SetInt(keys::Planta(4), 1);
    });
    // Taken after the launch, so the test checks only the rise of one and does not depend on the
    // hotel's starting level.
    const int nivelHotel = nave->NivelActual;
    Gold(150);
    area->MejorarArea(0);
    // Each cost comes off once: 150 - 100 gold, 5 - 3 of mineral 2 and 1 - 1 of plant 4, both in
    // memory and, for the minerals and plants, in the store.
    EXPECT_EQ(inv().Dinero, 50);
    EXPECT_EQ(inv().Minerales[2], 2);
    EXPECT_EQ(SavedGame::GetInt(keys::Mineral(2)), 2);
    EXPECT_EQ(inv().Plantas[4], 0);
    EXPECT_EQ(SavedGame::GetInt(keys::Planta(4)), 0);
    EXPECT_EQ(area->NivelAreas[0], 1);
    // The instalment count starts again at 0 with the new level, in memory and under its key; a
    // leftover 2 would count towards the next rung's three instalments.
    EXPECT_EQ(area->Lvl[0], 0);
    EXPECT_EQ(SavedGame::GetInt("Prueba0"), 1);
    EXPECT_EQ(SavedGame::GetInt("Prueba0."), 0);
    EXPECT_EQ(nave->NivelActual, nivelHotel + 1);
    EXPECT_EQ(area->subidas, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(hp.audio.TakeSoundIds(), std::vector<int>{4});
    // The next level starts with the next rung's first instalment.
    Gold(30);
    area->MejorarArea(0);
    EXPECT_EQ(area->Lvl[0], 1);
    EXPECT_EQ(inv().Dinero, 0);
}

TEST_F(Ladder, AShortfallChangesNothingAndPlaysTheRefusal) {
    // Each case lacks one thing only. In the last two the gold is ample, so a ladder that took the
    // gold before checking the minerals and plants would be caught.
    const struct {
        const char* what;
        int paid;
        float gold;
        int mineral2, plant4;
    } cases[] = {
        {"gold for an instalment", 0, 9.99f, 0, 0},
        {"gold for the final payment", 2, 99.5f, 3, 1},
        {"one mineral unit", 2, 1000, 2, 1},
        {"the plant", 2, 1000, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();  // a clean scene for each case
        // Clearing the scene does not clear the store, and the previous case's counts would
        // otherwise carry over.
        SavedGame::DeleteAll();
        Launch([&] {
            SavedGame::SetInt("Prueba0.", c.paid);
            SavedGame::SetInt(keys::Mineral(2), c.mineral2);
            SavedGame::SetInt(keys::Planta(4), c.plant4);
        });
        Gold(c.gold);
        area->MejorarArea(0);
        EXPECT_EQ(inv().Dinero, c.gold);
        EXPECT_EQ(area->Lvl[0], c.paid);
        EXPECT_EQ(area->NivelAreas[0], 0);
        EXPECT_EQ(inv().Minerales[2], c.mineral2);
        EXPECT_EQ(SavedGame::GetInt("Prueba0."), c.paid);
        EXPECT_EQ(hp.audio.TakeSoundIds(), std::vector<int>{6});
        EXPECT_EQ(area->menus, 0);
    }
}

TEST_F(Ladder, ARungWithoutInstalmentsGoesStraightToTheFinalPayment) {
    Launch();
    Gold(5);
    // With an empty list of instalments, 0 paid is already all of them, so the final 5 gold is due
    // at once.
    area->MejorarArea(1);
    EXPECT_EQ(area->NivelAreas[1], 1);
    EXPECT_EQ(inv().Dinero, 0);
    // At the top level there is nothing left to buy.
    Gold(100);
    area->MejorarArea(1);
    EXPECT_EQ(area->NivelAreas[1], 1);
    EXPECT_EQ(inv().Dinero, 100);
}

TEST_F(Ladder, ALockedRungCannotBePaid) {
    Launch();
    Gold(100);
    // The instalment costs 1 and 100 gold is held, so only the requirement can refuse it.
    area->MejorarArea(2);  // needs two stars; an unbuilt hotel has one
    EXPECT_EQ(area->Lvl[2], 0);
    EXPECT_EQ(inv().Dinero, 100);
    EXPECT_EQ(hp.audio.TakeSoundIds(), std::vector<int>{6});
}

TEST_F(Ladder, EachElementOffersThePaymentDueAndSaysWhatItLacks) {
    // `falta` reads held over needed: "mineral 2 1/3" is one unit of mineral 2 where the rung asks
    // for three. A locked rung still shows its price, here the first instalment of 1.
    const struct {
        const char* what;
        int element, paid, mineral2, plant4;
        float oro;
        bool pagoFinal, bloqueada;
        const char* falta;
    } cases[] = {
        {"the first instalment", 0, 0, 0, 0, 10, false, false, ""},
        {"the final payment, all held", 0, 2, 3, 1, 100, true, false, ""},
        {"the final payment, short of both", 0, 2, 1, 0, 100, true, true, "mineral 2 1/3, plant 4 0/1"},
        {"no instalments", 1, 0, 0, 0, 5, true, false, ""},
        {"locked behind two stars", 2, 0, 0, 0, 1, false, true, "requirement 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        SavedGame::DeleteAll();
        Launch([&] {
            SavedGame::SetInt("Prueba" + std::to_string(c.element) + ".", c.paid);
            SavedGame::SetInt(keys::Mineral(2), c.mineral2);
            SavedGame::SetInt(keys::Planta(4), c.plant4);
        });
        const std::optional<Oferta> o = area->Ofrece(c.element);
        // ASSERT, not EXPECT: the lines below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(o);
        EXPECT_EQ(o->oro, c.oro);
        EXPECT_EQ(o->PagoFinal(), c.pagoFinal);
        EXPECT_EQ(o->Bloqueada(), c.bloqueada);
        EXPECT_EQ(o->QueFalta(), c.falta);
    }
    // At the top level nothing is offered.
    Clear();
    SavedGame::DeleteAll();
    // Element 1 has one rung to buy, so a saved level of 1 is already its top.
    Launch([] { SavedGame::SetInt("Prueba1", 1); });
    EXPECT_FALSE(area->Ofrece(1));
}

TEST_F(Ladder, SavedValuesThatDoNotFitAreReadAsTheNearestAndLeftInTheStore) {
    // Element 0 has three rungs, so levels run from 0 to 2 and a saved 9 becomes 2. Its first rung
    // has two instalments, so a saved count of 7 becomes 2.
    const struct {
        const char* key;
        int saved;
        int element;
        int level, paid;
    } cases[] = {
        {"Prueba0", 9, 0, 2, 0},    // above the top rung: the top level, no instalments
        {"Prueba0", -4, 0, 0, 0},   // below level 0
        {"Prueba0.", -1, 0, 0, 0},  // a negative instalment count
        {"Prueba0.", 7, 0, 0, 2},   // more instalments than the rung has: its final payment is due
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
        Clear();
        SavedGame::DeleteAll();
        Log::TakeLines();
        SavedGame::SetInt(c.key, c.saved);
        // The area is built alone, without inventory or hotel and without a frame, since the
        // levels are loaded during the build.
        engine.Build([&] {
            area = engine.CreateObject("Prueba")->AddComponent<AreaPrueba>();
            area->areas = {AreaMejora{"a", {Rung(100, {10, 20}), Rung(200, {30, 40, 50}), Mejora{}}}};
        });
        EXPECT_EQ(area->NivelAreas[static_cast<size_t>(c.element)], c.level);
        EXPECT_EQ(area->Lvl[static_cast<size_t>(c.element)], c.paid);
        EXPECT_EQ(SavedGame::GetInt(c.key), c.saved);
        const auto lines = Log::TakeLines();
        // One warning per bad value. The search is by substring, so for "Prueba0" a line about
        // "Prueba0." would count too and break the expected 1.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.find(c.key) != std::string::npos; }),
                  1);
    }
}

}  // namespace
}  // namespace nebula
