/*
 * Turns argv into a CommandLine in two passes: a loop reads the options one by one, then a chain
 * of checks refuses combinations that don't go together. The first problem found ends the parse,
 * with its reason in the caller's error string and nullopt as the result. The checks depend on
 * their order, because replay, monkey, autoplay and the export and import modes each return early,
 * so what follows them deals only with an ordinary window or a headless script. Nothing is opened
 * or run here, and the help text is a separate string kept by hand.
 */
#include "app/desktop/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "autoplay/Estrategia.h"

namespace nebula {
namespace {

// True only when the whole text is one number that fits T: from_chars stops at the first character
// it can't use, so "12x" leaves end short of the text's end and is refused. Empty text, a leading
// space or plus sign and an overflowing value fail too, as does a minus sign when T is unsigned.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Used for fractional amounts of any unit, days and hours included. The empty test is needed
// because strtod then leaves end at the start, which is also the end of the text. The isfinite
// test keeps out "inf", "1e999" and above all "nan", which would slip through the callers' range
// checks since each comparison with it is false.
bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine cl;
    // These three flags remember that an option was typed, for fields whose default is itself a
    // valid value: frames and monkeySeeds start at 1 and strategy at "greedy", so the field alone
    // can't tell.
    bool framesGiven = false;
    bool strategyGiven = false;
    bool seedsGiven = false;
    // Sets the reason and yields nullopt in one expression, so a check can simply return
    // fail(...).
    auto fail = [&error](std::string reason) -> std::optional<CommandLine> {
        error = std::move(reason);
        return std::nullopt;
    };
    // Starts at 1 to pass over the program's name. A repeated option overwrites the earlier one,
    // so "--seed 1 --seed 2" leaves 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the current one and moves i past it, so the loop doesn't read
        // it again as an option. Whatever comes next is the value, even if it looks like an
        // option: "--save --headless" names a file "--headless". On false the error is already set
        // and the caller has only to return nullopt.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                fail(arg + " needs a value");
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--save") {
            if (!value(cl.savePath)) return std::nullopt;
            // An empty savePath stands for the default store, so an explicit empty name is refused
            // rather than silently taken as that default.
            if (cl.savePath.empty()) return fail("--save needs a file name");
        } else if (arg == "--data") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (arg == "--font-dir") {
            if (!value(cl.fontDir)) return std::nullopt;
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            // The seed is unsigned, so "-1" fails to parse. The seeded flag below tells a given
            // seed of 0 from no seed at all.
            if (!ParseNumber(v, cl.seed))
                return fail("--seed wants a whole number from 0, not \"" + v + "\"");
            cl.seeded = true;
        } else if (arg == "--dt") {
            if (!value(v)) return std::nullopt;
            // Zero is outside the range, 10 is inside: "0.5" and "10" pass, "0" and "10.5" don't.
            if (!ParseSeconds(v, cl.dt) || cl.dt <= 0 || cl.dt > 10)
                return fail("--dt wants seconds above 0 and at most 10, not \"" + v + "\"");
            cl.dtGiven = true;
        } else if (arg == "--script") {
            if (!value(cl.script)) return std::nullopt;
        } else if (arg == "--time-server") {
            if (!value(v)) return std::nullopt;
            // The value goes through v so that the optional is set only once it is known not to be
            // empty; the later checks read has_value() as "was given".
            if (v.empty()) return fail("--time-server needs an address");
            cl.timeServer = v;
        } else if (arg == "--ads-game-id") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return fail("--ads-game-id needs an identifier");
            cl.adsGameId = v;
        } else if (arg == "--width" || arg == "--height") {
            if (!value(v)) return std::nullopt;
            int n = 0;
            // One branch serves both sizes, and arg picks the field to fill and names the option
            // in the message. Both bounds are allowed: 64 and 16384 pass, 63 and 16385 don't.
            if (!ParseNumber(v, n) || n < 64 || n > 16384)
                return fail(arg + " wants pixels from 64 to 16384, not \"" + v + "\"");
            (arg == "--width" ? cl.width : cl.height) = n;
        } else if (arg == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
            if (cl.screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, cl.frames) || cl.frames < 1)
                return fail("--frames wants a whole number from 1, not \"" + v + "\"");
            framesGiven = true;
        } else if (arg == "--export" || arg == "--import") {
            // The reference selects the field first, so reading the value and refusing an empty
            // name are written once for both options.
            std::string& file = arg == "--export" ? cl.exportFile : cl.importFile;
            if (!value(file)) return std::nullopt;
            if (file.empty()) return fail(arg + " needs a file name");
        } else if (arg == "--export-stats") {
            if (!value(cl.exportStats)) return std::nullopt;
            if (cl.exportStats.empty()) return fail(arg + " needs a file name");
        } else if (arg == "--restore-backup") {
            cl.restoreBackup = true;
        } else if (arg == "--new-game") {
            cl.newGame = true;
        } else if (arg == "--autoplay") {
            if (!value(v)) return std::nullopt;
            double days = 0;
            // Parsed into a local first, so autoplayDays gets a value only when the number is in
            // range; a set optional is what later selects the autoplay mode.
            if (!ParseSeconds(v, days) || days <= 0 || days > 3650)
                return fail("--autoplay wants game days above 0 and at most 3650, not \"" + v + "\"");
            cl.autoplayDays = days;
        } else if (arg == "--strategy") {
            if (!value(cl.strategy)) return std::nullopt;
            strategyGiven = true;
            // The strategy is created only to find out whether the name is known, and is dropped
            // at once; what is kept is the name. On failure the message lists the known names,
            // separated by commas.
            if (!autoplay::CrearEstrategia(cl.strategy)) {
                std::string names;
                for (const std::string& n : autoplay::NombresEstrategias()) names += (names.empty() ? "" : ", ") + n;
                return fail("--strategy wants one of " + names + ", not \"" + cl.strategy + "\"");
            }
        } else if (arg == "--balance-report") {
            if (!value(cl.balanceReport)) return std::nullopt;
            if (cl.balanceReport.empty()) return fail(arg + " needs a folder");
        } else if (arg == "--monkey") {
            if (!value(v)) return std::nullopt;
            double hours = 0;
            // The upper bound is the same ten years of 365 days as for autoplay, in hours: 24 *
            // 3650 = 87600, the figure in the message.
            if (!ParseSeconds(v, hours) || hours <= 0 || hours > 24 * 3650)
                return fail("--monkey wants game hours above 0 and at most 87600, not \"" + v + "\"");
            cl.monkeyHours = hours;
        } else if (arg == "--seeds") {
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, cl.monkeySeeds) || cl.monkeySeeds < 1 || cl.monkeySeeds > 100000)
                return fail("--seeds wants a whole number from 1, not \"" + v + "\"");
            seedsGiven = true;
        } else if (arg == "--trace") {
            if (!value(cl.trace)) return std::nullopt;
            if (cl.trace.empty()) return fail("--trace needs a file name (or -)");
        } else if (arg == "--record" || arg == "--replay") {
            std::string& file = arg == "--record" ? cl.record : cl.replay;
            if (!value(file)) return std::nullopt;
            if (file.empty()) return fail(arg + " needs a file name");
        } else if (arg == "--window") {
            cl.replayWindow = true;
        } else if (arg == "--report") {
            if (!value(cl.report)) return std::nullopt;
            if (cl.report.empty()) return fail("--report needs a folder");
        } else {
            // Names are compared whole, so "--seed=5" ends up here, as does a bare file name; a
            // value must be its own argument.
            return fail("unknown argument \"" + arg + "\"");
        }
    }
    // Help and version skip the combination checks below, but not the loop above: "--help
    // --nonsense" still fails on the unknown argument.
    if (cl.help || cl.version) return cl;
    if (cl.replayWindow && cl.replay.empty()) return fail("--window goes with --replay FILE");
    if (!cl.replay.empty()) {
        // A replay takes everything from the recording; only where the data and fonts are is its own.
        for (auto [given, name] : {std::pair{cl.headless, "--headless"},
                                   {!cl.script.empty(), "--script"},
                                   {!cl.savePath.empty(), "--save"},
                                   {cl.seeded, "--seed"},
                                   {cl.dtGiven, "--dt"},
                                   {!cl.record.empty(), "--record"},
                                   {cl.autoplayDays.has_value(), "--autoplay"},
                                   {cl.monkeyHours.has_value(), "--monkey"},
                                   {!cl.screenshot.empty() || framesGiven, "--screenshot/--frames"},
                                   {!cl.scene.empty(), "--scene"},
                                   {cl.width || cl.height, "--width/--height"},
                                   {cl.timeServer.has_value(), "--time-server"},
                                   {cl.adsGameId.has_value(), "--ads-game-id"},
                                   {!cl.exportFile.empty() || !cl.importFile.empty(), "--export/--import"},
                                   {cl.restoreBackup || cl.newGame, "--restore-backup/--new-game"}})
            if (given) return fail(std::string(name) + " does not go with --replay, which plays what the recording holds");
        // Leaves before the checks below, so from here on no replay was asked for.
        return cl;
    }
    // Recording needs a session played in the window, so the modes that run without one, or that
    // write a single frame and exit, are refused.
    if (!cl.record.empty() && (cl.headless || cl.monkeyHours || cl.autoplayDays || !cl.exportFile.empty() ||
                               !cl.importFile.empty() || !cl.screenshot.empty()))
        return fail("--record records a session in the window (the monkey records its failing runs by itself)");
    if (!cl.monkeyHours && (seedsGiven || !cl.trace.empty())) return fail("--seeds and --trace go with --monkey HOURS");
    // The monkey and the autoplayer play headless on their own: the window's, a script's and the save
    // tools' options are refused, each by name.
    auto alone = [&](const char* mode, std::initializer_list<std::pair<bool, const char*>> more) -> std::optional<CommandLine> {
        // The refusals common to both modes. --seed, --save, --data and --dt are not listed, so
        // they remain usable with either.
        for (auto [given, name] : {std::pair{cl.headless, "--headless"},
                                   {!cl.script.empty(), "--script"},
                                   {!cl.screenshot.empty(), "--screenshot"},
                                   {framesGiven, "--frames"},
                                   {!cl.scene.empty(), "--scene"},
                                   {cl.width || cl.height, "--width/--height"},
                                   {cl.timeServer.has_value(), "--time-server"},
                                   {!cl.exportFile.empty() || !cl.importFile.empty(), "--export/--import"},
                                   {!cl.exportStats.empty(), "--export-stats"},
                                   {cl.restoreBackup, "--restore-backup"},
                                   {cl.newGame, "--new-game"}})
            if (given) return fail(std::string(name) + " does not go with " + mode + ", which plays headless on its own");
        // The refusals that only the calling mode adds, worded the same way.
        for (auto [given, name] : more)
            if (given) return fail(std::string(name) + " does not go with " + mode + ", which plays headless on its own");
        return cl;
    };
    // The program's name, the option and its folder make argc 3, so a larger count means something
    // else was typed as well.
    if (!cl.balanceReport.empty() && argc > 3) return fail("--balance-report DIR goes alone");
    // Tested before autoplay, so giving both modes is refused here with --autoplay named as the
    // one that doesn't fit.
    if (cl.monkeyHours)
        return alone("--monkey", {{cl.autoplayDays.has_value(), "--autoplay"}, {strategyGiven || !cl.report.empty(), "--strategy/--report"}});
    // Reached only without --monkey. The flag is needed because strategy is never empty by
    // default, while an empty report does mean that none was given.
    if (!cl.autoplayDays && (strategyGiven || !cl.report.empty())) return fail("--strategy and --report go with --autoplay DAYS");
    if (cl.autoplayDays) return alone("--autoplay", {});
    if (!cl.exportFile.empty() || !cl.importFile.empty() || !cl.exportStats.empty()) {
        // Each test counts as 0 or 1, so the sum is the number of these options given: --export
        // with --import makes 2 and is refused.
        if ((!cl.exportFile.empty()) + (!cl.importFile.empty()) + (!cl.exportStats.empty()) > 1)
            return fail("--export, --import and --export-stats go one at a time");
        if (cl.headless || !cl.screenshot.empty() || !cl.scene.empty())
            return fail("--export and --import work on the saved game alone (with --save FILE at most)");
        // Returns here so that the window and script rules below aren't applied to a run that only
        // works on the saved game.
        return cl;
    }
    // A headless run without a file has nothing on disk to restore. In the window an empty
    // savePath is fine, as it means the default file.
    if (cl.restoreBackup && cl.headless && cl.savePath.empty())
        return fail("--restore-backup needs --save FILE (a headless run keeps its store in memory otherwise)");
    if (cl.restoreBackup && cl.newGame) return fail("--restore-backup and --new-game go one at a time");
    if (cl.newGame && cl.headless && cl.savePath.empty())
        return fail("--new-game needs --save FILE (a headless run keeps its store in memory otherwise)");
    if (cl.headless) {
        // An empty script name counts as none, since the loop lets "--script" take an empty value.
        if (cl.script.empty()) return fail("--headless needs --script FILE (or - for standard input)");
        // These only make sense with a window, so they are refused by name rather than ignored.
        for (auto [given, name] : {std::pair{!cl.screenshot.empty(), "--screenshot"},
                                   {framesGiven, "--frames"},
                                   {!cl.scene.empty(), "--scene"},
                                   {cl.width || cl.height, "--width/--height"},
                                   {cl.timeServer.has_value(), "--time-server"},
                                   {cl.adsGameId.has_value(), "--ads-game-id"}})
            if (given)
                return fail(std::string(name) +
                            " is for the window; a script does that with its own commands");
    } else {
        if (!cl.script.empty()) return fail("--script needs --headless");
        // A screenshot without --frames is fine and uses the default of 1; a frame count without a
        // screenshot would have nothing to end in.
        if (framesGiven && cl.screenshot.empty()) return fail("--frames goes with --screenshot FILE");
    }
    return cl;
}

