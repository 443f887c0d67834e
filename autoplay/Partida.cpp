#include "autoplay/Partida.h"

#include <cmath>

#include "core/UI.h"
#include "startup/GameScene.h"

namespace nebula::autoplay {
namespace {

AppOptions Opciones(uint64_t seed, const std::string& datos) {
    AppOptions o;
    if (!datos.empty()) o.dataDir = datos;
    o.seed = seed;
    o.seeded = true;
    return o;
}

}  // namespace

Partida::Partida(uint64_t seed, DateTime inicio, const std::string& datos, const std::string& guardado)
    : hp_(guardado), app_(hp_.View(), Opciones(seed, datos)), seed_(seed) {
    hp_.clock.Set(inicio);
    hp_.trueTime.Set(inicio - hp_.clock.UtcOffset());
}

Partida::~Partida() { Cerrar(); }

bool Partida::Abrir() {
    // Each launch draws its own ship waits and finds, yet the same run draws the same ones again.
    app_.SetSeed(seed_ * 1000003ULL + static_cast<uint64_t>(lanzamientos_));
    ++lanzamientos_;
    app_.Launch();
    constexpr double kPasoCarga = 0.05;
    for (int i = 0; i < 200 && app_.Running() && engine().CurrentScene() != kGameScene; ++i) Frame(kPasoCarga);
    if (!app_.Running() || engine().CurrentScene() != kGameScene) return false;
    for (int i = 0; i < 3; ++i) Frame(kPasoCarga);
    return true;
}

void Partida::Cerrar() {
    if (app_.Running()) app_.Quit();
}

void Partida::Saltar(double segundos) {
    // Whole milliseconds, the remainder carried, as the driver's clocks do.
    const double total = restoMs_ + segundos * 1000.0;
    const double whole = std::floor(total);
    restoMs_ = total - whole;
    const TimeSpan paso{static_cast<int64_t>(whole)};
    hp_.clock.Advance(paso);
    hp_.trueTime.Advance(paso);
}

void Partida::Frame(double dt) {
    if (!app_.Running()) return;
    Saltar(dt);
    app_.Step(dt);
    // The advert network answers every load at once; shown adverts are watched to the end.
    if (hp_.ads.WaitingLoads() > 0) hp_.ads.ReportLoaded();
    hp_.ads.Tick(dt);
}

bool Partida::Pulsar(const std::string& path) {
    if (!app_.Running()) return false;
    return engine().ui().Press(path).empty();
}

}  // namespace nebula::autoplay
