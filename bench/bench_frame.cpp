// Engine frame costs: one headless frame with n walkers (a trigger collider, a navigation agent
// walking back and forth and a routine waiting on game time each), which should grow linearly
// with n; a frame with a large UI that is mostly hidden; one frame of the game scene; and
// unloading a scene of n objects; and one frame of the game scene with the hotel complete: every
// area at its top level and every room furnished (no guests).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "core/Engine.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "core/UI.h"
#include "driver/Application.h"
#include "driver/HotelCompleto.h"
#include "inventory/Keys.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "scenedata/GameData.h"
#include "startup/GameScene.h"

namespace nebula {
namespace {

class Pacer final : public Component {
    NEBULA_COMPONENT(Pacer)
public:
    int hits = 0;
    int beats = 0;
    void Start() override { StartCoroutine(Beat()); }
    void Update() override {
        auto* a = gameObject().GetComponent<NavAgent>();
        if (a && !a->hasPath()) a->SetDestination({-gameObject().position().x, 0, gameObject().position().z});
    }
    void OnTriggerEnter(Collider&) override { ++hits; }
    Routine Beat() {
        while (true) {
            co_await Seconds(0.25f);
            ++beats;
        }
    }
};

void AddWalkers(Engine& e, int n) {
    for (int i = 0; i < n; ++i) {
        GameObject* o = e.CreateObject("walker" + std::to_string(i));
        // A 20-wide grid of rows 3 apart: the density, and so the contacts per walker, stay the
        // same whatever n is.
        o->localPosition = {static_cast<float>(i % 20) * 3 - 30, 0, static_cast<float>(i / 20) * 3};
        o->AddComponent<SphereCollider>()->radius = 0.5f;
        o->AddComponent<NavAgent>()->speed = 2;
        o->AddComponent<Pacer>();
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    Engine e;
    const int n = static_cast<int>(state.range(0));
    e.Build([&] { AddWalkers(e, n); });
    for (int i = 0; i < 10; ++i) e.Step(1.0 / 60);
    for (auto _ : state) e.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_HeadlessFrame)->Arg(50)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMicrosecond);

// n menus of 20 rows each under one canvas; one menu is shown, the others are hidden, as in the
// game scene where every area's window exists but at most one is open.
void BM_UIFrame(benchmark::State& state) {
    Engine e;
    const int n = static_cast<int>(state.range(0));
    e.Build([&] {
        GameObject* canvas = e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        for (int m = 0; m < n; ++m) {
            GameObject* menu = e.CreateObject("Menu" + std::to_string(m), canvas);
            menu->AddComponent<RectTransform>()->sizeDelta = {600, 500};
            menu->AddComponent<Image>();
            menu->AddComponent<LayoutGroup>()->kind = LayoutGroup::Kind::Vertical;
            for (int r = 0; r < 20; ++r) {
                GameObject* row = e.CreateObject("Row" + std::to_string(r), menu);
                row->AddComponent<RectTransform>()->sizeDelta = {580, 24};
                row->AddComponent<Image>();
                row->AddComponent<Button>();
                GameObject* label = e.CreateObject("Label", row);
                label->AddComponent<RectTransform>()->Stretch();
                label->AddComponent<Text>()->text = "row";
            }
            if (m > 0) menu->SetActive(false);
        }
    });
    for (int i = 0; i < 10; ++i) e.Step(1.0 / 60);
    for (auto _ : state) e.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UIFrame)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// One frame of the game scene as the headless program runs it.
void BM_GameSceneFrame(benchmark::State& state) {
    HeadlessPlatform platform;
    Application app(platform.View(), AppOptions{});
    app.Launch("JUEGO");
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);
    for (auto _ : state) app.Step(1.0 / 60);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

// Loading an empty scene over one of n objects (walkers, half of them children of holders).
void BM_SceneUnload(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        Engine& e = *engine;
        e.RegisterScene("full", [n](Engine& en) {
            GameObject* holder = nullptr;
            for (int i = 0; i < n; ++i) {
                if (i % 100 == 0) holder = en.CreateObject("holder" + std::to_string(i));
                GameObject* o = en.CreateObject("o" + std::to_string(i), i % 2 ? holder : nullptr);
                o->localPosition = {static_cast<float>(i % 20) * 3, 0, static_cast<float>(i / 20) * 3};
                o->AddComponent<SphereCollider>()->radius = 0.5f;
                o->AddComponent<Pacer>();
            }
        });
        e.RegisterScene("empty", [](Engine&) {});
        e.LoadSceneNow("full");
        e.Step(1.0 / 60);
        state.ResumeTiming();
        e.LoadSceneNow("empty");
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SceneUnload)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

constexpr double kFrame = 1.0 / 60;

void BM_CompleteHotelFrame(benchmark::State& state) {
    Log::SetEcho(false);
    HeadlessPlatform hp;
    hp.trueTime.Set(hp.clock.Now() - hp.clock.UtcOffset());
    AppOptions options;
    options.seeded = true;
    Application app(hp.View(), options);
    // A first run seeds a new game and makes the areas, whose top levels are then saved.
    app.Launch();
    test::HastaEscenaJuego(hp, app, kFrame);
    test::GuardarHotelCompleto(*hp.store);
    app.Quit();
    app.Launch();
    test::HastaEscenaJuego(hp, app, kFrame);
    for (int i = 0; i < 60; ++i) app.Step(kFrame);
    if (!test::HotelCompleto()) {
        state.SkipWithError("the saved hotel did not load complete");
        return;
    }
    state.counters["objects"] = static_cast<double>(app.engine().ObjectCount());
    for (auto _ : state) app.Step(kFrame);
    app.Quit();
}
BENCHMARK(BM_CompleteHotelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nebula

BENCHMARK_MAIN();
