#pragma once
// A headless application run of the game scene: launched, stepped to "JUEGO", and optionally relaunched
// on a saved complete hotel (every area at its top level, every room at its top level with the best
// class in every slot).
#include <stdexcept>

#include "areas/AreaMejorable.h"
#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "driver/Application.h"
#include "inventory/Keys.h"
#include "platform/Platform.h"
#include "scenedata/GameData.h"
#include "startup/GameScene.h"

namespace nebula::test {

inline void HastaEscenaJuego(HeadlessPlatform& hp, Application& app, double dt) {
    for (int i = 0; i < 600 && app.engine().CurrentScene() != kGameScene; ++i) {
        hp.clock.Advance(TimeSpan{17});
        hp.trueTime.Advance(TimeSpan{17});
        app.Step(dt);
    }
    if (app.engine().CurrentScene() != kGameScene) throw std::runtime_error("the game scene did not load");
}

// Saves the complete hotel of a returning player, each area at the top level it reports itself.
inline void GuardarHotelCompleto(Store& store) {
    store.SetInt(keys::kPrimero, 1);
    for (const AreaMejorable* a : AreaMejorable::Todas())
        for (size_t i = 0; i < a->areas.size(); ++i)
            store.SetInt(keys::AreaLevel(a->Texto, static_cast<int>(i)), a->NivelMaximo(static_cast<int>(i)));
    constexpr int kRooms = 8;
    for (int r = 0; r < kRooms; ++r) {
        store.SetInt(keys::Habitacion(r), Habitacion::kFullLevel);
        for (int s = 0; s < GameData::kFurnitureTypes; ++s)
            store.SetInt(keys::HabitacionSlot(r, s), GameData::kFurnitureClasses - 1);
    }
    for (int t = 0; t < GameData::kFurnitureTypes; ++t)
        store.SetInt(keys::Mueble(t, GameData::kFurnitureClasses - 1), kRooms + 1);
}

// Saves the early game of a returning player: every room open at its first level, the restaurant and the
// spa still closed, the reception, the garden and the rest at level 0, and one air generator, which lets
// the five parking places fill (five units of air at its fourth level).
inline void GuardarHotelTemprano(Store& store) {
    store.SetInt(keys::kPrimero, 1);
    store.SetInt(keys::AreaLevel("GeneradorAire", 0), 4);
    constexpr int kRooms = 8;
    for (int r = 0; r < kRooms; ++r) store.SetInt(keys::Habitacion(r), 1);
}

inline bool HotelCompleto() {
    for (const AreaMejorable* a : AreaMejorable::Todas())
        for (size_t i = 0; i < a->areas.size(); ++i)
            if (a->NivelAreas.at(i) != a->NivelMaximo(static_cast<int>(i))) return false;
    if (!GestorHabitaciones::Inst || GestorHabitaciones::Inst->ListaHabitaciones.empty()) return false;
    for (const Habitacion* h : GestorHabitaciones::Inst->ListaHabitaciones)
        if (h->NivelHabitacion != Habitacion::kFullLevel) return false;
    return true;
}

// A seeded run of the game scene; with `completo`, of the complete hotel; with `guardar`, of the hotel
// it saves.
struct PartidaHeadless {
    HeadlessPlatform hp;
    Application app;
    double dt;

    PartidaHeadless(uint64_t seed, bool completo, double paso)
        : PartidaHeadless(seed, completo ? &GuardarHotelCompleto : nullptr, paso) {}
    PartidaHeadless(uint64_t seed, void (*guardar)(Store&), double paso) : app(hp.View(), Opciones(seed)), dt(paso) {
        hp.trueTime.Set(hp.clock.Now() - hp.clock.UtcOffset());
        app.Launch();
        HastaEscenaJuego(hp, app, dt);
        if (guardar) {
            guardar(*hp.store);
            app.Quit();
            app.Launch();
            HastaEscenaJuego(hp, app, dt);
        }
        for (int i = 0; i < 3; ++i) app.Step(dt);
    }
    ~PartidaHeadless() { app.Quit(); }
    void Paso() {
        hp.clock.Advance(TimeSpan::Seconds(dt));
        hp.trueTime.Advance(TimeSpan::Seconds(dt));
        app.Step(dt);
    }

private:
    static AppOptions Opciones(uint64_t seed) {
        AppOptions o;
        o.seed = seed;
        o.seeded = true;
        return o;
    }
};

}  // namespace nebula::test
