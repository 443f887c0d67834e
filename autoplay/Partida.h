#pragma once
// One saved game played headless with the driver's time controls: launch (the loading scene, then
// the game scene), frames of simulated time, quit, and the clocks jumping forward while the game is
// closed. The device clock and the time server's true time move together and start at a fixed date,
// so nothing here reads the wall clock and a seeded run repeats exactly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "driver/Application.h"
#include "platform/Grabacion.h"
#include "platform/Platform.h"

namespace nebula::autoplay {

class Partida {
public:
    // `guardado`: the store's file, ":memory:" for one that lives only in this run. With `grabar`, the
    // run is recorded (launches, quits and frames here; the caller records its own input).
    Partida(uint64_t seed, DateTime inicio, const std::string& datos, const std::string& guardado, bool grabar = false);
    ~Partida();

    // Starts the application (its generator seeded from the run's seed and the launch's number) and
    // runs frames until the game scene is up. False when it did not load.
    bool Abrir();
    void Cerrar();
    bool Abierta() const { return app_.Running(); }
    // One frame of `dt` seconds: the clocks move on, the game steps, the advert service ticks (it
    // has an advert for every load, and every advert shown is watched to the end).
    void Frame(double dt);
    // The clocks jump forward (the game closed, or time skipped).
    void Saltar(double segundos);
    // Presses the UI widget at `path` (as a tap on it would); false when it is not there or off.
    bool Pulsar(const std::string& path);

    DateTime Ahora() { return hp_.clock.Now(); }
    int Lanzamientos() const { return lanzamientos_; }
    HeadlessPlatform& plataforma() { return hp_; }
    Application& app() { return app_; }
    Engine& engine() { return app_.engine(); }
    Grabadora* grabadora() { return grabadora_.get(); }

private:
    HeadlessPlatform hp_;
    std::unique_ptr<Grabadora> grabadora_;
    Application app_;
    uint64_t seed_;
    int lanzamientos_ = 0;
    double restoMs_ = 0;
};

}  // namespace nebula::autoplay
