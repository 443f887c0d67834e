// Inventario in a game scene: loading the stock, placing the rooms' furniture, the gold counter and
// its cap marker, gem conversion, the wallet's spending and gains by source, requirements, the
// development input and the furniture pools.
#include <gtest/gtest.h>

#include "areas/GestorHabitaciones.h"
#include "areas/Habitacion.h"
#include "areas/Oficina.h"
#include "areas/Recibidor.h"
#include "areas/Restaurante.h"
#include "guests/GestorNave.h"
#include "inventory/GoldFormat.h"
#include "inventory/Keys.h"
#include "inventory/Inventario.h"
#include "inventory/MenuInventario.h"
#include "inventory_fixture.h"

namespace nebula {
namespace {

using testing::InventoryScene;
using testing::RealData;

// Returns the live entry of furniture type t and class c, not a copy. It needs a built scene,
// because it goes through Inventario::Inst, and there is no range check on either index.
ClaseMueble& Clase(int t, int c) {
    return Inventario::Inst->ListaTiposMueble[static_cast<size_t>(t)]
        .ListaClaseMueble[static_cast<size_t>(c)];
}

// The scene object comes first because its constructor binds the store the SavedGame calls write
// to. The amounts must be saved before Build, since the inventory reads them as it is created.
TEST(InventarioLoad, ReadsEveryAmountFromTheStoreWhenCreated) {
    InventoryScene s;
    SavedGame::SetFloat(keys::kDinero, 700);
    SavedGame::SetInt(keys::kGemas, 4);
    SavedGame::SetInt(keys::kMadera, 50);
    SavedGame::SetInt(keys::Mineral(9), 7);
    SavedGame::SetInt(keys::Planta(3), 2);
    SavedGame::SetInt(keys::Semilla(8), 5);
    SavedGame::SetInt(keys::kIdioma, 4);
    s.Build();  // creation only: the first frame has not run
    const Inventario& inv = *Inventario::Inst;
    EXPECT_EQ(inv.Dinero, 700);
    EXPECT_EQ(inv.Gemas, 4);
    EXPECT_EQ(inv.Madera, 50);
    EXPECT_EQ(inv.Idioma, 4);
    // No key is written for this one, so the 120 does not come from the amounts saved above.
    EXPECT_EQ(inv.GemasSegundos, 120);
    ASSERT_EQ(inv.Minerales.size(), 10u);
    EXPECT_EQ(inv.Minerales[9], 7);
    ASSERT_EQ(inv.Plantas.size(), 10u);
    EXPECT_EQ(inv.Plantas[3], 2);
    EXPECT_EQ(inv.ListaTiposPlantas[8].CantidadInventarioSemillas, 5);
}

// The fallback to index 0 happens in memory alone: the 9 stays in the store, so loading must not
// write the corrected value back.
TEST(InventarioLoad, ALanguageIndexOutsideTheSixIsReadAsSpanishAndLeftAsSaved) {
    InventoryScene s;
    SavedGame::SetInt(keys::kIdioma, 9);
    s.Launch();
    EXPECT_EQ(Inventario::Inst->Idioma, 0);
    EXPECT_EQ(SavedGame::GetInt(keys::kIdioma), 9);
}

// The repair drops the sign, so -3 becomes 3 rather than 0, and the menu text and the pool are
// made from the repaired count. The second entry shows that a valid count passes through
// unchanged.
TEST(InventarioStart, RepairsANegativeFurnitureCountAndSavesItBack) {
    InventoryScene s;
    SavedGame::SetInt(keys::Mueble(3, 2), -3);
    SavedGame::SetInt(keys::Mueble(5, 6), 2);
    s.Launch();
    EXPECT_EQ(Clase(3, 2).CantidadInventario, 3);
    EXPECT_EQ(SavedGame::GetInt(keys::Mueble(3, 2)), 3);
    EXPECT_EQ(Clase(5, 6).CantidadInventario, 2);
    EXPECT_EQ(MenuInventario::Inst->TextosMuebles[3].Texto[2]->text, "3");
    // Each class has its pool under PadresMuebles, holding its stock.
    GameObject* pool = Inventario::GetParent(Clase(3, 2).ObjetoMueble->id);
    // Pools are looked up by the prefab's identity, not by its name.
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name, "Mueble3.2 Pool");
    EXPECT_EQ(pool->parent(), Inventario::Inst->PadresMuebles);
    EXPECT_EQ(pool->children().size(), 3u);
}

// RealData is shared by every test in the process, so the factor has to be applied to the scene's
// own entries and leave the data as loaded. The second frame would show a factor of 36 if the step
// ran again.
TEST(InventarioStart, MultipliesEachGoldContributionBySixOnce) {
    InventoryScene s;
    s.Launch();
    EXPECT_EQ(Clase(0, 0).AportacionOro, RealData().furniture[0].classes[0].AportacionOro * 6);
    s.engine.Step(1.0 / 60);
    EXPECT_EQ(Clase(0, 0).AportacionOro, RealData().furniture[0].classes[0].AportacionOro * 6);
}

// Level 2 fills slots 0 and 1. Slot 0 has a saved class, while slot 1 has none and takes class 0.
// The stock falls from 1 to 0 and from 2 to 1, but the saved counts must stay: placing is repeated
// on each launch, so a reduced save would lose the same pieces again.
TEST(InventarioStart, ARoomOfLevelTwoTakesABedAndALampOutOfStockButNotOutOfTheSave) {
    InventoryScene s;
    SavedGame::SetInt(keys::Habitacion(2), 2);
    SavedGame::SetInt(keys::HabitacionSlot(2, 0), 3);  // a class-3 bed
    SavedGame::SetInt(keys::Mueble(0, 3), 1);
    SavedGame::SetInt(keys::Mueble(1, 0), 2);
    s.Launch();
    EXPECT_EQ(Clase(0, 3).CantidadInventario, 0);
    EXPECT_EQ(Clase(1, 0).CantidadInventario, 1);
    EXPECT_EQ(SavedGame::GetInt(keys::Mueble(0, 3)), 1);
    EXPECT_EQ(SavedGame::GetInt(keys::Mueble(1, 0)), 2);
    EXPECT_EQ(MenuInventario::Inst->TextosMuebles[0].Texto[3]->text, "0");

    Habitacion* room = GestorHabitaciones::Inst->ListaHabitaciones[2];
    EXPECT_EQ(room->ListaMuebles[0], 3);
    EXPECT_EQ(room->ListaMuebles[1], 0);
    ASSERT_EQ(room->Muebles.size(), 2u);
    for (int slot = 0; slot < 2; ++slot) {
        GameObject* piece = room->Muebles[static_cast<size_t>(slot)];
        EXPECT_TRUE(piece->activeSelf());
        // Each piece must stand at its slot's marker, not where its pool keeps it.
        const Vec3 at = room->PosicionesMuebles[static_cast<size_t>(slot)]->position();
        EXPECT_NEAR(Vec3::Distance(piece->position(), at), 0, 1e-4);
    }
    EXPECT_EQ(room->Muebles[0]->name, "Mueble0.3");
    // Gold per stay from both pieces; bed time from the bed's class.
    const auto& f = RealData().furniture;
    // The data holds the contributions before the start's factor of 6, so the expected sum applies
    // it here.
    EXPECT_FLOAT_EQ(room->OroHabitacion, (f[0].classes[3].AportacionOro + f[1].classes[0].AportacionOro) * 6);
    // Bed time is the type's base time scaled by the placed class's factor, with the fraction cut
    // off.
    EXPECT_EQ(room->TiempoCama, std::trunc(f[0].Tiempo * f[0].classes[3].ReduccionTiempo));
    EXPECT_FALSE(room->MismoTipo);
}

// The set bonus needs all seven slots filled with the same class, so the save gives class 5 to
// each slot and one piece of each type to the stock.
TEST(InventarioStart, AFullRoomOfOneClassEarnsTheMatchingSetBonus) {
    InventoryScene s;
    SavedGame::SetInt(keys::Habitacion(0), 7);
    for (int slot = 0; slot < 7; ++slot) {
        SavedGame::SetInt(keys::HabitacionSlot(0, slot), 5);
        SavedGame::SetInt(keys::Mueble(slot, 5), 1);
    }
    s.Launch();
    float sum = 0;
    for (auto& t : RealData().furniture) sum += t.classes[5].AportacionOro * 6;
    Habitacion* room = GestorHabitaciones::Inst->ListaHabitaciones[0];
    EXPECT_TRUE(room->MismoTipo);
    // The quarter extra is applied to the whole sum and the fraction cut afterwards: a sum of 10.5
    // would give 13.125 and earn 13.
    EXPECT_EQ(room->OroHabitacion, std::trunc(sum * 1.25f));
    EXPECT_EQ(room->TiempoSofa, std::trunc(RealData().furniture[4].Tiempo *
                                           RealData().furniture[4].classes[5].ReduccionTiempo));
}

// The basic piece, never the best: a wrong save must not hand out a class the player never owned,
// and the stock of a class the save does not count stays at 0 rather than going to −1.
TEST(InventarioStart, ASavedClassThatDoesNotExistPlacesTheBasicClassAndKeepsTheSave) {
    // Both ends are tried, 42 above the range and -3 below it. No class 0 piece is saved for
    // either type, so placing one takes from an empty stock, which must not drop below 0.
    InventoryScene s;
    SavedGame::SetInt(keys::Habitacion(1), 2);
    SavedGame::SetInt(keys::HabitacionSlot(1, 0), 42);
    SavedGame::SetInt(keys::HabitacionSlot(1, 1), -3);
    s.Launch();
    Habitacion* room = GestorHabitaciones::Inst->ListaHabitaciones[1];
    EXPECT_EQ(room->ListaMuebles[0], 0);
    EXPECT_EQ(room->ListaMuebles[1], 0);
    for (const TiposMueble& t : Inventario::Inst->ListaTiposMueble)
        for (const ClaseMueble& c : t.ListaClaseMueble) EXPECT_GE(c.CantidadInventario, 0);
    ASSERT_EQ(room->Muebles.size(), 2u);
    EXPECT_EQ(room->Muebles[0]->name, "Mueble0.0");
    EXPECT_EQ(room->Muebles[1]->name, "Mueble1.0");
    EXPECT_EQ(SavedGame::GetInt(keys::HabitacionSlot(1, 0)), 42);
    EXPECT_EQ(SavedGame::GetInt(keys::HabitacionSlot(1, 1)), -3);
}

// Level 30 is held to 7 in the room, one piece for each slot, while the store keeps the 30 it had.
TEST(InventarioStart, ASavedRoomLevelBeyondItsSlotsFurnishesOnlyTheSlotsThatExist) {
    InventoryScene s;
    SavedGame::SetInt(keys::Habitacion(4), 30);
    s.Launch();
    Habitacion* room = GestorHabitaciones::Inst->ListaHabitaciones[4];
    EXPECT_EQ(room->NivelHabitacion, 7);
    EXPECT_EQ(room->Muebles.size(), 7u);
    EXPECT_EQ(SavedGame::GetInt(keys::Habitacion(4)), 30);
}

TEST(GoldCounter, ShowsMaxAndTheOfficeMarkerOnlyAtExactlyTheCap) {
    InventoryScene s;
    s.Launch();
    Inventario& inv = *Inventario::Inst;
    const float cap = Oficina::Inst->MaxMoney;
    inv.Dinero = cap;
    // Writing Dinero directly does not refresh the display, so the test calls CheckOro after each
    // change.
    inv.CheckOro();
    EXPECT_TRUE(inv.MAX->activeSelf());
    EXPECT_TRUE(Oficina::Inst->Alerta->activeSelf());
    EXPECT_EQ(inv.TextoOro->text, FormatGold(cap));
    inv.Dinero = cap - 1;
    inv.CheckOro();
    EXPECT_FALSE(inv.MAX->activeSelf());
    EXPECT_FALSE(Oficina::Inst->Alerta->activeSelf());
}

TEST(GemConversion, WithNoGemsChangesNothingAndPlaysTheRefusal) {
    InventoryScene s;
    SavedGame::SetFloat(keys::kDinero, 50);
    s.Launch();
    // Drops the sounds made during launch, so that the later comparison sees the conversion's
    // sound alone.
    s.Sounds();
    Inventario::Inst->ConversionGemas();
    EXPECT_EQ(Inventario::Inst->Dinero, 50);
    EXPECT_EQ(Inventario::Inst->Gemas, 0);
    // A refusal must not write to the store at all, not even a count of 0.
    EXPECT_FALSE(s.hp.store->HasKey(keys::kGemas));
    EXPECT_EQ(s.Sounds(), std::vector<int>{6});
}

// The gem is spent whole even though there is room for a single piece of gold. The surplus is
// lost, and the gold never passes the cap.
TEST(GemConversion, OneBelowTheCapFillsToTheCapAndSpendsTheGem) {
    InventoryScene s;
    SavedGame::SetInt(keys::kGemas, 3);
    s.Launch();
    const float cap = Oficina::Inst->MaxMoney;
    Inventario& inv = *Inventario::Inst;
    inv.Dinero = cap - 1;
    s.Sounds();
    inv.ConversionGemas();
    EXPECT_EQ(inv.Dinero, cap);
    EXPECT_EQ(SavedGame::GetFloat(keys::kDinero), cap);
    EXPECT_EQ(inv.Gemas, 2);
    EXPECT_EQ(SavedGame::GetInt(keys::kGemas), 2);
    EXPECT_EQ(inv.TextoGemas->text, "2");
    EXPECT_TRUE(inv.MAX->activeSelf());
    EXPECT_EQ(s.Sounds(), std::vector<int>{1});
}

// Requirements 1 to 7 read the kitchen level, the star ones starting at 8 read the rating, and 12
// and 13 read reception areas 1 and 2. Indexes 0, 14 and -1 carry no requirement and pass. The
// levels are changed in place between calls, so Requisito has to read current values and not keep
// an earlier answer.
TEST(Requirements, FollowTheRestaurantKitchenTheRatingAndTheReception) {
    InventoryScene s;
    s.Launch();
    const Inventario& inv = *Inventario::Inst;
    EXPECT_TRUE(inv.Requisito(0));
    EXPECT_TRUE(inv.Requisito(14));
    EXPECT_TRUE(inv.Requisito(-1));

    // A reference to the live level, so each assignment below changes what Requisito sees. The
    // level must exceed the index by at least 2: requirement 1 opens at 3 and requirement 7 at 9.
    auto& kitchen = Restaurante::Inst->NivelAreas[2];
    kitchen = 2;
    EXPECT_FALSE(inv.Requisito(1));  // needs a level above 2
    kitchen = 3;
    EXPECT_TRUE(inv.Requisito(1));
    EXPECT_FALSE(inv.Requisito(2));
    kitchen = 8;
    EXPECT_FALSE(inv.Requisito(7));
    kitchen = 9;
    EXPECT_TRUE(inv.Requisito(7));

    // The star threshold is inclusive: 1.99 fails requirement 8 and exactly 2 passes, while 5 is
    // enough for requirement 11.
    GestorNave::Inst->Estrellas = 1.99f;
    EXPECT_FALSE(inv.Requisito(8));
    GestorNave::Inst->Estrellas = 2;
    EXPECT_TRUE(inv.Requisito(8));
    EXPECT_FALSE(inv.Requisito(9));
    GestorNave::Inst->Estrellas = 5;
    EXPECT_TRUE(inv.Requisito(11));

    EXPECT_FALSE(inv.Requisito(12));
    EXPECT_FALSE(inv.Requisito(13));
    Recibidor::Inst->NivelAreas[1] = 1;
    EXPECT_TRUE(inv.Requisito(12));
    EXPECT_FALSE(inv.Requisito(13));
    Recibidor::Inst->NivelAreas[2] = 1;
    EXPECT_TRUE(inv.Requisito(13));
}

// Kitchen level 5 is the boundary between two requirements: 3 needs at least 5 and passes, 4 needs
// at least 6 and fails. The levels are saved before Launch because the areas load them with the
// scene.
TEST(Requirements, ReadTheAreaLevelsSavedBeforeTheSceneStarts) {
    InventoryScene s;
    SavedGame::SetInt(keys::AreaLevel("Restaurante", 2), 5);
    SavedGame::SetInt(keys::AreaLevel("Recibidor", 2), 1);
    s.Launch();
    EXPECT_TRUE(Inventario::Inst->Requisito(3));
    EXPECT_FALSE(Inventario::Inst->Requisito(4));
    EXPECT_TRUE(Inventario::Inst->Requisito(13));
}

TEST(DevelopmentInput, SetsTheGoldInMemoryToAWholeNumberWithoutSaving) {
    InventoryScene s;
    SavedGame::SetFloat(keys::kDinero, 700);
    s.Launch();
    Inventario& inv = *Inventario::Inst;
    // Setting the text is enough to run the input's handler; no separate confirmation is needed.
    inv.inpu->SetText("1234");
    EXPECT_EQ(inv.Dinero, 1234);
    EXPECT_EQ(inv.TextoOro->text, "1234");
    EXPECT_EQ(SavedGame::GetFloat(keys::kDinero), 700);
    // Text that is not a whole number gives 0, and so does one too large for a 32-bit integer, the
    // last entry. Gold is set to 5 before each try, so the 0 cannot be left over from the previous
    // one.
    for (const char* notWhole : {"12.5", "abc", "", "99999999999"}) {
        inv.Dinero = 5;
        inv.inpu->SetText(notWhole);
        EXPECT_EQ(inv.Dinero, 0) << '"' << notWhole << '"';
    }
}

// The saved stock of 2 sets the pool's size, so the third request finds it empty and must create a
// piece instead of failing or sharing one in use.
TEST(FurniturePools, HandOutInFirstInFirstOutOrderAndGrowWhenEmpty) {
    InventoryScene s;
    SavedGame::SetInt(keys::Mueble(6, 1), 2);
    s.Launch();
    const Prefab& rug = *Clase(6, 1).ObjetoMueble;
    GameObject* a = Inventario::GetObject(rug);
    GameObject* b = Inventario::GetObject(rug);
    EXPECT_TRUE(a->activeSelf());
    GameObject* c = Inventario::GetObject(rug);  // the pool was empty: a new piece
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_TRUE(c->activeSelf());
    // The pieces go back in the opposite order to the one they came out in. A queue then gives b
    // before a, whereas a stack would give a first.
    Inventario::RecicleObject(rug, b);
    Inventario::RecicleObject(rug, a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Inventario::GetObject(rug), b);
    EXPECT_EQ(Inventario::GetObject(rug), a);
}

// The first scene is destroyed at the end of its block, before the second is built. Pools kept
// from it under the same prefab identities would hand out destroyed objects, so the piece has to
// sit under the second scene's own pool parent. The block also matters for the store: the
// fixture's destructor unbinds it, which would cut off a second scene already alive.
TEST(FurniturePools, AGameSceneBuiltAgainInTheSameProcessGetsFreshPools) {
    {
        InventoryScene first;
        SavedGame::SetInt(keys::Mueble(2, 2), 1);
        first.Launch();
    }
    InventoryScene second;  // its prefabs have the same identities as the first one's
    SavedGame::SetInt(keys::Mueble(2, 2), 1);
    second.Launch();
    GameObject* piece = Inventario::GetObject(*Clase(2, 2).ObjetoMueble);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->parent()->parent(), Inventario::Inst->PadresMuebles);
}

