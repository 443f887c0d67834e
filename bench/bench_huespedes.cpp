// The living hotel at its busiest: one headless frame of the complete hotel with every parking place or
// air unit in use (whichever runs out first), and the game hours it simulates per wall-clock second at
// the large step of the long-run books test and at 60 frames a second. Ships keep landing during the
// timing, so the crowd stays what it was rather than the hotel emptying.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "areas/GeneradorAire.h"
#include "areas/Jardin.h"
#include "guests/GestorNave.h"
#include "guests/GestorAscensor.h"
#include "platform/Log.h"
#include "presentation/Historial.h"
#include "driver/HotelCompleto.h"

namespace nebula {
namespace {

// Lands a ship every half second of game time while parking and air allow: called each frame, it keeps
// the crowd steady, since guests who leave free the places new ones land in.
void Relevar(test::PartidaHeadless& p, int& frame) {
    const int cada = std::max(1, static_cast<int>(0.5 / p.dt));
    if (frame++ % cada == 0 && Jardin::Inst->PlazasParking > 0 && GeneradorAire::Inst->CapacidadO2 > 0)
        GestorNave::Inst->HacerAnimacionDespegar();
}

// Lands ships on the complete hotel, one every half second, until parking or air runs out, and lets the
// last guests appear. (At its own pace the spaceport's one-at-a-time animation keeps the hotel well below
// its capacity, so its busiest frame is made here.)
bool HastaLleno(test::PartidaHeadless& p) {
    GestorNave& nave = *GestorNave::Inst;
    const int cada = std::max(1, static_cast<int>(0.5 / p.dt));
    for (int f = 0; f < static_cast<int>(600 / p.dt); ++f) {
        if (Jardin::Inst->PlazasParking <= 0 || GeneradorAire::Inst->CapacidadO2 <= 0) {
            for (int k = 0; k < static_cast<int>(3 / p.dt); ++k) p.Paso();
            return true;
        }
        if (f % cada == 0) nave.HacerAnimacionDespegar();
        p.Paso();
    }
    return false;
}

void BM_HotelLlenoFrame(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, true, 1.0 / 60);
    if (!test::HotelCompleto() || !HastaLleno(p)) {
        state.SkipWithError("the complete hotel did not fill up");
        return;
    }
    int frame = 0;
    double guests = 0;
    for (auto _ : state) {
        Relevar(p, frame);
        p.Paso();
        guests += GestorAscensor::Inst->EnHotel();
    }
    state.counters["guests"] = guests / static_cast<double>(state.iterations());  // on average over the run
    state.counters["objects"] = static_cast<double>(p.app.engine().ObjectCount());
}
BENCHMARK(BM_HotelLlenoFrame)->Unit(benchmark::kMicrosecond);

// A history as long as the saved game keeps by the hour (60 days), so each frame's lookups and
// pruning see the largest table they meet.
void LlenarHistoria(test::PartidaHeadless& p) {
    Historial& h = *Historial::Inst;
    const int64_t ahora = h.Filas().back().hour;
    HistoryWrite w;
    for (int64_t k = ahora - Historial::kDiasPorHoras * 24 + 1; k < ahora; ++k) {
        HistoryRow r;
        r.hour = k;
        r[Col::Jugado] = 3600;
        r[Col::OroHabitaciones] = 1000;
        r[Col::Huespedes] = 40;
        w.put.push_back(r);
    }
    p.hp.store->WriteHistory(w);
    h.Start();
}

// The busy hotel's frame with the history on (1) and off (0): the difference is what the history
// costs a frame.
void BM_HistorialFrame(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, true, 1.0 / 60);
    if (!test::HotelCompleto() || !HastaLleno(p)) {
        state.SkipWithError("the complete hotel did not fill up");
        return;
    }
    LlenarHistoria(p);
    Historial::Inst->SetEnabled(state.range(0) != 0);
    int frame = 0;
    for (auto _ : state) {
        Relevar(p, frame);
        p.Paso();
    }
    state.counters["rows"] = static_cast<double>(Historial::Inst->Filas().size());
}
BENCHMARK(BM_HistorialFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The history's own work in each frame of the busy hotel (its update: what the owners counted, the
// state, the row written into the frame's transaction), timed alone; "share_of_frame" is that over
// the whole frame.
void BM_HistorialUpdate(benchmark::State& state) {
    Log::SetEcho(false);
    test::PartidaHeadless p(7, true, 1.0 / 60);
    if (!test::HotelCompleto() || !HastaLleno(p)) {
        state.SkipWithError("the complete hotel did not fill up");
        return;
    }
    LlenarHistoria(p);
    Historial& h = *Historial::Inst;
    h.SetEnabled(false);  // updated here instead, once a frame, after the rest of the frame
    int frame = 0;
    double propio = 0, total = 0;
    for (auto _ : state) {
        Relevar(p, frame);
        const auto t0 = std::chrono::steady_clock::now();
        p.Paso();
        const auto t1 = std::chrono::steady_clock::now();
        h.Update();
        const auto t2 = std::chrono::steady_clock::now();
        const double d = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(d);
        propio += d;
        total += std::chrono::duration<double>(t2 - t0).count();
    }
    state.counters["share_of_frame"] = total > 0 ? propio / total : 0;
}
BENCHMARK(BM_HistorialUpdate)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Game hours per wall-clock second over a stretch of busy hotel; the ratio to real time is the counter
// "x_real_time".
void BM_HorasPorSegundo(benchmark::State& state) {
    Log::SetEcho(false);
    const double dt = 1.0 / static_cast<double>(state.range(0));
    test::PartidaHeadless p(11, true, dt);
    if (!test::HotelCompleto() || !HastaLleno(p)) {
        state.SkipWithError("the complete hotel did not fill up");
        return;
    }
    const int frames = static_cast<int>(600 / dt);  // ten game minutes per iteration
    double juego = 0, pared = 0;
    int frame = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) {
            Relevar(p, frame);
            p.Paso();
        }
        pared += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        juego += frames * dt;
    }
    state.counters["game_hours_per_s"] = juego / 3600 / pared;
    state.counters["x_real_time"] = juego / pared;
}
BENCHMARK(BM_HorasPorSegundo)->Arg(2)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace nebula

BENCHMARK_MAIN();
