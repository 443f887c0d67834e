// The cost of drawing one frame of the complete hotel at its busiest (every parking place or air unit in
// use, guests walking, ships landing) at 1280 × 720, offscreen.
#include <benchmark/benchmark.h>

#include "app/bench/HotelLleno.h"
#include "app/bench/ShotIfAsked.h"
#include "app/desktop/OffscreenRenderer.h"
#include "core/Engine.h"
#include "core/UI.h"
#include "platform/Log.h"

namespace nebula {
namespace {

void BM_RenderHotelLleno(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, true, 1.0 / 60);
    if (const std::string err = bench::LlenarHotel(p); !err.empty()) {
        state.SkipWithError(err.c_str());
        return;
    }
    OffscreenRenderer renderer;
    std::string error;
    if (!renderer.Render(p.app.engine(), error) || !bench::ShotIfAsked(renderer, p.app.engine(), "hotel", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        renderer.Render(p.app.engine(), error);
        benchmark::ClobberMemory();
    }
    state.counters["faces"] = static_cast<double>(renderer.renderer()->scene().FacesDrawn());
}
BENCHMARK(BM_RenderHotelLleno)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same hotel as it is played: the opening panels closed, and the guests moving between frames
// (a game step between the drawn frames, not timed).
void BM_RenderHotelEnMarcha(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, true, 1.0 / 60);
    if (const std::string err = bench::LlenarHotel(p); !err.empty()) {
        state.SkipWithError(err.c_str());
        return;
    }
    for (const char* path : {"Ventanas/MenuInicial/Diario/Reclamar", "Ventanas/MenuInicial/Vuelta/Cerrar"}) {
        p.app.engine().ui().Press(path);  // either may be missing: only what is up is closed
        for (int k = 0; k < 30; ++k) p.Paso();
    }
    OffscreenRenderer renderer;
    std::string error;
    if (!renderer.Render(p.app.engine(), error) || !bench::ShotIfAsked(renderer, p.app.engine(), "hotel-moving", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        p.Paso();
        state.ResumeTiming();
        renderer.Render(p.app.engine(), error);
        benchmark::ClobberMemory();
    }
    state.counters["faces"] = static_cast<double>(renderer.renderer()->scene().FacesDrawn());
}
BENCHMARK(BM_RenderHotelEnMarcha)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace nebula