// A spend is all or nothing: 50.5 from 50 is refused without taking what is there. Spending the
// exact balance is allowed, leaves 0, and updates both the save and the counter text.
TEST(Wallet, ASpendThatTheGoldOrGemsDoNotHoldChangesNothing) {
    InventoryScene s;
    SavedGame::SetFloat(keys::kDinero, 50);
    SavedGame::SetInt(keys::kGemas, 4);
    s.Launch();
    Inventario& inv = *Inventario::Inst;
    EXPECT_FALSE(inv.Gastar(50.5f));
    EXPECT_FALSE(inv.GastarGemas(5));
    EXPECT_EQ(inv.Dinero, 50);
    EXPECT_EQ(inv.Gemas, 4);
    EXPECT_TRUE(inv.Gastar(50));
    EXPECT_TRUE(inv.GastarGemas(4));
    EXPECT_EQ(SavedGame::GetFloat(keys::kDinero), 0);
    EXPECT_EQ(SavedGame::GetInt(keys::kGemas), 0);
    EXPECT_EQ(inv.TextoOro->text, FormatGold(0));
    EXPECT_EQ(inv.TextoGemas->text, "0");
}

TEST(Wallet, EachGainIsCountedUnderItsSourceAsFarAsTheCapLetsItIn) {
    InventoryScene s;
    s.Launch();
    Inventario& inv = *Inventario::Inst;
    const float cap = Oficina::Inst->MaxMoney;
    inv.SumarDinero(30, Fuente::PagoHabitacion);
    inv.SumarDinero(12.5f, Fuente::PagoHabitacion);
    inv.SumarDinero(100, Fuente::Ausencia);
    // Ten below the cap, so 10 of the next 25 gold fit and only those 10 are counted as gained.
    inv.PonerDinero(cap - 10);  // a new game's gold is no gain
    inv.SumarDinero(25, Fuente::RegaloAnuncio);
    inv.SumarGemas(3, Fuente::Logro);
    inv.SumarGemas(2, Fuente::RegaloDiario);
    // Five are offered against a limit of 4, so both the stock and the count under Viaje end at 4.
    inv.SumarMineral(3, 5, 4, Fuente::Viaje);  // the warehouse holds 4
    EXPECT_EQ(inv.Dinero, cap);
    EXPECT_EQ(SavedGame::GetFloat(keys::kDinero), cap);
    EXPECT_EQ(inv.Gemas, 5);
    EXPECT_EQ(inv.Minerales[3], 4);
    // The two room payments add up under one source, 30 + 12.5 = 42.5. CambioGemas is listed
    // although no gems were converted, to show that an unused source reads 0.
    const struct {
        Fuente f;
        double oro, gemas, minerales;
    } cases[] = {
        {Fuente::PagoHabitacion, 42.5, 0, 0}, {Fuente::Ausencia, 100, 0, 0},    {Fuente::RegaloAnuncio, 10, 0, 0},
        {Fuente::Logro, 0, 3, 0},        {Fuente::RegaloDiario, 0, 2, 0}, {Fuente::Viaje, 0, 0, 4},
        {Fuente::CambioGemas, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Every source is checked against all three resources, so a gain booked under the wrong
        // resource fails too.
        SCOPED_TRACE(NombreFuente(c.f));
        EXPECT_DOUBLE_EQ(inv.Ganado(Recurso::Oro, c.f), c.oro);
        EXPECT_DOUBLE_EQ(inv.Ganado(Recurso::Gemas, c.f), c.gemas);
        EXPECT_DOUBLE_EQ(inv.Ganado(Recurso::Minerales, c.f), c.minerales);
    }
}

}  // namespace
}  // namespace nebula