// The program's name is put in front of each form of the command. The text isn't derived from the
// parser, so an option, default or range changed there has to be changed here too, such as the
// 1/60 of --dt.
std::string Usage(const std::string& program) {
    return "Usage:\n"
           "  " +
           program +
           " [--save FILE] [--restore-backup | --new-game] [--data DIR] [--seed N] [--time-server URL]\n"
           "      [--ads-game-id ID] [--width W --height H] [--scene NAME] [--font-dir DIR]\n"
           "      [--screenshot FILE --frames N]\n"
           "  " +
           program +
           " --headless [--save FILE [--restore-backup | --new-game]] [--data DIR] [--seed N] [--dt S] --script FILE|-\n"
           "  " +
           program +
           " [--save FILE] --export FILE | --import FILE | --export-stats FILE\n"
           "  " +
           program +
           " --autoplay DAYS [--seed N] [--strategy NAME] [--report DIR] [--save FILE] [--data DIR] [--dt S]\n"
           "  " +
           program +
           " --monkey HOURS [--seed N] [--seeds K] [--trace FILE|-] [--save FILE] [--data DIR] [--dt S]\n"
           "  " +
           program +
           " --balance-report DIR\n"
           "  " +
           program +
           " --replay FILE [--window] [--data DIR] [--font-dir DIR]\n"
           "\n"
           "Opens the game in a window, or with --headless runs a script of driver commands.\n"
           "\n"
           "  --save FILE         the saved game (default: save.db in the data folder; headless: in memory)\n"
           "  --data DIR          the scene data folder\n"
           "  --seed N            seed the random generator\n"
           "  --time-server URL   the one network-time server to ask (replaces the list of settings.json)\n"
           "  --ads-game-id ID    the advert service's game identifier (overrides settings.json)\n"
           "  --width, --height   the window size in pixels (override settings.json)\n"
           "  --scene NAME        start in this scene instead of the loading scene\n"
           "  --font-dir DIR      look for the Noto fonts here first (also $NEBULA_FONT_DIR)\n"
           "  --screenshot FILE   after --frames N frames (default 1) write the frame as a PNG and exit\n"
           "  --dt S              headless: seconds per frame (default 1/60)\n"
           "  --script FILE|-     headless: the script to run (- reads standard input)\n"
           "  --restore-backup    a saved game that will not open is set aside (kept, under a dated name)\n"
           "                      and replaced by its newest good backup; so is a missing one\n"
           "  --new-game          start a new hotel where the saved game is missing, though backups of\n"
           "                      a hotel are beside it (they are kept)\n"
           "  --export FILE       write the saved game to FILE as a JSON document, then exit\n"
           "  --import FILE       check FILE, back up the saved game, load FILE into it, then exit\n"
           "  --export-stats FILE write the saved game's history (one row per hour played or away) to FILE\n"
           "                      as CSV, then exit\n"
           "  --autoplay DAYS     play a new game by itself for DAYS game days, headless, and report its economy\n"
           "  --strategy NAME     autoplay: greedy (cheapest affordable step first), daily (greedy in\n"
           "                      three or four short sessions a day) or rooms-first\n"
           "  --report DIR        autoplay: write state.csv, the plots (PNG and SVG) and summary.txt here\n"
           "  --balance-report DIR gather the autoplay reports in DIR's STRATEGY-SEED folders into\n"
           "                      DIR/report.md and banded plots (what tools/balance runs)\n"
           "  --monkey HOURS      play at random for HOURS game hours, headless, checking the game's invariants\n"
           "  --seeds K           monkey: run seeds N … N + K − 1, one after the other (default 1)\n"
           "  --trace FILE|-      monkey: write every action and each game minute's state here\n"
           "  --record FILE       keep this session's recording in FILE (the settings window's \"Record this\n"
           "                      session\" keeps it in recordings/ in the data folder)\n"
           "  --replay FILE       replay a recorded session headless, as fast as it goes, checking the saved\n"
           "                      game against the recording; ends with \"replayed N frames, identical\" or\n"
           "                      the first frame that differs and how\n"
           "  --window            with --replay: show it in the window at real speed; Space pauses,\n"
           "                      1 plays at real speed, 2 four times and 3 sixteen times as fast\n"
           "  --version           print the version and exit\n"
           "  --help              this text\n"
           "\n"
           "Keys in the window: F11 full screen, M sound on or off, the arrow keys move the camera,\n"
           "+ and - zoom in and out, Escape closes the window in front.\n";
}

}  // namespace nebula
