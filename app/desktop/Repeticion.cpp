/*
 * Plays a recorded session back through a fresh Application and turns the outcome into a message
 * and an exit status. RunReplay builds the recording's player, the application and a set of hooks,
 * then leaves the loop to Reproducir. Recorded input goes through an InputBridge when the session
 * came from a window, whether or not a window is shown now. When one is shown, VentanaReplay
 * decides in the wait hook when the next frame is due and whether it is drawn, and the hook after
 * the frame presents it. These objects refer to each other, so their order of declaration in
 * RunReplay matters.
 */
#include "app/desktop/Repeticion.h"

#include <iostream>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/desktop/FontLibrary.h"
#include "app/desktop/InputBridge.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/SesionGrabada.h"
#include "driver/Application.h"
#include "driver/Repeticion.h"
#include "platform/Grabacion.h"
#include "platform/Log.h"
#include "presentation/Ajustes.h"

namespace nebula {
namespace {

// The window of a replay, when it is shown; shut down in reverse order however the run ends.
struct VentanaReplay final {
    // Set as each library starts, so the destructor shuts down only what Open got as far as
    // starting.
    bool video = false, ttf = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    FontLibrary fonts;
    std::unique_ptr<Renderer> renderer;
    bool paused = false;
    int speed = 1;
    double budget = 0;  // game seconds owed to the real time gone by
    Uint64 last = 0;
    ~VentanaReplay() {
        // The Renderer was built on sdlRenderer, so it goes before it.
        renderer.reset();
        if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        if (video) SDL_Quit();
    }

    // Returns an empty string on success, else the reason; a failure part way needs no cleanup
    // here, as the destructor undoes the steps already done.
    std::string Open(const CommandLine& cl, int w, int h) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            return std::string("cannot open the display: ") + SDL_GetError();
        video = true;
        if (TTF_Init() != 0) return std::string("cannot start the font library: ") + TTF_GetError();
        ttf = true;
        if (std::string why; !fonts.Locate(cl.fontDir, why)) return why;
        window = SDL_CreateWindow("Nebula Inn - replay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
        if (window == nullptr) return std::string("cannot open the window: ") + SDL_GetError();
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (sdlRenderer == nullptr) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (sdlRenderer == nullptr) return std::string("cannot draw in the window: ") + SDL_GetError();
        renderer = std::make_unique<Renderer>(sdlRenderer, fonts);
        last = SDL_GetPerformanceCounter();
        return "";
    }

    void Title(int64_t frame) {
        const std::string t = "Nebula Inn - replay: frame " + std::to_string(frame) + (paused ? ", paused" : "") + ", x" +
                              std::to_string(speed) + " (Space pause, 1 x1, 2 x4, 3 x16)";
        SDL_SetWindowTitle(window, t.c_str());
    }

    // Waits until the frame of `dt` is due at the chosen speed; false when the window was closed.
    // `draw` says whether this frame is the last one due now, so only that one is drawn.
    bool Wait(double dt, bool& draw, int64_t frame) {
        while (true) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) return false;
                // Key repeats are ignored, or holding Space would flip the pause over and over.
                if (e.type == SDL_KEYDOWN && e.key.repeat == 0) {
                    const SDL_Keycode k = e.key.keysym.sym;
                    if (k == SDLK_SPACE) paused = !paused;
                    if (k == SDLK_1 || k == SDLK_KP_1) speed = 1;
                    if (k == SDLK_2 || k == SDLK_KP_2) speed = 4;
                    if (k == SDLK_3 || k == SDLK_KP_3) speed = 16;
                    Title(frame);
                }
            }
            const Uint64 now = SDL_GetPerformanceCounter();
            const double real = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
            // Moves on while paused too, so the length of a pause is not owed afterwards.
            last = now;
            // The debt is capped at a quarter of a real second, 1 game second at x4, so after a
            // stall the replay does not race to catch up.
            if (!paused) budget = std::min(budget + real * speed, 0.25 * speed);
            if (!paused && budget >= dt) {
                budget -= dt;
                // With dt 0.02 and 0.05 owed, the first call leaves 0.03 and skips drawing; the
                // second leaves 0.01, less than another frame, and draws.
                draw = budget < dt;
                return true;
            }
            SDL_Delay(2);
        }
    }
};

