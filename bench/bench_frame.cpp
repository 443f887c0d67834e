// One headless frame of the engine with 200 active objects, each with a trigger collider, a
// navigation agent walking back and forth, and a routine waiting on game time.
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "core/NavAgent.h"
#include "core/Physics.h"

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

}  // namespace
}  // namespace nebula

BENCHMARK_MAIN();
