// Loading and checking every scene-data file, as the game does once per launch. Target: under 50 ms.
#include <benchmark/benchmark.h>

#include "core/Engine.h"
#include "scenedata/GameData.h"

namespace {

void BM_LoadGameData(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(nebula::LoadGameData(NEBULA_DATA_DIR));
    state.SetLabel("target < 50 ms");
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

// Loading plus making every prefab the data describes, the whole of the data's start-up cost.
void BM_LoadAndRegisterPrefabs(benchmark::State& state) {
    for (auto _ : state) {
        nebula::Engine engine;
        nebula::RegisterPrefabs(engine, *nebula::LoadGameData(NEBULA_DATA_DIR));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadAndRegisterPrefabs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
