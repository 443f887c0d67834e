// The guest rooms' arithmetic and furniture swaps: the gold of a stay with the matching-set bonus,
// which class a swap takes from the stock, and the stay times read back after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "core/SavedGame.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "inventory_fixture.h"
#include "presentation/SoundIds.h"

namespace nebula {
namespace {

using testing::InventoryScene;
using testing::RealData;


// Gold a piece of this type and class should add to a stay, six times its AportacionOro. Reading
// it from the loaded data keeps the tests valid when the numbers in furniture.json are tuned.
float Oro(int type, int cls) { return RealData().furniture[static_cast<size_t>(type)].classes[static_cast<size_t>(cls)].AportacionOro * 6; }

// Expected stay time: the type's base Tiempo times the class's ReduccionTiempo, with the fraction
// dropped. A base of 50 and a factor of 0.75 give 37.5, so 37.
float Tiempo(int type, int cls) {
    const auto& t = RealData().furniture[static_cast<size_t>(type)];
    return std::trunc(t.Tiempo * t.classes[static_cast<size_t>(cls)].ReduccionTiempo);
}

// Works only once the scene has been built or launched, because the manager singleton must exist.
Habitacion& Room(int r) { return *GestorHabitaciones::Inst->ListaHabitaciones[static_cast<size_t>(r)]; }

TEST(RoomGold, TheMatchingSetBonusNeedsSevenPiecesOfOneClassAboveTheBasic) {
    struct Case {
        const char* what;
        int level;
        std::vector<int> classes;
        bool bonus;
    };
    const Case cases[] = {
        {"seven of class 3", 7, {3, 3, 3, 3, 3, 3, 3}, true},
        {"one of class 2 among class 3", 7, {3, 3, 3, 2, 3, 3, 3}, false},
        {"seven basic pieces", 7, {0, 0, 0, 0, 0, 0, 0}, false},
        {"six of class 3 in a level-6 room", 6, {3, 3, 3, 3, 3, 3, 0}, false},
    };
    InventoryScene s;
    s.Launch();
    Habitacion& room = Room(3);
    // All the cases share one room, so each sets the level and the classes anew.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        room.NivelHabitacion = c.level;
        room.ListaMuebles = c.classes;
        float sum = 0;
        // Only the slots below the level count. In the level-6 case the seventh entry is skipped,
        // and six equal pieces still earn no bonus.
        for (int slot = 0; slot < c.level; ++slot) sum += Oro(slot, c.classes[static_cast<size_t>(slot)]);
        room.OroHabitacion = 999;  // recomputed from nothing
        room.CalcularNuevoOro();
        EXPECT_EQ(room.MismoTipo, c.bonus);
        // The bonus multiplies the whole sum and then drops the fraction: 90 would become 112.5
        // and so 112. Without the bonus the sum must match exactly, with no rounding.
        EXPECT_EQ(room.OroHabitacion, c.bonus ? std::trunc(sum * 1.25f) : sum);
    }
}

TEST(RoomSwap, TakesTheNextClassInStockInCyclicOrder) {
    struct Case {
        const char* what;
        int current;
        std::vector<int> inStock;
        int expected;
    };
    // The search begins one past the current class. From 2 it tries 3, then finds 4 before it can
    // wrap to 0; from 6 it passes 0, which is not in stock, and takes 1 ahead of 5.
    const Case cases[] = {
        {"class 4 comes before class 0", 2, {0, 4}, 4},
        {"only class 0 is in stock", 2, {0}, 0},
        {"past the last class the order wraps to class 1", 6, {1, 5}, 1},
        {"nothing in stock", 2, {}, 2},
    };
    constexpr int kSlot = 2;  // the chair, whose stay time the swap recomputes
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InventoryScene s;
        // The saved values must be in place before the launch, which builds the room from them.
        // Level 3 furnishes slots 0 to 2, so the slot under test is the last one in use.
        SavedGame::SetInt(keys::Habitacion(0), 3);
        SavedGame::SetInt(keys::HabitacionSlot(0, kSlot), c.current);
        SavedGame::SetInt(keys::Mueble(kSlot, c.current), 1);  // the piece in the room
        for (int k : c.inStock) SavedGame::SetInt(keys::Mueble(kSlot, k), 1);
        s.Launch();
        // Empties the list of sounds made so far, so that the later comparison sees just the
        // swap's own.
        s.Sounds();
        Habitacion& room = Room(0);
        const auto& clases = Inventario::Inst->ListaTiposMueble[kSlot].ListaClaseMueble;

        room.CambiarMueble(kSlot);

        // The sound is expected even when nothing is in stock and the piece stays.
        EXPECT_EQ(s.Sounds(), std::vector<int>{sound::kFurnitureChanged});
        EXPECT_EQ(room.ListaMuebles[kSlot], c.expected);
        EXPECT_EQ(room.Muebles[kSlot]->name, "Mueble2." + std::to_string(c.expected));
        EXPECT_EQ(SavedGame::GetInt(keys::HabitacionSlot(0, kSlot)), c.expected);
        EXPECT_EQ(room.TiempoSilla, Tiempo(kSlot, c.expected));
        if (c.expected != c.current) {
            // The saved count includes the piece standing in the room, while CantidadInventario
            // counts the free ones. The new piece leaves the stock, 1 to 0, and the old one
            // returns to it, 0 to 1.
            EXPECT_EQ(clases[static_cast<size_t>(c.expected)].CantidadInventario, 0);
            EXPECT_EQ(clases[static_cast<size_t>(c.current)].CantidadInventario, 1);
            // Pieces change hands; nothing owned is counted again.
            EXPECT_EQ(SavedGame::GetInt(keys::Mueble(kSlot, c.expected)), 1);
            EXPECT_EQ(SavedGame::GetInt(keys::Mueble(kSlot, c.current)), 1);
        }
        // Slots 0 and 1 have no saved class and so hold class 0.
        EXPECT_EQ(room.OroHabitacion, Oro(0, 0) + Oro(1, 0) + Oro(kSlot, c.expected));
    }
}

