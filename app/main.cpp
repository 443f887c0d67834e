// nebula-inn: the game in a window, with --headless the driver that runs a script, with --autoplay
// a new game that plays itself and reports its economy, with --monkey a random player that checks
// the game's invariants, or with --replay a recorded session played again.
#include <iostream>
#include <memory>

#include "app/desktop/CommandLine.h"
#include "app/desktop/OffscreenRenderer.h"
#include "app/desktop/Repeticion.h"
#include "app/desktop/WindowSession.h"
#include "autoplay/Autoplay.h"
#include "autoplay/Balance.h"
#include "autoplay/Mono.h"
#include "driver/Driver.h"
#include "driver/SaveRecovery.h"
#include "driver/SaveTransfer.h"
#include "platform/Log.h"
#include "platform/Paths.h"

// The first mode that matches wins, so the order of the tests is the priority between options
// given together. Help, version and the balance report come before the search for scene data and
// so work without it. A bad command line returns 2 and a failure caught here returns 1; otherwise
// the status is the chosen mode's own.
int main(int argc, char** argv) {
    using namespace nebula;
    std::string error;
    auto cl = ParseCommandLine(argc, argv, error);
    if (!cl) {
        std::cerr << "nebula-inn: " << error << "\n" << Usage("nebula-inn");
        return 2;
    }
    if (cl->help) {
        std::cout << Usage("nebula-inn");
        return 0;
    }
    if (cl->version) {
        std::cout << "nebula-inn " NEBULA_VERSION "\n";
        return 0;
    }
    if (!cl->balanceReport.empty()) return autoplay::RunBalanceReport(cl->balanceReport);
    // The scene data of an installed program is found wherever it is started from; --data wins.
    if (cl->dataDir.empty()) {
        const auto exe = ExecutablePath();
        const auto found = FindGameData(exe);
        if (found.empty()) {
            std::cerr << "nebula-inn: cannot find the scene data (prefabs.json); looked in";
            for (const auto& folder : GameDataFolders(exe)) std::cerr << " " << folder.string();
            std::cerr << "; give the folder with --data DIR\n";
            return 1;
        }
        // Written back into the parsed options, so that autoplay, the monkey, the replay, the
        // window and the driver all read the folder found here.
        cl->dataDir = found.string();
    }
    // Given together, these run in a fixed order: the export copies the save as it was before the
    // import, and the statistics describe it afterwards. The program then ends, even if a play
    // mode was also asked for.
    if (!cl->exportFile.empty() || !cl->importFile.empty() || !cl->exportStats.empty()) {
        const std::string save = cl->savePath.empty() ? (DataDir() / "save.db").string() : cl->savePath;
        try {
            // Only the default folder is created; the folder of a path given by the user is left
            // to the user.
            if (cl->savePath.empty()) EnsureDir(DataDir());
            if (!cl->exportFile.empty()) ExportSaveFile(save, cl->exportFile);
            if (!cl->importFile.empty()) ImportSaveFile(save, cl->importFile);
            if (!cl->exportStats.empty()) ExportStatsFile(save, cl->exportStats);
        } catch (const std::exception& e) {
            std::cerr << "nebula-inn: " << e.what() << "\n";
            return 1;
        }
        return 0;
    }
    if (cl->autoplayDays) {
        autoplay::OpcionesJuego o;
        o.dias = *cl->autoplayDays;
        // Without a given seed the run uses 1, not a random value, so that two runs with the same
        // options start alike.
        o.seed = cl->seeded ? cl->seed : 1;
        o.estrategia = cl->strategy;
        o.informe = cl->report;
        o.datos = cl->dataDir;
        if (!cl->savePath.empty()) o.guardado = cl->savePath;
        // Copied only when given, so that the options keep their own default step otherwise.
        if (cl->dtGiven) o.dt = cl->dt;
        o.barra = true;
        return autoplay::RunAutoplay(o);
    }
    if (cl->monkeyHours) {
        autoplay::OpcionesMono o;
        o.horas = *cl->monkeyHours;
        o.seed = cl->seeded ? cl->seed : 1;
        o.semillas = cl->monkeySeeds;
        o.datos = cl->dataDir;
        o.traza = cl->trace;
        if (!cl->savePath.empty()) o.guardado = cl->savePath;
        if (cl->dtGiven) o.dt = cl->dt;
        return autoplay::RunMonkey(o);
    }
    if (!cl->replay.empty()) return RunReplay(*cl);
    // Reached only on the way to the window or the driver, since the modes above have returned.
    // Success falls through to them; failure stops before either starts.
    if (cl->restoreBackup) {
        const std::string save = cl->savePath.empty() ? (DataDir() / "save.db").string() : cl->savePath;
        if (std::string error; !RestoreBackupIfDamaged(save, error)) {
            std::cerr << "nebula-inn: " << error << "\n";
            return 1;
        }
    }
    if (!cl->headless) return RunWindow(*cl);

    DriverOptions options;
    options.script = cl->script;
    options.savePath = cl->savePath;
    options.newHotel = cl->newGame;
    options.dataDir = cl->dataDir;
    options.seed = cl->seed;
    options.seeded = cl->seeded;
    options.dt = cl->dt;
    // The driver's `screenshot` draws offscreen: no window and no display are needed.
    std::unique_ptr<OffscreenRenderer> offscreen;
    // Holds `offscreen` by reference, so that variable must outlive RunDriver. The renderer is
    // built at the first screenshot and reused afterwards; a script that takes none never creates
    // it.
    options.screenshot = [&offscreen, fontDir = cl->fontDir](Engine& engine, const std::string& file,
                                                             std::string& why) {
        if (!offscreen) offscreen = std::make_unique<OffscreenRenderer>(fontDir);
        return offscreen->Screenshot(engine, file, why);
    };
    return RunDriver(options);
}
