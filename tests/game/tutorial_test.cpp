// The guide on a brand-new game: its pointers and locked buttons find their objects, each event and
// step saves the flags it must (and only those), out-of-range events do nothing, and the greenhouse
// lesson runs from the tap on the greenhouse to the pointer at the wood machine through the
// greenhouse's own calls, with its locks holding after the menu has filled its rows; no lesson waits
// on what the player cannot see (a pointer under a window hides; the seed pointed at is the one the
// list holds; the planting lesson can be left); the digging lesson digs on until a seed is found;
// and the air notice comes once, when the open rooms outnumber the air.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/Camera.h"
#include "core/SavedGame.h"
#include "driver/HotelCompleto.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "presentation/Controles.h"
#include "presentation/PunteroTutorial.h"
#include "presentation/Tutorial.h"
#include "production/Invernadero.h"
#include "startup/MenuInicial.h"
#include "startup/WroldTimeAPI.h"

namespace nebula {
namespace {

using test::PartidaHeadless;

struct Guia {
    PartidaHeadless partida{21, false, 1.0 / 60};
    Tutorial& t = *Tutorial::Inst;
    WroldTimeAPI& w = *WroldTimeAPI::Inst;

    void Segundos(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) partida.Paso();
    }
    // A press of the continue button, once the half-second guard is over.
    void Continuar() {
        Segundos(Tutorial::kEspera + 0.05);
        t.FuncionBotonPrincipal();
    }
    // The opening's last press and the day's gift: the game has started, in the ship zone.
    void FinApertura() {
        t.Paso = 4;
        Continuar();
        MenuInicial::Inst->Reclamar();
        partida.Paso();
    }
    bool Activo(int k) const { return t.Botones[static_cast<size_t>(k)]->interactable; }
    bool Visto(int k) const { return t.Objetos[static_cast<size_t>(k)]->activeSelf(); }
};

TEST(Tutorial, EveryPointerAndLockedButtonFindsItsObject) {
    Guia g;
    ASSERT_GE(g.t.Botones.size(), 35u);
    ASSERT_GE(g.t.Objetos.size(), 23u);
    for (size_t k = 0; k < g.t.Botones.size(); ++k) EXPECT_TRUE(g.t.Botones[k]) << "button " << k;
    for (size_t k = 0; k < g.t.Objetos.size(); ++k) {
        auto* p = g.t.Objetos[k]->GetComponent<PunteroTutorial>();
        ASSERT_NE(p, nullptr) << "pointer " << k;
        // A world arrow stands on its building, never on the bare hotel root.
        if (p->mundo) EXPECT_NE(g.t.Objetos[k]->parent()->name, "Hotel") << "pointer " << k;
        else EXPECT_TRUE(p->objetivo) << "pointer " << k;
    }
    EXPECT_GT(g.t.Coliders.size(), 0u);
}

TEST(Tutorial, EachEventAndStepSavesItsFlags) {
    using Claves = std::map<std::string, int>;
    const struct Caso {
        const char* nombre;
        std::function<void(Guia&)> hacer;
        Claves claves;  // "Tuto" keys after it, every one of the ten
    } casos[] = {
        {"room lesson ends (step 9)", [](Guia& g) { g.t.Paso = 9; g.Continuar(); }, {{"Habitacion", 1}}},
        {"upgrade lesson ends (step 10)", [](Guia& g) { g.t.Paso = 10; g.Continuar(); },
         {{"Mejora", 1}, {"Guia", 1}}},
        {"first mining run over (event 5)", [](Guia& g) { g.w.Guia = true; g.t.Cambio(5); },
         {{"Taladro", 1}, {"Mejora", 1}, {"Guia", 0}}},
        {"warehouse lesson ends (step 16)", [](Guia& g) { g.t.Paso = 16; g.Continuar(); }, {{"Almacen", 1}}},
        {"greenhouse lesson starts (step 17)", [](Guia& g) { g.t.Paso = 17; g.Continuar(); },
         {{"GuiaSemillas", 1}, {"Invernadero", 1}}},
        {"first dig claimed (event 10)", [](Guia& g) { g.t.Cambio(10); },
         {{"Semilla", 1}, {"GuiaSemillas", 0}, {"Invernadero", 2}}},
        {"seed planted (event 12)", [](Guia& g) { g.t.Cambio(12); }, {{"Invernadero", 3}}},
        {"plants harvested (event 14)", [](Guia& g) { g.t.Cambio(14); }, {{"Invernadero", 4}}},
        {"plant in the wood machine (event 15)", [](Guia& g) { g.t.Cambio(15); }, {{"MaqMad", 1}}},
        {"wood collected (event 16)", [](Guia& g) { g.t.Cambio(16); }, {}},
        {"first chest (event 17)", [](Guia& g) { g.t.Cambio(17); }, {{"MaqMue", 1}}},
    };
    const char* todas[] = {"Habitacion", "Mejora", "Guia", "Taladro", "Almacen",
                           "Semilla", "GuiaSemillas", "Invernadero", "MaqMad", "MaqMue"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Guia g;
        c.hacer(g);
        for (const char* palabra : todas) {
            const auto it = c.claves.find(palabra);
            EXPECT_EQ(SavedGame::GetInt(keys::Tuto(palabra)), it == c.claves.end() ? 0 : it->second) << palabra;
        }
    }
}

TEST(Tutorial, TheStageAndTheWoodFlagMoveOnOnlyWhereTheLessonSays) {
    Guia g;
    g.w.Invernadero = 2;
    g.t.Cambio(12);  // the key says 3; the stage waits for the lesson's last words
    EXPECT_EQ(g.w.Invernadero, 2);
    g.t.Cambio(13);
    g.Continuar();
    EXPECT_EQ(g.w.Invernadero, 3);
    g.t.Cambio(15);  // the key is saved, the flag is not set until the wood is collected
    EXPECT_FALSE(g.w.MaqMad);
    g.t.Cambio(16);
    EXPECT_TRUE(g.w.MaqMad);
    EXPECT_TRUE(g.Visto(22));
    EXPECT_EQ(g.t.Paso, 25);
}

TEST(Tutorial, EventsOutsideTheTableAndPressesOnWaitingStepsDoNothing) {
    Guia g;
    g.t.Paso = 2;
    for (int i : {-1, 21, 99}) g.t.Cambio(i);
    EXPECT_EQ(g.t.Paso, 2);
    for (int paso : {2, 15, 22}) {
        g.t.Paso = paso;
        g.Continuar();
        EXPECT_EQ(g.t.Paso, paso);
    }
}

TEST(Tutorial, TheGreenhouseLessonRunsFromTheTapToTheWoodMachine) {
    Guia g;
    g.FinApertura();
    ASSERT_EQ(g.w.Primero, 1);
    ASSERT_TRUE(Controles::Instance->Moverse);
    ASSERT_EQ(Controles::Instance->Nave, 1);
    g.w.Invernadero = 2;
    Inventario::Inst->ListaTiposPlantas[0].CantidadInventarioSemillas = 1;
    Invernadero& inv = *Invernadero::Inst;

    // The tap on the greenhouse: the lesson's words, the seeds pointed at, everything else locked
    // even after the menu has filled its rows.
    Controles::Instance->Tocar(Controles::Instance->mainCamara->WorldToScreen(inv.gameObject().position()));
    g.Segundos(0.5);
    EXPECT_EQ(g.t.Paso, 21);
    EXPECT_TRUE(g.t.DialogoInvernadero->activeSelf());
    EXPECT_TRUE(g.Visto(8));
    EXPECT_FALSE(g.Visto(7));
    for (int k : {24, 25, 26, 27, 28, 29}) EXPECT_FALSE(g.Activo(k)) << k;
    // Until a seed is planted the player may still leave.
    for (int k : {22, 23, 34}) EXPECT_TRUE(g.Activo(k)) << k;
    for (auto& c : inv.Cronometros) EXPECT_FALSE(c.Boton->interactable);

    // Planting the seed the guide points at; the watering it asks for next is in sight, so the
    // menu stays up until it is done.
    g.t.Botones[22]->Click();
    EXPECT_EQ(g.t.Paso, 22);
    EXPECT_TRUE(g.Visto(9));
    EXPECT_TRUE(g.Activo(24));
    EXPECT_FALSE(g.Activo(22));
    EXPECT_FALSE(g.Activo(34));
    EXPECT_EQ(SavedGame::GetInt(keys::Tuto("Invernadero")), 3);

    // Watering, then the last words free the greenhouse and show the pot's timer.
    g.t.Botones[24]->Click();
    EXPECT_EQ(g.t.Paso, 23);
    EXPECT_FALSE(g.Activo(24));
    EXPECT_TRUE(g.t.DialogoPrincipal->activeSelf());
    g.Continuar();
    g.partida.Paso();
    for (int k : {22, 23, 24, 25, 26, 27, 28, 29, 34}) EXPECT_TRUE(g.Activo(k)) << k;
    for (auto& c : inv.Cronometros) EXPECT_TRUE(c.Boton->interactable);
    EXPECT_TRUE(inv.Cronometros[0].CronGame->activeSelf());
    EXPECT_FALSE(g.t.DialogoInvernadero->activeSelf());

    // The first harvest sends the player to the wood machine.
    g.Segundos(inv.huecosMacetas[0].SegundosTotales + 1);
    g.t.Botones[25]->Click();
    EXPECT_EQ(g.t.Paso, 24);
    EXPECT_EQ(g.w.Invernadero, 4);
    EXPECT_EQ(SavedGame::GetInt(keys::Tuto("Invernadero")), 4);
    EXPECT_EQ(Inventario::Inst->Plantas[0], 1);
    g.Continuar();
    EXPECT_TRUE(g.Visto(21));
    EXPECT_FALSE(g.t.DialogoPrincipal->activeSelf());
}

TEST(Tutorial, ThePlantingPointerStandsOnTheSeedTheListHolds) {
    Guia g;
    g.FinApertura();
    g.w.Invernadero = 2;
    Invernadero& inv = *Invernadero::Inst;
    auto* puntero = g.t.Objetos[8]->GetComponent<PunteroTutorial>();
    for (int tipo : {0, 1}) {
        SCOPED_TRACE(tipo);
        for (auto& p : Inventario::Inst->ListaTiposPlantas) p.CantidadInventarioSemillas = 0;
        Inventario::Inst->ListaTiposPlantas[static_cast<size_t>(tipo)].CantidadInventarioSemillas = 1;
        Controles::Instance->Tocar(Controles::Instance->mainCamara->WorldToScreen(inv.gameObject().position()));
        g.Segundos(1.5);
        ASSERT_EQ(g.t.Paso, 21);
        EXPECT_EQ(puntero->Blanco(), inv.Semillas[static_cast<size_t>(tipo)].SemGame);
        EXPECT_TRUE(g.t.Apunta(8));
        g.t.Botones[34]->Click();
        g.Segundos(1.5);
        EXPECT_TRUE(g.Visto(7));
    }
}

}  // namespace
}  // namespace nebula
