#include "app/desktop/WindowSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "app/desktop/DesktopNotifier.h"
#include "app/desktop/DesktopPlatform.h"
#include "app/desktop/FontLibrary.h"
#include "app/desktop/GameIcon.h"
#include "app/desktop/InputBridge.h"
#include "app/desktop/Overlays.h"
#include "app/desktop/Renderer.h"
#include "app/desktop/SaveDialogs.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/SesionGrabada.h"
#include "core/UI.h"
#include "driver/Application.h"
#include "driver/SaveTransfer.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "presentation/Ajustes.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

// Taken while the program's statics are made, just before main: the start of the launch.
const auto kLaunched = std::chrono::steady_clock::now();

constexpr double kMaxFrameSeconds = 0.1;
constexpr double kFrameCapSeconds = 1.0 / 60;

// The newest "export-*.json" in `dir` (the names sort by their date), or "" when there is none.
std::string NewestExport(const std::filesystem::path& dir) {
    std::string best;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("export-", 0) == 0 && entry.path().extension() == ".json" &&
            (best.empty() || name > std::filesystem::path(best).filename().string()))
            best = entry.path().string();
    }
    return best;
}

int Fail(const std::string& message) {
    std::cerr << "nebula-inn: " << message << "\n";
    return 1;
}

// SDL and its libraries, shut down in reverse order however the run ends.
struct SdlLibraries final {
    bool video = false, ttf = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlLibraries() {
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        if (video) SDL_Quit();
    }
};

// The frame is drawn on the CPU, so the renderer only has to show it. SDL's software renderer
// writing into the window's own framebuffer (shared memory on X11) is the cheapest way we measured:
// it needs no OpenGL context, which in software costs most of the start and of the idle CPU. Where
// the platform has no framebuffer of its own, an accelerated renderer shows the frame instead.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
    Log::Info(std::string("render: no window framebuffer (") + SDL_GetError() + "); showing frames through the GPU");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

}  // namespace

