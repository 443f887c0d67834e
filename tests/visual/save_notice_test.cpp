/*
 * Starts the game headless in a 2560×480 window, steps it until the language choice is up, and
 * compares the buttons' rectangles with the banner's box, worked out first with no buttons to
 * avoid and then with those on show.
 */
#include <gtest/gtest.h>

#include "app/desktop/SaveDialogs.h"
#include "core/UI.h"
#include "driver/HotelCompleto.h"
#include "platform/Log.h"

namespace nebula::test {
namespace {

// Both comparisons are strict, so boxes that only share an edge do not overlap: spans 0–10 and
// 10–20 give 10 > 10, false.
bool Overlap(const PaintRect& a, const PaintRect& b) {
    return std::min(a.x + a.w, b.x + b.w) > std::max(a.x, b.x) && std::min(a.y + a.h, b.y + b.h) > std::max(a.y, b.y);
}

// The first start's language buttons reach the bottom of a short, wide window, where the "cannot
// save" banner stood: it must not cover them, since the player cannot start without one.
TEST(SaveNotice, DoesNotCoverTheLanguageButtonsOfTheFirstStart) {
    Log::SetEcho(false);
    HeadlessPlatform hp;
    AppOptions options;
    options.seeded = true;
    options.screenWidth = 2560;
    options.screenHeight = 480;
    Application app(hp.View(), options);
    hp.trueTime.Set(hp.clock.Now() - hp.clock.UtcOffset());
    app.Launch();
    HastaEscenaJuego(hp, app, 1.0 / 30);
    GameObject* panel = nullptr;
    // Gives the panel at most 300 steps of 1/30 s, ten seconds of game time, to appear.
    for (int i = 0; i < 300 && !(panel && panel->activeInHierarchy()); ++i) {
        app.Step(1.0 / 30);
        panel = app.engine().ui().FindUI("Tutorial/TutorialIdioma/Panel");
    }
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << "the language choice did not come up";
    app.engine().ui().Layout();

    std::vector<PaintRect> languages;
    for (const char* name : {"Español", "English", "日本語", "한국어", "Русский", "Deutsch"}) {
        const auto* rt = app.engine().ui().FindUI(std::string("Tutorial/TutorialIdioma/Panel/") + name)->GetComponent<RectTransform>();
        const Vec2 min = rt->ScreenMin(), size = rt->ScreenSize();
        // Screen rectangles count y upwards from the bottom, the banner's box downwards from the
        // top: a button 40 high at y 20 becomes y 420.
        languages.push_back({min.x, 480 - min.y - size.y, size.x, size.y});
    }
    const auto overlapsALanguage = [&](const PaintRect& box) {
        for (const PaintRect& l : languages)
            if (Overlap(box, l)) return true;
        return false;
    };
    // Without this overlap the check below would pass whether or not the banner avoids buttons.
    ASSERT_TRUE(overlapsALanguage(SaveNoticeBox(2560, 480, {}))) << "the window no longer shows the case";
    const PaintRect box = SaveNoticeBox(2560, 480, ShownButtons(app.engine()));
    EXPECT_FALSE(overlapsALanguage(box)) << box.x << "," << box.y << " " << box.w << "×" << box.h;
    // Moving clear of the buttons must not push the banner past the window's top.
    EXPECT_GE(box.y, 0.0f);
    app.Quit();
    Log::SetEcho(true);
}

}  // namespace
}  // namespace nebula::test
