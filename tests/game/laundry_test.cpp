// The laundry's robots and its upgrade side, on the real game scene of a new game (no ships land, so
// the only dirty rooms are the ones a test makes dirty).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Lavanderia.h"
#include "areas/MenuArea.h"
#include "core/GameObject.h"
#include "guests/RobotLav.h"
#include "guests/Servicios.h"
#include "inventory/GoldFormat.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "driver/HotelCompleto.h"
#include "presentation/SoundIds.h"

namespace nebula {
namespace {

constexpr double kDt = 0.05;

// The scene is the first member on purpose: members are initialised in order, and the two
// references after it need the Inst pointers to exist already.
struct Laundry : ::testing::Test {
    test::PartidaHeadless p{11, false, kDt};
    Lavanderia& lav = *Lavanderia::Inst;
    GestorHabitaciones& rooms = *GestorHabitaciones::Inst;
    double t = 0;

    // Starts with no free rooms, so a room found in the list later was put there by a finished
    // cleaning.
    void SetUp() override { rooms.HabitacionLibre.clear(); }

    // Steps until `done` holds; false after `seconds` of game time.
    bool Hasta(const std::function<bool()>& done, double seconds = 400) {
        // The clock t runs on across calls, so the limit counts from now. The condition is tested
        // before each step, so one that already holds costs no time; 400 seconds are about 8000
        // steps.
        for (double end = t + seconds; t < end; t += kDt) {
            if (done()) return true;
            p.Paso();
        }
        return done();
    }
    bool Libre(int room) const {
        for (int r : rooms.HabitacionLibre)
            if (r == room) return true;
        return false;
    }
    RobotLav& Robot(int w) { return *lav.Empleados[static_cast<size_t>(w)]; }
    // Entry w is the price paid at level w, so Precio(0) hires worker 1, the first one added to
    // the robot a new game has.
    float Precio(int w) const { return lav.areas[Lavanderia::kTrabajadores].mejoras[static_cast<size_t>(w)].Oro; }
};

TEST_F(Laundry, ARoomIsLetAgainTheMomentItsCleaningEndsAndTheRobotWorksOnToItsMat) {
    servicios::Ensuciar(4);
    RobotLav& r = Robot(0);
    EXPECT_TRUE(rooms.Suciedad[4]->activeSelf());
    // No step has run yet: the robot is assigned inside the call itself.
    EXPECT_TRUE(lav.EmpleadosLibres.empty());
    EXPECT_EQ(r.Habitacion, 4);

    std::vector<int> etapas;
    bool empujaba = false, librePronto = false, visto = false;
    p.hp.audio.TakeSoundIds();
    std::vector<int> limpiando;
    ASSERT_TRUE(Hasta([&] {
        // Notes a stage only when it changes, which turns hundreds of steps into the plain order
        // of stages compared below.
        if (etapas.empty() || etapas.back() != r.Etapa) etapas.push_back(r.Etapa);
        if (r.Etapa == RobotLav::kAHabitacion && r.Carro && r.Carro->parent() == r.PosCarro) empujaba = true;
        // Free while the robot still stands in the room, before it has set off back.
        if (Libre(4) && !visto) {
            // Latched, so that the checks and the sound split happen only at the first moment the
            // room is free.
            visto = true;
            librePronto = r.Etapa == RobotLav::kLimpiando && r.Posicion == 0;
            EXPECT_FALSE(rooms.Suciedad[4]->activeSelf());
            // Taking the sounds here cuts the record in two: those up to the clean room, and those
            // of the way back, the washing and the rest.
            limpiando = p.hp.audio.TakeSoundIds();
        }
        // The run ends only when robot 0 is listed as free again, well after the room itself was
        // freed.
        return lav.EmpleadosLibres == std::vector<int>{0};
    }));
    // The cleaning sound loops until the room is clean, then the finishing sound plays once.
    const std::vector<int> despues = p.hp.audio.TakeSoundIds();
    auto veces = [](const std::vector<int>& v, int id) { return std::count(v.begin(), v.end(), id); };
    EXPECT_GE(veces(limpiando, sound::kRobotCleaning), 2);
    EXPECT_EQ(veces(limpiando, sound::kRoomCleaned), 1);
    EXPECT_EQ(veces(despues, sound::kRobotCleaning), 0);
    EXPECT_GE(veces(despues, sound::kWashingMachine), 1);
    EXPECT_EQ(veces(despues, sound::kRobotLiesDown), 1);
    EXPECT_EQ(veces(despues, sound::kRobotRested), 1);
    EXPECT_EQ(etapas, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(empujaba);
    EXPECT_TRUE(librePronto);
    EXPECT_EQ(rooms.HabitacionLibre, std::vector<int>{4});
    EXPECT_EQ(lav.Atendidos, 1);
    EXPECT_EQ(p.hp.store->GetInt(keys::kAtendidosLav), 1);
    EXPECT_FALSE(rooms.AnimacionHumo[4]->activeSelf());
    EXPECT_EQ(r.Carro->parent(), lav.PosCarrito[0]->children()[0]);
    EXPECT_FALSE(r.Toallas[0]->activeSelf());
    EXPECT_FALSE(r.Toallas[1]->activeSelf());
}

TEST_F(Laundry, TwoDirtyRoomsWaitInOrderAndTheNewerOneIsTakenOnlyAfterTheRobotHasRested) {
    servicios::Ensuciar(2);
    servicios::Ensuciar(6);
    RobotLav& r = Robot(0);
    EXPECT_EQ(r.Habitacion, 2);
    EXPECT_EQ(lav.HabitacionesSucias, std::vector<int>{6});
    ASSERT_TRUE(Hasta([&] { return Libre(2); }));
    // Remembers when room 2 became free; the gap until the robot takes room 6 is measured from
    // here.
    const double libre2 = t;
    EXPECT_EQ(lav.HabitacionesSucias, std::vector<int>{6});
    bool descanso = false;
    ASSERT_TRUE(Hasta([&] {
        // Kept once seen, because the robot may no longer be resting at the moment it takes the
        // next room.
        descanso = descanso || r.Descansando;
        return r.Habitacion == 6;
    }));
    EXPECT_TRUE(descanso);
    EXPECT_GE(t - libre2, lav.Tiempos[0] + lav.Tiempos[2]);  // washed and rested in between
    EXPECT_TRUE(lav.HabitacionesSucias.empty());
    ASSERT_TRUE(Hasta([&] { return Libre(6); }));
    EXPECT_EQ(rooms.HabitacionLibre, (std::vector<int>{2, 6}));
}

TEST_F(Laundry, ARoomReportedDirtyAgainBeforeItIsCleanIsQueuedAndFreedOnce) {
    lav.Ensuciar(2);
    lav.Ensuciar(3);
    lav.Ensuciar(3);  // waiting
    // A repeated report has to be compared with the rooms robots are already assigned to as well
    // as with the queue; room 2 has left the queue by now.
    lav.Ensuciar(2);  // its robot is on the way
    EXPECT_EQ(lav.HabitacionesSucias, std::vector<int>{3});
    ASSERT_TRUE(Hasta([&] { return Robot(0).Etapa == RobotLav::kLimpiando; }));
    lav.Ensuciar(2);  // being cleaned
    EXPECT_EQ(lav.HabitacionesSucias, std::vector<int>{3});
    ASSERT_TRUE(Hasta([&] { return Libre(3) && lav.EmpleadosLibres.size() == 1; }, 600));
    // Queued twice, a room would appear here twice, as in {2, 3, 3}, and the count below would be
    // above 2.
    EXPECT_EQ(rooms.HabitacionLibre, (std::vector<int>{2, 3}));
    EXPECT_EQ(lav.Atendidos, 2);
}

TEST_F(Laundry, AWorkerHiredWhileARoomIsDirtyIsSentAtOnce) {
    servicios::Ensuciar(1);
    servicios::Ensuciar(3);  // waits: the only robot is busy
    Inventario& inv = *Inventario::Inst;
    // One gold short must be refused with the level unchanged; the exact price is then enough and
    // leaves 0.
    inv.Dinero = Precio(0) - 1;
    p.hp.audio.TakeSoundIds();
    lav.MejorarReparacion();
    EXPECT_EQ(p.hp.audio.TakeSoundIds(), std::vector<int>{sound::kRefused});
    EXPECT_EQ(lav.NivelAreas[Lavanderia::kTrabajadores], 0);

    inv.Dinero = Precio(0);
    lav.MejorarReparacion();
    EXPECT_EQ(inv.Dinero, 0);
    EXPECT_EQ(lav.NivelAreas[Lavanderia::kTrabajadores], 1);
    EXPECT_EQ(p.hp.store->GetInt(keys::AreaLevel("Lavanderia", Lavanderia::kTrabajadores)), 1);
    EXPECT_TRUE(Robot(1).gameObject().activeSelf());
    EXPECT_TRUE(lav.Alfombras[1]->activeSelf());
    // Hiring hands the waiting room over within the same call, with no step between; otherwise it
    // could wait until another robot came free.
    EXPECT_EQ(Robot(1).Habitacion, 3);
    EXPECT_TRUE(lav.EmpleadosLibres.empty());
    EXPECT_TRUE(lav.HabitacionesSucias.empty());
    EXPECT_FALSE(Robot(2).gameObject().activeSelf());
    ASSERT_TRUE(Hasta([&] { return Libre(1) && Libre(3); }));
}

TEST_F(Laundry, TheAddWorkerButtonShowsTheNextWorkersPriceUntilThereAreThree) {
    MenuArea& menu = *MenuArea::Inst;
    // W counts the workers added to the first one, so W = 2 means three workers. There is no next
    // price to show then, which is why Precio is read only below 2.
    for (int W : {0, 1, 2}) {
        SCOPED_TRACE(W);
        lav.NivelAreas[Lavanderia::kTrabajadores] = W;
        lav.ActualizarMenu();
        EXPECT_EQ(menu.BotonRestaurar->activeSelf(), W < 2);
        if (W < 2) {
            EXPECT_EQ(menu.RepararTexto->text, PlainNumber(Precio(W)));
            EXPECT_EQ(menu.RepIma->sprite, menu.AnadirCarro);
        }
        EXPECT_FALSE(menu.Botones[Lavanderia::kTrabajadores].Objeto->activeSelf());  // never a row
    }
}

TEST_F(Laundry, NewWashingMachinesReplaceTheMachineOfEveryPresentWorkerBusyOrIdle) {
    Inventario::Inst->Dinero = Precio(0);
    lav.MejorarReparacion();
    servicios::Ensuciar(5);  // worker 0 goes; worker 1 stays idle
    auto maquina = [&](int w) -> GameObject* {
        const auto& c = lav.PosLavadora[static_cast<size_t>(w)]->children()[0]->children();
        // Gives null unless the mount holds exactly one machine, so an old copy left beside the
        // new one fails just like a missing machine.
        return c.size() == 1 ? c[0] : nullptr;
    };
    // Held as Ref and not as plain pointers, because the check near the end asks whether the old
    // machines still exist after they have been replaced.
    Ref<GameObject> antes0 = maquina(0), antes1 = maquina(1);
    ASSERT_TRUE(antes0 && antes1);
    EXPECT_EQ(maquina(2), nullptr);  // no third worker, no third machine

    Mejora& m = lav.areas[Lavanderia::kMaquinas].mejoras[0];
    // Puts the area at the end of its payment phases, so that the next MejorarArea is the final
    // payment, the one that raises the level.
    lav.Lvl[Lavanderia::kMaquinas] = static_cast<int>(m.OroFases.size());
    Inventario& inv = *Inventario::Inst;
    inv.Dinero = m.Oro;
    for (int& n : inv.Minerales) n = 1000000;  // the final payment may also take minerals and plants
    for (int& n : inv.Plantas) n = 1000000;
    lav.MejorarArea(Lavanderia::kMaquinas);
    p.Paso();
    EXPECT_EQ(lav.NivelAreas[Lavanderia::kMaquinas], 1);
    EXPECT_EQ(lav.Tiempos[0], lav.TiemposInd[0].Precio[1]);
    for (int w : {0, 1}) {
        SCOPED_TRACE(w);
        ASSERT_NE(maquina(w), nullptr);
        EXPECT_NE(maquina(w), w == 0 ? antes0.get() : antes1.get());
    }
    EXPECT_FALSE(antes0 || antes1);  // the old copies are gone
    EXPECT_EQ(maquina(2), nullptr);
}

TEST_F(Laundry, RoomsCleanedStopCountingAtForty) {
    struct Case {
        int antes, despues;
    };
    // The three cases stand around the limit: 0 counts normally, 39 takes the last step to 40, and
    // 40 stays where it is.
    for (const Case c : {Case{0, 1}, Case{39, 40}, Case{40, 40}}) {
        SCOPED_TRACE(c.antes);
        lav.Atendidos = c.antes;
        // The store starts from the same number as the field, so the check after the call shows
        // that both move, or stop, together.
        p.hp.store->SetInt(keys::kAtendidosLav, c.antes);
        lav.ContarAtendido();
        EXPECT_EQ(lav.Atendidos, c.despues);
        EXPECT_EQ(p.hp.store->GetInt(keys::kAtendidosLav), c.despues);
    }
}

}  // namespace
}  // namespace nebula
