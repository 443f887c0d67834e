/*
 * Drives one application over a headless platform, with simulated clocks as its source of time.
 * Opening, closing and stepping all go through the same application object, so one instance can be
 * launched and quit repeatedly while its platform and clocks carry on. When recording is on, the
 * application runs on the recorder's view of the platform, and each launch, quit and frame is
 * noted before it happens.
 */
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

std::unique_ptr<Grabadora> Grabar(bool grabar, HeadlessPlatform& hp, const std::string& datos) {
    if (!grabar) return nullptr;
    CabeceraGrabacion c;
    c.programa = NEBULA_VERSION;
    c.origen = "monkey";
    c.datos = HuellaDatos(datos.empty() ? std::string(NEBULA_DATA_DIR) : datos);
    return std::make_unique<Grabadora>(hp.View(), std::move(c));
}

}  // namespace

Partida::Partida(uint64_t seed, DateTime inicio, const std::string& datos, const std::string& guardado, bool grabar)
    : hp_(guardado),
      grabadora_(Grabar(grabar, hp_, datos)),
      app_(grabadora_ ? grabadora_->View() : hp_.View(), Opciones(seed, datos)),
      seed_(seed) {
    hp_.clock.Set(inicio);
    // The device clock holds local time and the true time UTC, hence the offset taken off.
    hp_.trueTime.Set(inicio - hp_.clock.UtcOffset());
}

Partida::~Partida() { Cerrar(); }

bool Partida::Abrir() {
    // Each launch draws its own ship waits and finds, yet the same run draws the same ones again.
    app_.SetSeed(seed_ * 1000003ULL + static_cast<uint64_t>(lanzamientos_));
    // Counted after seeding: seed 2 launches first with 2000006, then with 2000007.
    ++lanzamientos_;
    if (grabadora_) grabadora_->Lanzar("");
    app_.Launch();
    if (grabadora_) grabadora_->Semilla(app_.Seed());
    constexpr double kPasoCarga = 0.05;
    // Gives loading at most 200 frames, 10 simulated seconds.
    for (int i = 0; i < 200 && app_.Running() && engine().CurrentScene() != kGameScene; ++i) Frame(kPasoCarga);
    if (!app_.Running() || engine().CurrentScene() != kGameScene) return false;
    for (int i = 0; i < 3; ++i) Frame(kPasoCarga);
    return true;
}

void Partida::Cerrar() {
    if (!app_.Running()) return;
    if (grabadora_) grabadora_->Salir();
    app_.Quit();
}

void Partida::Saltar(double segundos) {
    // Whole milliseconds, the remainder carried, as the driver's clocks do.
    const double total = restoMs_ + segundos * 1000.0;
    // Two 12.5 ms steps advance 12 ms, then 13 ms; rounding each alone would make the clocks drift
    // from the frames.
    const double whole = std::floor(total);
    restoMs_ = total - whole;
    const TimeSpan paso{static_cast<int64_t>(whole)};
    hp_.clock.Advance(paso);
    hp_.trueTime.Advance(paso);
}

void Partida::Frame(double dt) {
    if (!app_.Running()) return;
    Saltar(dt);
    if (grabadora_) grabadora_->Fotograma(dt);
    app_.Step(dt);
    // The advert network answers every load at once; shown adverts are watched to the end.
    if (hp_.ads.WaitingLoads() > 0) hp_.ads.ReportLoaded();
    hp_.ads.Tick(dt);
}

bool Partida::Pulsar(const std::string& path) {
    if (!app_.Running()) return false;
    // Press returns an error text, empty on success.
    return engine().ui().Press(path).empty();
}

}  // namespace nebula::autoplay
