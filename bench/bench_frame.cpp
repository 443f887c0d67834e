// One headless frame of the engine with 200 active objects, each with a trigger collider, a
// navigation agent walking back and forth, and a routine waiting on game time; and one headless
// frame of the game scene with the hotel complete: every area at its top level and every room
// furnished (no guests).
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "areas/AreaMejorable.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "core/Engine.h"
#include "core/NavAgent.h"
#include "core/Physics.h"
#include "driver/Application.h"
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
        if (!a->hasPath()) a->SetDestination({-gameObject().position().x, 0, gameObject().position().z});
    }
    void OnTriggerEnter(Collider&) override { ++hits; }
    Routine Beat() {
        while (true) {
            co_await Seconds(0.25f);
            ++beats;
        }
    }
};

void BM_HeadlessFrame(benchmark::State& state) {
    Engine e;
    const int n = static_cast<int>(state.range(0));
    e.Build([&] {
        for (int i = 0; i < n; ++i) {
            GameObject* o = e.CreateObject("walker" + std::to_string(i));
            o->localPosition = {static_cast<float>(i % 20) * 3 - 30, 0, static_cast<float>(i / 20) * 3};
            o->AddComponent<SphereCollider>()->radius = 0.5f;
            o->AddComponent<NavAgent>()->speed = 2;
            o->AddComponent<Pacer>();
        }
    });
    for (int i = 0; i < 10; ++i) e.Step(1.0 / 60);
    for (auto _ : state) e.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_HeadlessFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

constexpr double kFrame = 1.0 / 60;

void RunUntilGameScene(HeadlessPlatform& hp, Application& app) {
    for (int i = 0; i < 600 && app.engine().CurrentScene() != kGameScene; ++i) {
        hp.clock.Advance(TimeSpan{17});
        hp.trueTime.Advance(TimeSpan{17});
        app.Step(kFrame);
    }
    if (app.engine().CurrentScene() != kGameScene) throw std::runtime_error("the game scene did not load");
}

// Saves the complete hotel of a returning player (so that nothing is seeded over it): each area's
// elements at their top levels as the areas themselves report them, each room at its top level
// with the best class in every slot and stock to spare.
void SaveCompleteHotel(Store& store) {
    store.SetInt(keys::kPrimero, 1);
    for (const AreaMejorable* a : AreaMejorable::Todas())
        for (size_t i = 0; i < a->areas.size(); ++i)
            store.SetInt(keys::AreaLevel(a->Texto, static_cast<int>(i)), a->NivelMaximo(static_cast<int>(i)));
    constexpr int kRooms = 8;
    for (int r = 0; r < kRooms; ++r) {
        store.SetInt(keys::Habitacion(r), Habitacion::kFullLevel);
        for (int s = 0; s < GameData::kFurnitureTypes; ++s)
            store.SetInt(keys::HabitacionSlot(r, s), GameData::kFurnitureClasses - 1);
    }
    for (int t = 0; t < GameData::kFurnitureTypes; ++t)
        store.SetInt(keys::Mueble(t, GameData::kFurnitureClasses - 1), kRooms + 1);
}

bool HotelComplete() {
    for (const AreaMejorable* a : AreaMejorable::Todas())
        for (size_t i = 0; i < a->areas.size(); ++i)
            if (a->NivelAreas.at(i) != a->NivelMaximo(static_cast<int>(i))) return false;
    if (!GestorHabitaciones::Inst || GestorHabitaciones::Inst->ListaHabitaciones.empty()) return false;
    for (const Habitacion* h : GestorHabitaciones::Inst->ListaHabitaciones)
        if (h->NivelHabitacion != Habitacion::kFullLevel || h->Muebles.size() != h->PosicionesMuebles.size())
            return false;
    return true;
}

void BM_GameSceneFrame(benchmark::State& state) {
    Log::SetEcho(false);
    HeadlessPlatform hp;
    hp.trueTime.Set(hp.clock.Now() - hp.clock.UtcOffset());
    AppOptions options;
    options.seeded = true;
    Application app(hp.View(), options);
    // A first run seeds a new game and makes the areas, whose top levels are then saved.
    app.Launch();
    RunUntilGameScene(hp, app);
    SaveCompleteHotel(*hp.store);
    app.Quit();
    app.Launch();
    RunUntilGameScene(hp, app);
    for (int i = 0; i < 60; ++i) app.Step(kFrame);
    if (!HotelComplete()) {
        state.SkipWithError("the saved hotel did not load complete");
        return;
    }
    state.counters["objects"] = static_cast<double>(app.engine().ObjectCount());
    for (auto _ : state) app.Step(kFrame);
    app.Quit();
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nebula

BENCHMARK_MAIN();
