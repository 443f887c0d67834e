#pragma once
// The headless driver: runs a script of commands against the game, with a scripted clock, time
// server and services. Exit status 0 when every command ran and every expectation held, 1
// otherwise ("FAIL line N: …" on stderr for each failure, "could not save: …" when the run's
// changes could not be saved), 2 for a malformed script.
#include <cstdint>
#include <functional>
#include <string>

namespace nebula {

class Engine;

struct DriverOptions {
    std::string script;    // a file, or "-" for standard input
    std::string savePath;  // empty: a store that lives only in this run
    bool newHotel = false;  // a missing save with backups beside it starts a new hotel
    std::string dataDir;   // empty: the built-in data folder
    uint64_t seed = 0;
    bool seeded = false;
    double dt = 1.0 / 60;
    // Renders the current frame to a PNG; the program supplies it when it can render offscreen.
    std::function<bool(Engine&, const std::string& file, std::string& error)> screenshot;
};

int RunDriver(const DriverOptions& options);

}  // namespace nebula
