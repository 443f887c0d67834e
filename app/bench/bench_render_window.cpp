// The busy hotel drawn into a real window (1280 × 720) by each of SDL's render drivers that the
// display offers, to choose between them by measurement: the frame is drawn, presented and read
// back by one pixel, so a driver that defers its work still pays for it inside the timing. Needs a
// display (run it under xvfb-run); without one every case is skipped.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "app/bench/HotelLleno.h"
#include "app/desktop/FontLibrary.h"
#include "app/desktop/Renderer.h"
#include "platform/Log.h"

namespace nebula {
namespace {

int DriverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    return -1;
}

// `framebuffer`: whether SDL may show the window's own surface through an OpenGL texture ("1", its
// default on X11) or must use the platform's framebuffer ("0", what the program asks for).
void BM_RenderHotelWindow(benchmark::State& state, const char* driver, const char* framebuffer) {
    Log::SetEcho(false);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, framebuffer);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
        return;
    }
    const int index = DriverIndex(driver);
    SDL_Window* window = index < 0 ? nullptr
                                   : SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                                      1280, 720, 0);
    SDL_Renderer* sdl = window == nullptr ? nullptr : SDL_CreateRenderer(window, index, 0);
    std::string error = index < 0 ? std::string("no render driver ") + driver : std::string(SDL_GetError());
    std::unique_ptr<FontLibrary> fonts;
    if (sdl != nullptr && TTF_Init() == 0) {
        fonts = std::make_unique<FontLibrary>();
        if (!fonts->Locate("", error)) fonts.reset();
    }
    if (fonts) {
        test::PartidaHeadless p(7, true, 1.0 / 60);
        error = bench::LlenarHotel(p);
        if (error.empty()) {
            Renderer renderer(sdl, *fonts);
            Uint32 pixel = 0;
            const SDL_Rect one{0, 0, 1, 1};
            for (auto _ : state) {
                renderer.Draw(p.app.engine());
                SDL_RenderPresent(sdl);
                SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
                benchmark::DoNotOptimize(pixel);
            }
            state.counters["faces"] = static_cast<double>(renderer.scene().FacesDrawn());
            state.SetLabel(std::string("video ") + SDL_GetCurrentVideoDriver());
        }
    }
    fonts.reset();
    if (TTF_WasInit()) TTF_Quit();
    if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!error.empty()) state.SkipWithError(error.c_str());
}
BENCHMARK_CAPTURE(BM_RenderHotelWindow, opengl, "opengl", "1")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RenderHotelWindow, opengles2, "opengles2", "1")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RenderHotelWindow, software_gl_framebuffer, "software", "1")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_RenderHotelWindow, software, "software", "0")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace nebula
