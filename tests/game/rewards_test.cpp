// The shop's change times and offers, the review prompt's service calls and the analytics start,
// on the real game scene with the headless platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/GameObject.h"
#include "core/SavedGame.h"
#include "inventory/Inventario.h"
#include "platform/Log.h"
#include "rewards/MenuReview.h"
#include "rewards/MenuTienda.h"
#include "tests/game/inventory_fixture.h"

namespace nebula {
namespace {

using testing::InventoryScene;

// Takes the year-first display form, while saved dates are day-first. The result is dereferenced
// unchecked, so the text must be a valid date.
DateTime At(const char* text) { return *DateTime::ParseDisplayText(text); }

// Matches a part of a line, so callers need not know the full wording of a message.
bool Logged(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Changes fall at 00:00 and 12:00. The two functions differ in this table only at exactly noon,
// where SiguienteCambio returns that same noon and PrimerCambio the coming midnight. The later
// rows carry midnight over the end of a month, a leap February and a year.
TEST(ShopTimes, NextAndFirstChange) {
    const struct {
        const char* now;
        const char* next;   // SiguienteCambio
        const char* first;  // PrimerCambio
    } cases[] = {
        {"2026-03-10 10:00:00", "2026-03-10 12:00:00", "2026-03-10 12:00:00"},
        {"2026-03-10 11:59:59", "2026-03-10 12:00:00", "2026-03-10 12:00:00"},
        // Noon itself is still today's change; hour 12 already counts towards midnight.
        {"2026-03-10 12:00:00", "2026-03-10 12:00:00", "2026-03-11 00:00:00"},
        {"2026-03-10 12:00:01", "2026-03-11 00:00:00", "2026-03-11 00:00:00"},
        {"2026-03-10 00:00:00", "2026-03-10 12:00:00", "2026-03-10 12:00:00"},
        {"2026-04-30 15:00:00", "2026-05-01 00:00:00", "2026-05-01 00:00:00"},
        {"2026-02-28 23:59:59", "2026-03-01 00:00:00", "2026-03-01 00:00:00"},
        {"2028-02-28 13:00:00", "2028-02-29 00:00:00", "2028-02-29 00:00:00"},
        {"2026-12-31 15:00:00", "2027-01-01 00:00:00", "2027-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuTienda::SiguienteCambio(At(c.now)).ToDisplayText(), c.next) << c.now;
        EXPECT_EQ(MenuTienda::PrimerCambio(At(c.now)).ToDisplayText(), c.first) << c.now;
    }
}

// An offer is a pair of furniture type index and class index within that type. Class 0 is refused,
// and the type's range is tested before it is used to index the list. Inventario::Inst must exist,
// so call this only after Launch.
bool OnSale(const MenuTienda::Oferta& o) {
    const auto& tipos = Inventario::Inst->ListaTiposMueble;
    return o[0] >= 0 && o[0] < static_cast<int>(tipos.size()) && o[1] >= 1 &&
           o[1] < static_cast<int>(tipos[static_cast<size_t>(o[0])].ListaClaseMueble.size());
}

// Checks the offers in memory and their saved copies together: slot i must be stored under
// "Tienda" plus i as "type-class". Duplicates collapse in the set, so a size of 6 proves that all
// the offers differ.
void ExpectSixDistinctOnSale(const MenuTienda& shop, const std::string& what) {
    std::set<MenuTienda::Oferta> seen(shop.Mueble.begin(), shop.Mueble.end());
    EXPECT_EQ(seen.size(), 6u) << what;
    for (int i = 0; i < MenuTienda::kOfertas; ++i) {
        const auto& o = shop.Mueble[static_cast<size_t>(i)];
        EXPECT_TRUE(OnSale(o)) << what << ": slot " << i << " = " << o[0] << "-" << o[1];
        EXPECT_EQ(SavedGame::GetString("Tienda" + std::to_string(i)), std::to_string(o[0]) + "-" + std::to_string(o[1]))
            << what;
    }
}

// A first draw, then a redraw at start (the last change a day old), for many seeds: never two alike,
// never the basic class.
TEST(ShopOffers, DrawsAreSixDistinctPiecesOnSale) {
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        InventoryScene s;
        s.hp.clock.Set(At("2026-03-10 09:00:00"));
        // Saved values and the seed have to be in place before Launch, which is where the shop
        // reads them and draws. At 09:00 on the 10th this change is 33 hours old.
        SavedGame::SetString("FechaCambio", "09/03/2026 00:00:00");
        s.engine.random.Seed(seed);
        s.Launch();
        ASSERT_NE(MenuTienda::Inst, nullptr);
        ExpectSixDistinctOnSale(*MenuTienda::Inst, "seed " + std::to_string(seed));
        // After the redraw the stored change is the midnight already passed, not the coming noon.
        EXPECT_EQ(MenuTienda::Inst->FechaCambio.ToDisplayText(), "2026-03-10 00:00:00");
    }
}

// A damaged saved offer is replaced by a fresh draw and logged; the other saved offers stay.
TEST(ShopOffers, AMalformedSavedOfferIsRedrawn) {
    // Covers missing parts, text that is not a number, an extra part, and indexes outside the
    // lists. "2-0" names the basic class, and "0-1" is well formed but already offered in slot 0.
    const char* bad[] = {"", "3", "3-x", "-", "3-2-1", "9-2", "-1-2", "2-0", "2-7", " 2-3", "0-1"};
    for (const char* text : bad) {
        InventoryScene s;
        s.hp.clock.Set(At("2026-03-10 09:00:00"));
        const char* kept[] = {"0-1", "1-2", "2-3", "3-4", "4-5", "5-6"};
        for (int i = 0; i < 6; ++i) SavedGame::SetString("Tienda" + std::to_string(i), kept[i]);
        // Slot 4 holds the damaged text ("0-1" repeats slot 0).
        SavedGame::SetString("Tienda4", text);
        // The returned lines are dropped, so the check after Launch sees only what the launch
        // itself logged.
        Log::TakeLines();
        s.Launch();
        const MenuTienda& shop = *MenuTienda::Inst;
        ExpectSixDistinctOnSale(shop, std::string("\"") + text + "\"");
        // Slots 0 and 5 lie on either side of the damaged one, so a redraw of everything before or
        // after slot 4 would show here.
        EXPECT_EQ(shop.Mueble[0], (MenuTienda::Oferta{0, 1})) << text;
        EXPECT_EQ(shop.Mueble[5], (MenuTienda::Oferta{5, 6})) << text;
        EXPECT_TRUE(Logged(Log::TakeLines(), "Tienda4")) << text;
    }
}

TEST(ShopOffers, AnUnreadableChangeTimeStartsAfresh) {
    InventoryScene s;
    s.hp.clock.Set(At("2026-03-10 15:00:00"));
    SavedGame::SetString("FechaCambio", "yesterday");
    s.Launch();
    // With no usable saved time the shop takes PrimerCambio's answer: from 15:00 that is the next
    // midnight. The same moment is then saved in day-first form, replacing the unreadable text.
    EXPECT_EQ(MenuTienda::Inst->FechaCambio.ToDisplayText(), "2026-03-11 00:00:00");
    EXPECT_EQ(SavedGame::GetString("FechaCambio"), "11/03/2026 00:00:00");
}

// Eleven hours and 59 minutes after a change nothing is drawn; twelve hours after it, everything is.
TEST(ShopOffers, TheStartRedrawsOnlyOnceHalfADayHasPassed) {
    for (const auto& [now, redrawn] : {std::pair{"2026-03-10 23:59:00", false}, std::pair{"2026-03-11 00:00:00", true}}) {
        InventoryScene s;
        s.hp.clock.Set(At(now));
        const char* kept[] = {"0-1", "1-2", "2-3", "3-4", "4-5", "5-6"};
        for (int i = 0; i < 6; ++i) SavedGame::SetString("Tienda" + std::to_string(i), kept[i]);
        SavedGame::SetString("FechaCambio", "10/03/2026 12:00:00");
        s.Launch();
        const MenuTienda& shop = *MenuTienda::Inst;
        EXPECT_EQ(shop.Mueble[0] != (MenuTienda::Oferta{0, 1}), redrawn) << now;
        // A redraw moves the saved time on by one half-day, from noon to midnight; without one it
        // stays untouched.
        EXPECT_EQ(SavedGame::GetString("FechaCambio"), redrawn ? "11/03/2026 00:00:00" : "10/03/2026 12:00:00") << now;
    }
}

// ---------------------------------------------------------------- review prompt

TEST(Review, AlreadyShownLeavesNothingOfThePrompt) {
    InventoryScene s;
    SavedGame::SetInt("Review", 1);
    s.Launch();
    // One frame is run first so that removals requested during the launch have taken effect before
    // the lookups.
    s.engine.Step(1.0 / 60);
    ASSERT_NE(MenuReview::Inst, nullptr);
    EXPECT_EQ(MenuReview::Inst->CartelReview.get(), nullptr);
    EXPECT_EQ(s.engine.Find("Review"), nullptr);
    EXPECT_EQ(s.engine.Find("CartelReview"), nullptr);
    // Both calls must cope with the sign being gone, and the flag must still read 1 afterwards.
    MenuReview::Inst->SacarCartelReview();
    MenuReview::Inst->InciarReview();
    s.engine.Step(1.0 / 60);
    EXPECT_EQ(SavedGame::GetInt("Review"), 1);
}

TEST(Review, ServiceErrorsAreLoggedByName) {
    const struct {
        // Endings are used up in call order. A failed flow request ends the sequence, so that case
        // lists one ending and expects 0 launches; a launch that fails still counts as 1.
        std::vector<std::string> endings;  // flow request, then launch; "" for success
        int launches;
        const char* logged;  // part of a warning, or "" for none
    } cases[] = {
        {{"", ""}, 1, ""},
        {{"ReviewFlowUnavailable"}, 0, "ReviewFlowUnavailable"},
        {{"", "StoreNotFound"}, 1, "StoreNotFound"},
    };
    for (const auto& c : cases) {
        InventoryScene s;
        s.Launch();
        for (const auto& e : c.endings) e.empty() ? s.hp.review.SetNextOk() : s.hp.review.SetNextError(e);
        MenuReview& review = *MenuReview::Inst;
        review.SacarCartelReview();
        Log::TakeLines();
        review.InciarReview();
        // The sign closes within the call itself, before any frame has run. The service answers
        // are awaited over the frames that follow.
        EXPECT_FALSE(review.CartelReview->activeSelf());
        for (int k = 0; k < 3; ++k) s.engine.Step(1.0 / 60);
        const auto lines = Log::TakeLines();
        EXPECT_EQ(s.hp.review.FlowRequests(), 1);
        EXPECT_EQ(s.hp.review.Launches(), c.launches);
        // The review info is let go after every ending, success included.
        EXPECT_FALSE(review.m_ReviewInfo.has_value());
        // An empty expected text has a null first character, which selects the else branch: on
        // success no warning at all may appear.
        if (*c.logged) EXPECT_TRUE(Logged(lines, std::string("[warn] ") + "review: ") && Logged(lines, c.logged));
        else EXPECT_FALSE(Logged(lines, "[warn]"));
    }
}

// ---------------------------------------------------------------- analytics

TEST(Analytics, ConsentFollowsTheInitialisationAndAFailureIsOnlyLogged) {
    // Compared with std::count below, so the whole line must match, level prefix included.
    const std::string consent = "[info] Consent has been provided. The SDK is now collecting data!";
    {
        // Each case has its own block, so the first scene is destroyed before the second is built.
        InventoryScene s;
        Log::TakeLines();
        s.Launch();
        for (int k = 0; k < 2; ++k) s.engine.Step(1.0 / 60);
        const auto lines = Log::TakeLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), consent), 1);
        EXPECT_TRUE(s.hp.analytics.Collecting());
    }
    {
        InventoryScene s;
        // Must be set before Launch, since initialisation starts there. The error's message is
        // expected back word for word as a single warning, with no consent line and collection
        // left off.
        s.hp.analytics.FailNextInitialization({AnalyticsResult::Error::ConsentCheck, "consent check failed: no project id"});
        Log::TakeLines();
        s.Launch();
        for (int k = 0; k < 2; ++k) s.engine.Step(1.0 / 60);
        const auto lines = Log::TakeLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "[warn] consent check failed: no project id"), 1);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), consent), 0);
        EXPECT_FALSE(s.hp.analytics.Collecting());
    }
}

}  // namespace
}  // namespace nebula
