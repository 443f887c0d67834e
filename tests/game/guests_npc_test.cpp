// The furniture a room guest goes to, drawn by its room's level.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "guests/NPC.h"
#include "platform/Platform.h"

namespace nebula {
namespace {

// The fixture builds a bare engine with one room of seven furniture slots and one guest, and
// Sorteos counts how often the guest draws each slot at a given room level. The tests expect slot
// 0 alone at levels 1 and 2, and even shares among two or three slots at the higher levels tried.
class MuebleDelHuesped : public ::testing::Test {
protected:
    MuebleDelHuesped() {
        engine.platform = &view;
        engine.Build([&] {
            gestor = engine.CreateObject("GestorHabitaciones")->AddComponent<GestorHabitaciones>();
            GameObject* r = engine.CreateObject("Habitacion0");
            room = r->AddComponent<Habitacion>();
            // Slots are appended in order, so the vector index is the slot number the tests count
            // by.
            for (int s = 0; s < 7; ++s) room->PosicionesMuebles.push_back(engine.CreateObject("PosicionMueble" + std::to_string(s), r));
            guest = engine.CreateObject("Huesped")->AddComponent<NPC>();
        });
        gestor->ListaHabitaciones.push_back(room);
    }
    // How often each slot is drawn in n draws at room level `nivel`.
    std::map<int, int> Sorteos(int nivel, int n) {
        room->NivelHabitacion = nivel;
        std::map<int, int> veces;
        for (int k = 0; k < n; ++k) {
            GameObject* p = guest->ElegirMueble();
            // Slots are matched by pointer. A draw that returns anything else is not counted, so
            // the totals then fall short of n.
            for (int s = 0; s < 7; ++s)
                if (p == room->PosicionesMuebles[static_cast<size_t>(s)]) ++veces[s];
        }
        return veces;
    }

    // Declaration order matters: view is made from hp, and engine, which keeps a pointer to view,
    // is destroyed before both.
    HeadlessPlatform hp;
    Platform view = hp.View();
    Engine engine;
    GestorHabitaciones* gestor = nullptr;
    Habitacion* room = nullptr;
    NPC* guest = nullptr;
};

TEST_F(MuebleDelHuesped, BajoElNivelTresSiempreLaCama) {
    EXPECT_EQ(Sorteos(1, 200), (std::map<int, int>{{0, 200}}));
    EXPECT_EQ(Sorteos(2, 200), (std::map<int, int>{{0, 200}}));
}

TEST_F(MuebleDelHuesped, LosNivelesAltosRepartenEntreCamaSillaYSofa) {
    // With 3000 draws the standard deviation of a share is about 0.009, so the 0.05 tolerance is
    // over five deviations wide and chance failures are very rare.
    constexpr int n = 3000;
    const struct {
        int nivel;
        std::vector<int> slots;
    } cases[] = {{3, {0, 2}}, {4, {0, 2}}, {5, {0, 2, 4}}, {7, {0, 2, 4}}};
    for (const auto& k : cases) {
        SCOPED_TRACE("level " + std::to_string(k.nivel));
        const auto veces = Sorteos(k.nivel, n);
        // The loop below looks only at the listed slots; this size check is what catches a draw of
        // an unlisted one.
        EXPECT_EQ(veces.size(), k.slots.size());
        const double parte = 1.0 / static_cast<double>(k.slots.size());
        for (int s : k.slots) {
            ASSERT_TRUE(veces.count(s)) << "slot " << s;
            EXPECT_NEAR(veces.at(s) / double(n), parte, 0.05) << "slot " << s;
        }
    }
}

}  // namespace
}  // namespace nebula
