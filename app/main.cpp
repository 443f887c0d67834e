// nebula-inn: the game in a window, or with --headless the driver that runs a script.
#include <iostream>
#include <memory>

#include "app/desktop/CommandLine.h"
#include "app/desktop/OffscreenRenderer.h"
#include "app/desktop/WindowSession.h"
#include "driver/Driver.h"

int main(int argc, char** argv) {
    using namespace nebula;
    std::string error;
    const auto cl = ParseCommandLine(argc, argv, error);
    if (!cl) {
        std::cerr << "nebula-inn: " << error << "\n" << Usage("nebula-inn");
        return 2;
    }
    if (cl->help) {
        std::cout << Usage("nebula-inn");
        return 0;
    }
    if (!cl->headless) return RunWindow(*cl);

    DriverOptions options;
    options.script = cl->script;
    options.savePath = cl->savePath;
    options.dataDir = cl->dataDir;
    options.seed = cl->seed;
    options.seeded = cl->seeded;
    options.dt = cl->dt;
    // The driver's `screenshot` draws offscreen: no window and no display are needed.
    std::unique_ptr<OffscreenRenderer> offscreen;
    options.screenshot = [&offscreen, fontDir = cl->fontDir](Engine& engine, const std::string& file,
                                                             std::string& why) {
        if (!offscreen) offscreen = std::make_unique<OffscreenRenderer>(fontDir);
        return offscreen->Screenshot(engine, file, why);
    };
    return RunDriver(options);
}
