// The cost of drawing one frame of each mini-game at its busiest at 1280 × 720, offscreen.
#include <benchmark/benchmark.h>

#include "app/bench/ShotIfAsked.h"
#include "app/desktop/OffscreenRenderer.h"
#include "bench/PlanetasBench.h"
#include "platform/Log.h"

namespace nebula {
namespace {

// The preparar callable brings the game to the state to be drawn and returns an error text, empty
// when it worked. Nothing steps the game after that, so every timed iteration draws the same
// state.
template <class Preparar>
void Dibujar(benchmark::State& state, const char* nombre, Preparar preparar) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, false, 1.0 / 60);
    if (auto err = preparar(p); !err.empty()) {
        state.SkipWithError(err.c_str());
        return;
    }
    OffscreenRenderer renderer;
    std::string error;
    // This untimed frame proves that drawing works, since the timed loop ignores what Render
    // returns. The short-circuit means a shot is attempted only after a frame was drawn.
    if (!renderer.Render(p.app.engine(), error) || !bench::ShotIfAsked(renderer, p.app.engine(), nombre, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        renderer.Render(p.app.engine(), error);
        // Makes the compiler treat memory as read here, so the pixel writes can't be optimised
        // away.
        benchmark::ClobberMemory();
    }
}

void BM_RenderGridLleno(benchmark::State& state) { Dibujar(state, "grid", [](auto& p) { return bench::GridLleno(p); }); }
BENCHMARK(BM_RenderGridLleno)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_RenderCampoLleno(benchmark::State& state) { Dibujar(state, "campo", [](auto& p) { return bench::CampoLleno(p, 90); }); }
BENCHMARK(BM_RenderCampoLleno)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace nebula
