// The start-up time lookup through the real HTTP client against a loopback server, and the
// time-away and day-count rules on the start-up component itself.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "core/Engine.h"
#include "inventory/Keys.h"
#include "core/SavedGame.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "startup/WroldTimeAPI.h"
#include "tests/support/LoopbackServer.h"

namespace nebula {
namespace {

using testing_support::Response;
using testing_support::TinyServer;

// The result of FromParts is dereferenced unchecked, so the numbers must form a real date.
DateTime At(int y, int mo, int d, int h, int mi, int s = 0) { return *DateTime::FromParts({y, mo, d, h, mi, s, 0}); }

// A start-up with a real HTTP client, a scripted clock and a store in memory. The engine is
// declared after the store, clock, client and platform it uses, so it is destroyed before them.
// The raw pointers are filled in by Launch and are null until then.
struct Fixture {
    std::unique_ptr<Store> store = OpenSqliteStore(":memory:");
    ScriptedClock clock;
    std::unique_ptr<HttpClient> http;
    Platform platform;
    Engine engine;
    WroldTimeAPI* api = nullptr;
    GameObject* button = nullptr;

    // Takes the time servers in the order they are to be asked. The offset is how far the device's
    // local time is ahead of universal time, and the time-out is in milliseconds.
    explicit Fixture(std::vector<std::string> urls, TimeSpan utcOffset = {}, long timeoutMs = 30000) {
        Log::SetEcho(false);
        // SavedGame is bound for the whole process, not for this object, so it reads the store of
        // the fixture made last. Keep just one fixture alive at a time.
        SavedGame::Bind(store.get());
        http = MakeCurlHttpClient(timeoutMs, "NebulaInn-test");
        clock.Set(At(2026, 12, 23, 12, 0));
        clock.SetUtcOffset(utcOffset);
        platform.store = store.get();
        platform.clock = &clock;
        platform.http = http.get();
        platform.settings.timeServers = std::move(urls);
        engine.platform = &platform;
        // An empty scene under the name the start-up moves on to, so the move can be seen without
        // building the game itself.
        engine.RegisterScene("JUEGO", [](Engine&) {});
    }
    // The button is hidden and handed to the component while the scene is being built, before the
    // first frame runs. Answered depends on it starting hidden.
    void Launch() {
        engine.Build([&] {
            button = engine.CreateObject("Boton");
            button->SetActive(false);
            api = engine.CreateObject("WroldTimeAPI")->AddComponent<WroldTimeAPI>();
            api->Boton = button;
        });
        engine.Step(1.0 / 60);
    }
    // A lookup ends in one of two visible ways: a date is set, or the retry button appears.
    bool Answered() const { return !api->FechaNueva.IsEmpty() || button->activeSelf(); }
    // Frames run until the lookup has an answer; the real client answers on its own thread.
    void LaunchAndAwaitAnswer() {
        Launch();
        StepUntil([&] { return Answered(); });
    }
    // Runs frames until the condition holds or 60 seconds of real time have passed. Giving up
    // reports nothing, so the checks after the call must notice it. The limit is longer than the
    // default request time-out of 30 seconds, which lets a single stuck request fail first.
    template <class Pred>
    void StepUntil(Pred done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            // A frame advances the engine by a sixtieth of a second but takes little real time, so
            // the pause gives the network thread a chance to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine.Step(1.0 / 60);
        }
    }
};

// Runs the lookup against lists of good and failing servers. Success must set the date, the
// correction and the opening money; failure must name its kind, show the button and leave the
// store empty.
TEST(TimeLookup, OnlyAGoodDateHeaderGivesTheTimeAndTheFailureIsNamed) {
    TinyServer server({
        {"/good", Response("200 OK", "Date: Wed, 23 Dec 2026 11:56:12 GMT\r\n")},
        {"/malformed", Response("200 OK", "Date: 23 Dec 2026 11:56:12\r\n")},
        {"/missing", Response("200 OK", "")},
        {"/error", Response("503 Service Unavailable", "Date: Wed, 23 Dec 2026 11:56:12 GMT\r\n")},
    });
    // The last address uses port 1 of this machine, where no server is expected, so the connection
    // fails and no answer comes back.
    const std::string good = server.Url("/good"), malformed = server.Url("/malformed"),
                      missing = server.Url("/missing"), error = server.Url("/error"),
                      refused = "http://127.0.0.1:1/refused";
    struct Case {
        std::vector<std::string> urls;
        int fallo;
    };
    // In the last case the middle server answered 200 without a date, which gets further than a
    // 503, so kSinFecha is kept even though the 503 comes after it.
    const Case cases[] = {
        {{good}, WroldTimeAPI::kSinFallo},
        {{malformed}, WroldTimeAPI::kSinFecha},
        {{missing}, WroldTimeAPI::kSinFecha},
        {{error}, WroldTimeAPI::kErrorServidor},
        {{refused}, WroldTimeAPI::kSinConexion},
        {{refused, error, good}, WroldTimeAPI::kSinFallo},
        // Of several failures, the one that got furthest is named: an answer says more than none.
        {{error, refused}, WroldTimeAPI::kErrorServidor},
        {{refused, missing, error}, WroldTimeAPI::kSinFecha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.urls));
        const bool known = c.fallo == WroldTimeAPI::kSinFallo;
        // The device is two hours ahead of universal time: the answer arrives as local time.
        Fixture f(c.urls, TimeSpan::Hours(2));
        f.LaunchAndAwaitAnswer();
        EXPECT_EQ(f.button->activeSelf(), !known);
        EXPECT_EQ(f.api->Fallo, c.fallo);
        if (known) {
            // The header says 11:56:12 GMT, and two hours of offset make it 13:56:12.
            EXPECT_EQ(f.api->FechaNueva, At(2026, 12, 23, 13, 56, 12));
            // The correction is the server's local time minus the device's own clock.
            EXPECT_EQ(f.api->TiempoRectificacion.ms, (At(2026, 12, 23, 13, 56, 12) - f.clock.Now()).ms);
            // The store began empty, so this is a new game, and its opening money is saved once
            // the time is known.
            EXPECT_EQ(SavedGame::GetFloat(keys::kDinero), 700.0f);
        } else {
            EXPECT_TRUE(f.api->FechaNueva.IsEmpty());
            EXPECT_EQ(f.api->TiempoRectificacion.ms, 0);
            EXPECT_TRUE(f.store->Dump().empty()) << "a failed lookup changes nothing";
        }
    }
}