// The desktop program's settings hooks, so the settings window offers what it offered when recorded;
// none of them touches anything.
void EnganchesDeVentana() {
    AjustesEscritorio& a = AjustesEscritorio::Get();
    a.pantallaCompleta = [](bool) {};
    a.esPantallaCompleta = [] { return false; };
    a.exportar = [] { return std::string("(a replay writes nothing)"); };
    a.importar = []() -> std::string { throw std::runtime_error("a replay imports nothing"); };
    a.grabar = [](bool) { return std::string(); };
    a.grabando = [] { return false; };
    a.salir = [] {};  // the recording holds the quit itself
}

}  // namespace

int RunReplay(const CommandLine& cl) {
    const std::string data = cl.dataDir.empty() ? std::string(NEBULA_DATA_DIR) : cl.dataDir;
    std::unique_ptr<Reproductora> rep;
    try {
        // A recording that cannot be used is refused by an exception, which becomes a message and
        // status 1.
        rep = std::make_unique<Reproductora>(cl.replay, NEBULA_VERSION, HuellaDatos(data));
    } catch (const std::exception& e) {
        std::cerr << "nebula-inn: " << e.what() << "\n";
        return 1;
    }
    const CabeceraGrabacion& cab = rep->cabecera();
    if (!cab.nota.empty()) std::cout << "recording: " << cab.nota << "\n";
    const bool ventanaOrigen = cab.origen == "window";

    // Declared before app so that it outlives it: the engine's onRender may still hold a reference
    // to this window.
    VentanaReplay ventana;
    if (cl.replayWindow) {
        if (const std::string why = ventana.Open(cl, cab.ancho, cab.alto); !why.empty()) {
            std::cerr << "nebula-inn: " << why << "\n";
            return 1;
        }
        ventana.Title(0);
    } else {
        Log::SetEcho(false);  // the game's log would drown the verdict; it is the session's, seen already
    }

    AppOptions options;
    options.dataDir = data;
    options.screenWidth = cab.ancho;
    options.screenHeight = cab.alto;
    // Runs on the player's view at the recorded screen size, so rep has to outlive it.
    Application app(rep->View(), options);
    InputBridge input;
    input.interceptPress = [&rep](Vec2) { return rep->Interceptado(); };
    if (ventanaOrigen) EnganchesDeVentana();
    // Clears the settings hooks on every return below, before app is destroyed.
    struct Unhook {
        ~Unhook() { AjustesEscritorio::Get() = {}; }
    } unhook;

    GanchosReplay g;
    if (ventanaOrigen) {
        g.ventana = [&](const EventoVentana& v) { input.Handle(ASdl(v), app.engine()); };
        g.superficie = [&](int w, int h, float px, float py) { input.SetSurface(w, h, px, py); };
        g.foco = [&](bool ganado) {
            if (!ganado) input.ReleaseAll(app.engine());
        };
        g.antesDelFotograma = [&] { input.BeginFrame(app.engine()); };
    }
    if (cl.replayWindow) {
        g.esperar = [&](double dt, bool& dibujar) {
            if (!ventana.Wait(dt, dibujar, rep->Fotogramas())) return false;
            if (app.Running()) {
                // Cleared first, so a frame that is not the last one due runs without being drawn.
                app.engine().onRender = nullptr;
                if (dibujar) app.engine().onRender = [&ventana](Engine& e) { ventana.renderer->Draw(e); };
            }
            return true;
        };
        g.trasFotograma = [&](bool dibujar) {
            if (!dibujar) return;
            SDL_RenderPresent(ventana.sdlRenderer);
            // Tested on drawn frames only, so at the higher speeds some multiples of 30 can pass
            // without a new title.
            if (rep->Fotogramas() % 30 == 0) ventana.Title(rep->Fotogramas());
        };
    }
    const bool cerrada = !Reproducir(*rep, app, g);
    app.Quit();
    // Checked before cerrada, so a difference already found is reported even when the window was
    // closed.
    if (const auto& d = rep->diferencia()) {
        std::cout << "replay differs at " << TextoDiferencia(*d) << "\n";
        return 1;
    }
    if (cerrada) {
        std::cout << "replay stopped at frame " << rep->Fotogramas() << ", identical so far\n";
        return 0;
    }
    std::cout << "replayed " << rep->Fotogramas() << " frames, identical";
    if (rep->Cortada()) std::cout << " (the recording ends early: the session did not finish writing it)";
    std::cout << "\n";
    return 0;
}

}  // namespace nebula