int RunWindow(const CommandLine& cl) {
    SdlLibraries sdl;  // first made, last gone: the platform's sound closes before SDL does
    const std::filesystem::path settingsFile = ConfigDir() / "settings.json";
    Settings settings = LoadOrCreateSettings(settingsFile);
    if (cl.timeServer) settings.timeServers = {*cl.timeServer};
    if (cl.adsGameId) settings.adsGameId = *cl.adsGameId;
    if (cl.width) settings.windowWidth = *cl.width;
    if (cl.height) settings.windowHeight = *cl.height;

    const std::filesystem::path dataDir = DataDir();
    try {
        EnsureDir(dataDir);
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    Log::SetFile((dataDir / "nebula-inn.log").string());


    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not a finger: we map it ourselves
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return Fail(std::string("cannot open the display: ") + SDL_GetError());
    sdl.video = true;
    // The scene data is read, and fingerprinted for the recording, while the window opens and the
    // saved game is checked. Not before SDL_Init: it switches the locale while it opens the input
    // method, and the number parser reads the locale.
    const std::string dataFolder = cl.dataDir.empty() ? std::string(NEBULA_DATA_DIR) : cl.dataDir;
    std::shared_future<std::shared_ptr<const GameData>> gameData =
        std::async(std::launch::async, [dataFolder] { return std::shared_ptr<const GameData>(LoadGameData(dataFolder)); })
            .share();
    std::future<uint64_t> fingerprint = std::async(std::launch::async, [dataFolder] { return HuellaDatos(dataFolder); });
    if (TTF_Init() != 0) return Fail(std::string("cannot start the font library: ") + TTF_GetError());
    sdl.ttf = true;
    FontLibrary fonts;
    if (std::string why; !fonts.Locate(cl.fontDir, why)) return Fail(why);

    sdl.window =
        SDL_CreateWindow("Nebula Inn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.windowWidth,
                         settings.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (sdl.window == nullptr) return Fail(std::string("cannot open the window: ") + SDL_GetError());
    {
        // The same picture as the installed icon; SDL copies it, so the pixels may go after this.
        constexpr int kIcon = 64;
        std::vector<uint32_t> icon = IconPixels(kIcon);
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), kIcon, kIcon, 32, kIcon * 4,
                                                                SDL_PIXELFORMAT_ARGB8888)) {
            SDL_SetWindowIcon(sdl.window, s);
            SDL_FreeSurface(s);
        }
    }
    sdl.renderer = CreateRenderer(sdl.window);
    if (sdl.renderer == nullptr) return Fail(std::string("cannot draw in the window: ") + SDL_GetError());
    SDL_StopTextInput();  // until an input field is being edited

    // The saved game opens once the window is up, so that what is wrong with it can be said there.
    WindowDialog dialog(sdl.renderer, fonts);
    std::unique_ptr<DesktopPlatform> platform;
    {
        // A run that only takes a picture asks nothing: nobody is there to answer.
        std::string why;
        auto save = OpenSaveAsking(cl.savePath.empty() ? (dataDir / "save.db").string() : cl.savePath,
                                   cl.screenshot.empty() ? &dialog : nullptr, why, cl.newGame);
        if (!save) return Fail(why);
        platform = std::make_unique<DesktopPlatform>(std::move(save), dataDir, settings);
        platform->settingsFile = settingsFile.string();
    }
    // Every session is recorded from its launch; --record or the settings window keeps it.
    CabeceraGrabacion cabecera;
    cabecera.programa = NEBULA_VERSION;
    cabecera.origen = "window";
    cabecera.datos = fingerprint.get();
    SesionGrabada sesion(platform->View(), std::move(cabecera), cl.record, (dataDir / "recordings").string());
    Grabadora& grabadora = sesion.grabadora();

    int drawW = 0, drawH = 0;
    InputBridge input;
    auto measure = [&] {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(sdl.window, &winW, &winH);
        SDL_GetRendererOutputSize(sdl.renderer, &drawW, &drawH);
        const float px = winW > 0 ? static_cast<float>(drawW) / static_cast<float>(winW) : 1;
        const float py = winH > 0 ? static_cast<float>(drawH) / static_cast<float>(winH) : 1;
        grabadora.Superficie(drawW, drawH, px, py);
        input.SetSurface(drawW, drawH, px, py);
    };
    measure();

    AppOptions options;
    if (!cl.dataDir.empty()) options.dataDir = cl.dataDir;
    options.seed = cl.seed;
    options.seeded = cl.seeded;
    options.screenWidth = drawW;
    options.screenHeight = drawH;
    options.data = gameData;
    Application app(sesion.View(), options);

    Renderer renderer(sdl.renderer, fonts);
    Overlays overlays(platform->ads);
    renderer.overlay = [&overlays, &app](FrameTarget& t) {
        overlays.Draw(t);
        if (const std::string problem = app.SaveProblem(); !problem.empty())
            DrawSaveNotice(t, problem, ShownButtons(app.engine()));
    };
    // Quitting while progress is not saved asks first; true when the program should end.
    auto quitAsked = [&] {
        if (!app.CommitSaves() && !ConfirmQuitUnsaved(dialog, app.SaveProblem())) return false;
        grabadora.Salir();
        app.Quit();
        sesion.Terminar();
        return true;
    };
    input.interceptPress = [&](Vec2 p) { return grabadora.Interceptado(overlays.Press(p, drawH)); };
    auto launch = [&] {
        grabadora.Lanzar(cl.scene);
        app.Launch(cl.scene);
        grabadora.Semilla(app.Seed());
    };

    try {
        launch();
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
    if (!cl.scene.empty() && !app.engine().HasScene(cl.scene))
        return Fail("there is no scene named \"" + cl.scene + "\"");
    // A minimised or hidden window is not drawn; the game goes on. A frame that would show the
    // same pixels as the last is neither drawn nor presented (a screenshot run draws every frame).
    bool shown = true;
    bool drawn = false;
    const bool everyFrame = !cl.screenshot.empty();
    auto draw = [&renderer, &shown, &drawn, everyFrame](Engine& e) {
        if (!shown) return;
        if (everyFrame) {
            renderer.Draw(e);
            drawn = true;
        } else {
            drawn = renderer.DrawIfChanged(e) || drawn;
        }
    };
    app.engine().onRender = draw;
    DesktopNotifier notifier;
    AjustesEscritorio& ajustes = AjustesEscritorio::Get();
    ajustes.pantallaCompleta = [&sdl](bool on) {
        if (SDL_SetWindowFullscreen(sdl.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Warn(std::string("full screen: ") + SDL_GetError());
    };
    ajustes.esPantallaCompleta = [&sdl] { return (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    // The saved game as the readable document of --export, written beside the save under a dated name.
    ajustes.exportar = [&platform, dataDir]() -> std::string {
        Store* store = platform->View().store;
        if (!store) throw std::runtime_error("there is no saved game to export");
        const std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        const std::filesystem::path file = dataDir / (std::string("export-") + stamp + ".json");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << ExportSave(*store);
        out.close();
        if (!out) throw std::runtime_error("cannot write " + file.string());
        return file.string();
    };
    // The history as CSV, beside the save under a dated name.
    ajustes.exportarEstadisticas = [&platform, dataDir]() -> std::string {
        Store* store = platform->View().store;
        if (!store) throw std::runtime_error("there is no saved game to export");
        const std::time_t now = std::time(nullptr);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        const std::filesystem::path file = dataDir / (std::string("stats-") + stamp + ".csv");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << HistoryCsv(store->History());
        out.close();
        if (!out) throw std::runtime_error("cannot write " + file.string());
        return file.string();
    };
    // Import: the file the player dropped on the window, or else the newest export beside the save.
    // The document is checked at once (a wrong one is named in the settings window and changes
    // nothing); the swap itself waits for the end of the frame and the player's yes, because the
    // running game must be closed first so that none of its writes land in the imported hotel.
    std::string dropped;
    std::string importFrom;
    std::vector<Store::Entry> importEntries;
    HistoryWrite importHistory;
    ajustes.importar = [&]() -> std::string {
        std::string file = dropped;
        if (file.empty()) file = NewestExport(dataDir);
        if (file.empty())
            throw std::runtime_error("no exported game found: drop one on the window, or put an export-*.json in " +
                                     dataDir.string());
        importHistory = {};
        importEntries = ReadSaveDocument(file, &importHistory);
        importFrom = file;
        return file;
    };
    // The settings window's hooks point into this frame loop; they go with it.
    ajustes.grabar = [&sesion](bool on) { return sesion.Grabar(on); };
    ajustes.grabando = [&sesion] { return sesion.Grabando(); };
    // The pause menu's quit goes the way the window's close button goes.
    ajustes.salir = [] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    };
    struct Unhook {
        ~Unhook() { AjustesEscritorio::Get() = {}; }
    } unhook;

    Uint64 last = SDL_GetPerformanceCounter();
    const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
    bool textInput = false;
    int frame = 0;
    bool firstDrawn = false;
    while (true) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                if (quitAsked()) return 0;
                continue;
            }
            if (e.type == SDL_DROPFILE) {
                // A dropped saved-game document is offered for import, as the settings button does.
                dropped = e.drop.file ? e.drop.file : "";
                SDL_free(e.drop.file);
                try {
                    ajustes.importar();
                } catch (const std::exception& ex) {
                    Log::Error(std::string("import of the saved game failed: ") + ex.what());
                    dialog.Ask("Import saved game", ex.what(), {"OK"}, 0);
                }
                dropped.clear();
                continue;
            }
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    grabadora.Foco(true);
                    app.SetFocus(true);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    grabadora.Foco(false);
                    input.ReleaseAll(app.engine());
                    app.SetFocus(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) app.engine().input.Hover(std::nullopt);
                if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    shown = false;
                if (e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                {
                    shown = (SDL_GetWindowFlags(sdl.window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
                    renderer.Invalidate();
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    renderer.Invalidate();
                    measure();
                    app.Resize(drawW, drawH);
                }
                continue;
            }
            if (const auto v = DeSdl(e)) grabadora.Ventana(*v);
            input.Handle(e, app.engine());
        }
        input.BeginFrame(app.engine());
        const bool wantText = FocusedInputField(app.engine()) != nullptr;
        if (wantText != textInput) {
            if (wantText)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
            textInput = wantText;
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = sesion.Fotograma(std::clamp(static_cast<double>(now - last) / tick, 0.0, kMaxFrameSeconds));
        last = now;
        try {
            app.Step(dt);  // draws through the engine's render hook
        } catch (const std::exception& e) {
            // One bad frame is logged and the game goes on with the next.
            Log::Error(std::string("frame: ") + e.what());
        } catch (...) {
            Log::Error("frame: an unknown exception");
        }
        if (!firstDrawn) {
            firstDrawn = true;
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLaunched);
            Log::Info("first frame drawn " + std::to_string(std::lround(ms.count())) + " ms after launch");
        }
        if (!importFrom.empty()) {
            const std::string from = std::exchange(importFrom, {});
            const auto entries = std::exchange(importEntries, {});
            const int answer = dialog.Ask("Import saved game",
                                          "Replace this hotel with the one in " + from +
                                              "? The current saved game is backed up first.",
                                          {"Import", "Keep this hotel"}, 1);
            if (answer == 0) {
                // The running game saves and closes, the save takes the document, the game starts again.
                if (!app.CommitSaves()) Log::Warn("import with progress that could not be saved: " + app.SaveProblem());
                grabadora.Salir();
                app.Quit();
                std::string failed;
                try {
                    ImportInto(*platform->save, entries, from, importHistory);
                    grabadora.Importar(entries);
                } catch (const std::exception& ex) {
                    failed = ex.what();
                    Log::Error(std::string("import of the saved game failed: ") + failed);
                }
                launch();
                app.engine().onRender = draw;
                if (!failed.empty()) dialog.Ask("Import saved game", failed, {"OK"}, 0);
                last = SDL_GetPerformanceCounter();
                continue;
            }
        }
        platform->ads.Tick(dt);
        overlays.Tick(dt);
        for (const Notification& n : platform->notifications.Due(platform->clock.Now())) {
            Log::Info("notification shown: " + n.title + " - " + n.text);
            overlays.Notify(n.title, n.text);
            notifier.Show(n.title, n.text);
        }

        if (!cl.screenshot.empty() && ++frame >= cl.frames) {
            std::string why;
            const bool ok = SaveRendererPng(sdl.renderer, cl.screenshot, why);
            grabadora.Salir();
            app.Quit();
            sesion.Terminar();
            if (!ok) return Fail(why);
            Log::Info("screenshot written to " + cl.screenshot);
            return 0;
        }
        if (shown && drawn) SDL_RenderPresent(sdl.renderer);
        drawn = false;
        sesion.TrasFotograma();
        if (app.engine().quitRequested) {
            // The game's own quit has already run its quit handlers; there is nothing left to ask.
            if (!app.CommitSaves()) Log::Warn("quit with progress that could not be saved: " + app.SaveProblem());
            grabadora.Salir();
            app.Quit();
            sesion.Terminar();
            return 0;
        }
        // Without vsync (software drawing, some virtual displays) the frame rate is capped here.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / tick;
        if (spent < kFrameCapSeconds) SDL_Delay(static_cast<Uint32>((kFrameCapSeconds - spent) * 1000));
    }
}

}  // namespace nebula
