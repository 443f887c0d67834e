// The hotel's star rating from its completion figures: rating, ship-wait bounds, full icons and the
// height of the partial-star bar.
#include <gtest/gtest.h>

#include <string>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/UI.h"
#include "guests/GestorNave.h"
#include "platform/Platform.h"

namespace nebula {
namespace {

// Fixture with a bare engine holding just the GestorNave, four star icons and the bar it resizes.
// No hotel areas exist here, so each test supplies the completed and total steps itself.
class Rating : public ::testing::Test {
protected:
    Rating() {
        engine.platform = &view;
        engine.Build([&] {
            nave = engine.CreateObject("GestorNave")->AddComponent<GestorNave>();
            for (int k = 0; k < 4; ++k)
                nave->EstrellasIm.emplace_back(engine.CreateObject("Estrella")->AddComponent<Image>());
            nave->SliderEstr = engine.CreateObject("Barra")->AddComponent<RectTransform>();
        });
    }
    // Counts the icons showing sprite 1, the full star. With four icons the count stops at 4 even
    // when the rating is 5.
    int FullIcons() const {
        int n = 0;
        for (auto& im : nave->EstrellasIm) n += im->sprite == nave->EstrellasSpr[1];
        return n;
    }

    // Declaration order matters: view is made from hp and engine keeps a pointer to view, so
    // engine has to be built last and destroyed first.
    HeadlessPlatform hp;
    Platform view = hp.View();
    Engine engine;
    GestorNave* nave = nullptr;
};

TEST_F(Rating, TheRatingFollowsTheHotelsCompletion) {
    EXPECT_FLOAT_EQ(nave->m, 82.4f);  // set on creation
    struct Case {
        int done, total;
        float stars, spawnMin, spawnMax;
        int full;
        float bar;
    };
    // With p = done / total, stars are 1 + 4p and the wait runs from 20 - 18p to 30 - 22p seconds.
    // The bar is 9.1 plus 82.4 times the star fraction: 7 of 8 gives 4.5 stars and 9.1 + 41.2 =
    // 50.3. Five stars fill the bar, although their fraction is 0.
    const Case cases[] = {
        {0, 100, 1, 20, 30, 1, 9.1f},      // unbuilt
        {100, 100, 5, 2, 8, 4, 91.5f},     // complete
        {7, 8, 4.5f, 4.25f, 10.75f, 4, 50.3f},
        {1, 4, 2, 15.5f, 24.5f, 2, 9.1f},  // exactly two stars: an empty bar
        {3, 4, 4, 6.5f, 13.5f, 4, 9.1f},
        {5, 0, 1, 20, 30, 1, 9.1f},        // a hotel that reports no steps rates as unbuilt
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(c.done) + " of " + std::to_string(c.total);
        nave->NivelActual = c.done;
        nave->NumeroMaxMejoras = c.total;
        nave->CalcularEstrellasFlujo();
        EXPECT_NEAR(nave->Estrellas, c.stars, 1e-5f) << at;
        EXPECT_NEAR(nave->TiempoSpawn.x, c.spawnMin, 1e-4f) << at;
        EXPECT_NEAR(nave->TiempoSpawn.y, c.spawnMax, 1e-4f) << at;
        EXPECT_EQ(FullIcons(), c.full) << at;
        EXPECT_NEAR(nave->SliderEstr->sizeDelta.y, c.bar, 1e-4f) << at;
    }
}

TEST_F(Rating, TheRestaurantAndSpaFiguresAreTheirOwnQuotientsAndZeroWithoutSteps) {
    nave->NivelRest = 3;
    nave->MaxRest = 12;
    nave->NivelSpa = 2;
    // Zero steps would make the quotient 2 / 0; the figure must come out as 0 instead.
    nave->MaxSpa = 0;
    nave->CalcularEstrellasFlujo();
    EXPECT_FLOAT_EQ(nave->ProductoRest, 0.25f);
    EXPECT_FLOAT_EQ(nave->ProductoSpa, 0);
    EXPECT_FLOAT_EQ(nave->ProductoHotel, 0);
}

TEST_F(Rating, LevelsBoughtRaiseTheTotalsAndTheStarsAtOnceWhileTheStartOnlyCounts) {
    nave->RegistrarNiveles(2, 8);
    // The restaurant's own 0 of 4 must not be added to the hotel's totals, which stay at 2 of 8.
    nave->RegistrarServicio(GestorNave::Servicio::Restaurante, 0, 4);
    EXPECT_EQ(nave->NivelActual, 2);
    EXPECT_EQ(nave->NumeroMaxMejoras, 8);
    EXPECT_FLOAT_EQ(nave->Estrellas, 1) << "the start waits for the first frame";
    // Four levels make 6 of 8, so 1 + 4 * 0.75 = 4 stars, and the restaurant reaches 4 of 4. The
    // rating is recomputed inside the call, with no frame in between.
    nave->SubirNiveles(4, GestorNave::Servicio::Restaurante, 4);
    EXPECT_EQ(nave->NivelActual, 6);
    EXPECT_EQ(nave->NivelRest, 4);
    EXPECT_FLOAT_EQ(nave->Estrellas, 4);
    EXPECT_FLOAT_EQ(nave->ProductoRest, 1);
    // With no service named, just the hotel's total rises: 7 of 8 is 4.5 stars.
    nave->SubirNiveles(1);
    EXPECT_EQ(nave->NivelRest, 4) << "a level of another area leaves the restaurant's count";
    EXPECT_FLOAT_EQ(nave->Estrellas, 4.5f);
}

TEST_F(Rating, TheFirstFrameAfterTheStartShowsTheRatingOfTheLevelsTheAreasAdded) {
    nave->NumeroMaxMejoras = 10;
    // The fields are set directly, so nothing recomputes the rating until the frames run; 5 of 10
    // then gives 3 stars.
    nave->NivelActual = 5;
    engine.Step(1.0 / 60);
    EXPECT_EQ(nave->Estrellas, 1);  // not yet: the areas add their levels on this frame
    engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(nave->Estrellas, 3);
    EXPECT_EQ(FullIcons(), 3);
}

}  // namespace
}  // namespace nebula
