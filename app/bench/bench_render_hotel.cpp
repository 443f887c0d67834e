// The cost of drawing one frame of the complete hotel at its busiest (every parking place or air unit in
// use, guests walking, ships landing) at 1280 × 720, offscreen.
#include <benchmark/benchmark.h>

#include "app/desktop/OffscreenRenderer.h"
#include "areas/GeneradorAire.h"
#include "areas/Jardin.h"
#include "guests/GestorNave.h"
#include "platform/Log.h"
#include "driver/HotelCompleto.h"

namespace nebula {
namespace {

void BM_RenderHotelLleno(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, true, 1.0 / 60);
    // A ship every half second until parking or air runs out, then the last guests appear.
    bool lleno = false;
    for (int f = 0; f < 600 * 60 && !lleno; ++f) {
        if (f % 30 == 0) GestorNave::Inst->HacerAnimacionDespegar();
        p.Paso();
        lleno = Jardin::Inst->PlazasParking <= 0 || GeneradorAire::Inst->CapacidadO2 <= 0;
    }
    for (int k = 0; k < 180; ++k) p.Paso();
    if (!lleno) {
        state.SkipWithError("the complete hotel did not fill up");
        return;
    }
    OffscreenRenderer renderer;
    std::string error;
    if (!renderer.Render(p.app.engine(), error)) {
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

}  // namespace
}  // namespace nebula
