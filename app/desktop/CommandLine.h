#pragma once
// The program's command line.
#include <cstdint>
#include <optional>
#include <string>

namespace nebula {

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::string savePath;  // empty: the default (a file in the data folder; in-memory headless)
    std::string dataDir;   // empty: the built-in scene data
    std::string fontDir;   // searched first for the fonts
    uint64_t seed = 0;
    bool seeded = false;
    double dt = 1.0 / 60;  // headless frame length
    std::string script;    // headless: a file or "-"
    std::optional<std::string> timeServer;
    std::optional<std::string> adsGameId;
    std::optional<int> width, height;
    std::string scene;       // empty: the loading scene
    std::string screenshot;  // write a PNG after `frames` frames, then exit
    int frames = 1;
    std::string exportFile;  // write the saved game to this JSON document, then exit
    std::string exportStats;  // write the saved game's history to this CSV file, then exit
    std::string importFile;  // load the saved game from this JSON document, then exit
    bool restoreBackup = false;  // a save that will not open is replaced by its newest good backup
    bool newGame = false;        // a missing save with backups beside it starts a new hotel
    std::optional<double> autoplayDays;  // play a new game by itself for this many game days
    std::string strategy = "greedy";     // the autoplayer's strategy
    std::string report;                  // the autoplayer's report folder
    std::string balanceReport;           // gather the autoplay runs in this folder into one report
    std::optional<double> monkeyHours;   // the random player: game hours per seed
    int monkeySeeds = 1;                 // the random player: seeds run one after the other
    std::string trace;                   // the random player's trace file ("-": standard output)
    bool dtGiven = false;
    std::string record;         // the window: keep this session's recording in this file
    std::string replay;         // replay this recording (headless, as fast as it goes)
    bool replayWindow = false;  // the replay in the window at real speed
};

// Parses argv; on a bad argument returns nullopt and sets `error` to a one-line reason.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
std::string Usage(const std::string& program);

}  // namespace nebula
