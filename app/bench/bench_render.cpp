// The cost of drawing one frame of the demonstration scene at 1280 × 720 with SDL's software
// renderer (offscreen): background, 3-D shapes, UI images and the cached texts; and one frame of
// the loading scene.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "app/desktop/OffscreenRenderer.h"
#include "driver/Application.h"

namespace nebula {
namespace {

void BM_RenderDemoFrame(benchmark::State& state) {
    HeadlessPlatform headless;
    AppOptions options;
    options.seed = 1;
    options.seeded = true;
    Application app(headless.View(), options);
    app.Launch("demo");
    for (int i = 0; i < 30; ++i) app.Step(1.0 / 60);  // walkers under way, texts cached

    OffscreenRenderer renderer;
    std::string error;
    if (!renderer.Render(app.engine(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        renderer.Render(app.engine(), error);
        benchmark::ClobberMemory();
    }
    state.counters["faces"] = static_cast<double>(renderer.renderer()->scene().FacesDrawn());
}
BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The loading scene as a player without network sees it: full-screen gradient, title, retry button.
void BM_RenderLoadingFrame(benchmark::State& state) {
    HeadlessPlatform headless;
    headless.http.SetFail();
    AppOptions options;
    options.seed = 1;
    options.seeded = true;
    Application app(headless.View(), options);
    app.Launch("");
    for (int i = 0; i < 5; ++i) app.Step(1.0 / 60);

    OffscreenRenderer renderer;
    std::string error;
    if (!renderer.Render(app.engine(), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        renderer.Render(app.engine(), error);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderLoadingFrame)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace nebula

BENCHMARK_MAIN();
