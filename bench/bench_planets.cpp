// One headless frame of each mini-game at its busiest: the full five-layer digging grid with a shot
// under way, and the crystal field with every crystal, bomb and a long trail live.
#include <benchmark/benchmark.h>

#include "bench/PlanetasBench.h"
#include "platform/Log.h"

namespace nebula {
namespace {

void BM_GridLlenoFrame(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, false, 1.0 / 60);
    if (auto err = bench::GridLleno(p); !err.empty()) {
        state.SkipWithError(err.c_str());
        return;
    }
    for (auto _ : state) p.Paso();
    state.counters["objects"] = static_cast<double>(p.app.engine().ObjectCount());
}
BENCHMARK(BM_GridLlenoFrame)->Unit(benchmark::kMicrosecond);

void BM_CampoLlenoFrame(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, false, 1.0 / 60);
    if (auto err = bench::CampoLleno(p, 90); !err.empty()) {
        state.SkipWithError(err.c_str());
        return;
    }
    for (auto _ : state) p.Paso();
    GeneradorCristales* g = GeneradorCristales::Inst;
    state.counters["crystals"] = static_cast<double>(g->CristalesJuego.size());
    state.counters["trail"] = static_cast<double>(g->Tala->Rastro.size());
    state.counters["colliders"] = static_cast<double>(p.app.engine().physics.colliders().size());
}
BENCHMARK(BM_CampoLlenoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nebula

BENCHMARK_MAIN();