TEST(RoomSwap, ASlotNotYetFurnishedIsLeftAlone) {
    InventoryScene s;
    SavedGame::SetInt(keys::Habitacion(0), 1);
    // A piece that would fit is in stock, so it is the room's level alone that stops the swap.
    SavedGame::SetInt(keys::Mueble(3, 2), 1);
    s.Launch();
    Habitacion& room = Room(0);
    room.CambiarMueble(3);
    EXPECT_EQ(room.Muebles.size(), 1u);
    EXPECT_EQ(Inventario::Inst->ListaTiposMueble[3].ListaClaseMueble[2].CantidadInventario, 1);
    EXPECT_EQ(SavedGame::GetInt(keys::HabitacionSlot(0, 3)), 0);
}

TEST(RoomStayTimes, ALevelThreeRoomReadsBedAndChairFromItsClassesAndKeepsItsSofaTime) {
    InventoryScene s;
    SavedGame::SetInt(keys::Habitacion(5), 3);
    SavedGame::SetInt(keys::HabitacionSlot(5, 0), 4);
    SavedGame::SetInt(keys::HabitacionSlot(5, 2), 6);
    // Build rather than Launch leaves room to set the sofa time before the first step, which reads
    // the stay times.
    s.Build();
    Habitacion& room = Room(5);
    room.TiempoSofa = 17;  // the scene's initial value
    s.engine.Step(1.0 / 60);
    EXPECT_EQ(room.TiempoCama, Tiempo(0, 4));
    EXPECT_EQ(room.TiempoSilla, Tiempo(2, 6));
    // The sofa's slot lies beyond the three that level 3 furnishes, so its time must not be
    // overwritten.
    EXPECT_EQ(room.TiempoSofa, 17);
}

}  // namespace
}  // namespace nebula
