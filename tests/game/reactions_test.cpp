// Reaction bubbles and gold pop-ups on the real game scene: their pools, the bubble's picture cycle
// and the pop-up's rise, sound and return.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameObject.h"
#include "guests/GestorExtraOro.h"
#include "guests/GestorReacciones.h"
#include "guests/Servicios.h"
#include "driver/HotelCompleto.h"
#include "presentation/SoundIds.h"

namespace nebula {
namespace {

constexpr double kDt = 0.05;

struct Feedback : ::testing::Test {
    test::PartidaHeadless p{5, false, kDt};
    void Correr(double seconds) {
        for (double s = 0; s < seconds - 1e-9; s += kDt) p.Paso();
    }
};

int Visible(const Reaccion& b) {
    const auto& pics = b.Imagen->children();
    for (size_t k = 0; k < pics.size(); ++k)
        if (pics[k]->activeSelf()) return static_cast<int>(k);
    return -1;
}

TEST_F(Feedback, EveryReactionIdHasItsOwnPoolOfTwoThatGrowsWhenEmpty) {
    GestorReacciones& g = *GestorReacciones::Inst;
    const int ids = static_cast<int>(g.ReaccionesSprites.size());
    for (int id = 0; id < ids; ++id) EXPECT_EQ(g.Libres(id), 2) << id;
    EXPECT_EQ(g.Creadas, 2 * ids);
    std::vector<Reaccion*> taken;
    for (int k = 0; k < 3; ++k) taken.push_back(g.GetObject(g.PrefabReaccion, 4, {1, 0, 2}));
    EXPECT_EQ(g.Creadas, 2 * ids + 1);
    EXPECT_EQ(g.Libres(4), 0);
    EXPECT_EQ(g.Libres(3), 2);  // other ids untouched
    for (Reaccion* b : taken) {
        EXPECT_EQ(b->ID, 4);
        EXPECT_EQ(b->SpritesReacciones, g.ReaccionesSprites[4].sprites);
        EXPECT_EQ(b->gameObject().position(), (Vec3{1, 0, 2} + g.Rectificacion));
        b->Parar();
    }
    taken.front()->Parar();  // a second removal does not queue it twice
    EXPECT_EQ(g.Libres(4), 3);
}

TEST_F(Feedback, ABubbleRemovedBeforeItsFirstSecondResumesFromThePictureItHadReached) {
    GestorReacciones& g = *GestorReacciones::Inst;
    Reaccion* a = g.GetObject(g.PrefabReaccion, 0, {});
    const int n = static_cast<int>(a->SpritesReacciones.size());
    ASSERT_GE(n, 2);
    const int first = a->Cual;
    EXPECT_EQ(Visible(*a), first);
    Correr(1.2);
    const int second = (first + 1) % n;
    EXPECT_EQ(a->Cual, second);
    EXPECT_EQ(Visible(*a), second);
    Correr(0.5);
    a->Parar();  // half-way through its second picture
    EXPECT_FALSE(a->gameObject().activeSelf());
    Correr(3);
    EXPECT_EQ(a->Cual, second);  // the stopped cycle did not move on

    Reaccion* b = g.GetObject(g.PrefabReaccion, 0, {});  // the pool is first in, first out
    Reaccion* again = g.GetObject(g.PrefabReaccion, 0, {});
    ASSERT_EQ(again, a);
    EXPECT_NE(b, a);
    EXPECT_EQ(Visible(*a), second);
    Correr(1.1);
    EXPECT_EQ(a->Cual, (second + 1) % n);
}

TEST_F(Feedback, SevenPaymentsAtOnceGrowThePoolToSevenEachCoinSoundingOnceAndAllComeBack) {
    GestorExtraOro& g = *GestorExtraOro::Inst;
    EXPECT_EQ(g.Creadas, GestorExtraOro::kIniciales);
    p.hp.audio.TakeSoundIds();
    std::vector<ExtraGold*> coins;
    for (int k = 0; k < 7; ++k) coins.push_back(g.GetObject(g.GoldPre, {-30.0f + k, -5, 0}));
    EXPECT_EQ(g.Creadas, 7);
    EXPECT_EQ(g.Libres(), 0);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(coins[k], nullptr);
        // Raised where the guest paid: the world point (x, z) on the surface, offset by Rectificacion.
        const Vec3 at = coins[k]->SlidGame->position();
        EXPECT_NEAR(at.x, -30.0f + k + g.Rectificacion.x, 1e-3);
        EXPECT_NEAR(at.z, -5 + g.Rectificacion.y, 1e-3);
        EXPECT_NEAR(at.y, g.PadreSliders->position().y, 1e-3);
        EXPECT_FALSE(coins[k]->anim->enabled());  // switched on one frame later, from its start
    }
    p.Paso();
    EXPECT_TRUE(coins[0]->anim->enabled());
    Correr(0.3);
    EXPECT_GT(coins[0]->SlidGame->position().y, g.PadreSliders->position().y);  // rising
    Correr(2);
    const std::vector<int> ids = p.hp.audio.TakeSoundIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), sound::kCoin), 7);
    EXPECT_EQ(g.Libres(), 7);
    for (ExtraGold* c : coins) EXPECT_FALSE(c->SlidGame->activeSelf());
}

}  // namespace
}  // namespace nebula