// Servers are asked in order and the asking stops at the first good answer. The request counts
// show that the failed server is not asked again and the third is never reached.
TEST(TimeLookup, AFirstServerThatFailsAndASecondThatAnswersStartTheGame) {
    TinyServer first({{"/", Response("500 Internal Server Error", "")}});
    TinyServer second({{"/", Response("200 OK", "Date: Wed, 23 Dec 2026 11:56:12 GMT\r\n")}});
    TinyServer third({{"/", Response("200 OK", "Date: Wed, 23 Dec 2026 11:56:12 GMT\r\n")}});
    Fixture f({first.Url("/"), second.Url("/"), third.Url("/")});
    f.LaunchAndAwaitAnswer();
    EXPECT_FALSE(f.button->activeSelf());
    // 70 frames are a little over one second of engine time, enough for the change of scene to
    // take place.
    for (int k = 0; k < 70; ++k) f.engine.Step(1.0 / 60);
    EXPECT_EQ(f.engine.CurrentScene(), "JUEGO");
    EXPECT_EQ(first.Requests().size(), 1u);
    EXPECT_EQ(second.Requests().size(), 1u);
    EXPECT_TRUE(third.Requests().empty()) << "the first good answer wins";
}

// The server's time is 00:01 on 23 December and the offset is zero, so both results can be worked
// out by hand from the saved dates. A fixture per case keeps one case's saved dates from reaching
// the next.
TEST(TimeAway, CappedNeverNegativeAndDaysAreCalendarDays) {
    TinyServer server({{"/", Response("200 OK", "Date: Wed, 23 Dec 2026 00:01:00 GMT\r\n")}});
    struct Case {
        const char* name;
        DateTime lastSave;   // "FechaVieja"
        DateTime lastClaim;  // "FechaNuevaGuardada"
        int away;
        int days;
    };
    // Away time is in seconds, from 0 up to 14400: 21:01 to 00:01 is 10800, and ten hours are cut
    // to four. Days count midnights, not spans of 24 hours: a claim at 23:59, two minutes earlier,
    // gives 1, and one at noon on the 20th gives 3. The year 1 save lies some 64 billion seconds
    // back, beyond a 32-bit int, and must still come out as the cap.
    const Case cases[] = {
        {"three hours", At(2026, 12, 22, 21, 1), At(2026, 12, 23, 0, 0), 10800, 0},
        {"ten hours", At(2026, 12, 22, 14, 1), At(2026, 12, 22, 23, 59), 14400, 1},
        {"saved in the future", At(2026, 12, 23, 5, 0), At(2026, 12, 20, 12, 0), 0, 3},
        {"saved far in the future", At(9999, 12, 31, 23, 59), At(2026, 12, 23, 0, 0), 0, 0},
        {"saved far in the past", At(1, 1, 1, 0, 0), At(2026, 12, 23, 0, 0), 14400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f({server.Url("/")});
        // The saved values go in before the launch, because the component works out both results
        // during its start-up.
        f.store->SetInt(keys::kPrimero, 1);
        f.store->SetString(keys::kFechaVieja, c.lastSave.ToSaveText());
        f.store->SetString(keys::kFechaNuevaGuardada, c.lastClaim.ToSaveText());
        f.LaunchAndAwaitAnswer();
        EXPECT_EQ(f.api->TiempoTranscurrido, c.away);
        EXPECT_EQ(f.api->DiasPasados, c.days);
    }
}

// Checks that a pending request does not hold up the frames, that Retry does no harm while it is
// pending, and that losing the server ends it as an ordinary failure.
TEST(TimeLookup, FramesKeepRunningWhileASilentServerIsAsked) {
    // Held in an optional so that the test can destroy the server midway. It has no replies to
    // give, so the request stays open until then.
    std::optional<TinyServer> server(std::in_place, std::map<std::string, std::string>{});
    // A time-out far longer than the test: only the server going away ends the request.
    Fixture f({server->Url("/silent")}, {}, 120000);
    f.Launch();
    // Waits until the request has really arrived; otherwise the 30 frames below could pass before
    // the server was asked and prove nothing.
    f.StepUntil([&] { return !server->Requests().empty(); });
    ASSERT_EQ(server->Requests().size(), 1u);
    for (int k = 0; k < 30; ++k) f.engine.Step(1.0 / 60);
    EXPECT_FALSE(f.Answered()) << "still waiting, and the frames ran meanwhile";
    EXPECT_FALSE(f.button->activeSelf()) << "no retry before a lookup has failed";
    f.api->Retry();  // pressed while waiting: the same lookup goes on
    server.reset();  // the server closes the connection: the lookup fails
    f.StepUntil([&] { return f.Answered(); });
    EXPECT_TRUE(f.button->activeSelf());
    EXPECT_TRUE(f.api->FechaNueva.IsEmpty());
    EXPECT_TRUE(f.store->Dump().empty());
}

}  // namespace
}  // namespace nebula
