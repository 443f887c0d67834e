// The planet expeditions on the real game scene: the digging grid's shapes, damage, seeds, battery
// and endings; the crystal field's battery, bombs, big crystals, haul and tutorial run; the drill's
// speed line. Touches go through the engine's input as a player's would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "areas/Almacen.h"
#include "areas/Naves.h"
#include "core/UI.h"
#include "inventory/Inventario.h"
#include "inventory/Keys.h"
#include "planets/GeneradorCristales.h"
#include "planets/GeneradorGrid.h"
#include "planets/MusicaMini.h"
#include "planets/Planetas.h"
#include "planets/Taladro.h"
#include "presentation/Controles.h"
#include "presentation/Tutorial.h"
#include "startup/WroldTimeAPI.h"
#include "driver/HotelCompleto.h"

namespace nebula {
namespace {

using test::PartidaHeadless;
using Par = std::array<int, 2>;

TEST(GridShapes, ToolShapesStayInsideTheGrid) {
    GeneradorGrid g;
    g.Awake();  // sets the shapes; no pools without templates
    const struct {
        const char* what;
        int tool, row, col;
        std::vector<Par> spots;
    } cases[] = {
        {"wave at the top-left corner, even row", 0, 0, 0, {{0, 1}, {1, 0}, {0, 0}}},
        {"wave at the right edge, odd row", 0, 5, 4, {{4, 4}, {5, 3}, {6, 4}, {5, 4}}},
        {"wave in the middle, even row", 0, 6, 2, {{5, 1}, {5, 2}, {6, 1}, {6, 3}, {7, 1}, {7, 2}, {6, 2}}},
        {"wave at the bottom row, odd", 0, 11, 0, {{10, 0}, {10, 1}, {11, 1}, {11, 0}}},
        {"laser", 1, 11, 4, {{11, 4}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(GeneradorGrid::Alcance(g.herramientas[static_cast<size_t>(k.tool)].Coordenadas, k.row, k.col), k.spots);
    }
}

TEST(GridShapes, CellNamesReadBackAndOthersAreRefused) {
    GeneradorGrid::Celda c{};
    ASSERT_TRUE(GeneradorGrid::LeerNombre("3/11/4/", c));
    EXPECT_EQ(c.capa, 3);
    EXPECT_EQ(c.fila, 11);
    EXPECT_EQ(c.columna, 4);
    for (const char* bad : {"0/12/0/", "0/0/5/", "0/0/0", "Casilla", "1/2/3/x"}) EXPECT_FALSE(GeneradorGrid::LeerNombre(bad, c)) << bad;
}

// A game with the lessons of both mini-games done, travelled to a planet.
struct Expedicion : ::testing::Test {
    PartidaHeadless partida{11, false, 1.0 / 60};
    Engine& e = partida.app.engine();
    Planetas* pl = e.FindComponent<Planetas>();
    GeneradorGrid* grid = GeneradorGrid::Inst;
    GeneradorCristales* campo = GeneradorCristales::Inst;
    RecordingAudio& audio = partida.hp.audio;

    void SetUp() override {
        ASSERT_TRUE(pl && grid && campo);
        WroldTimeAPI::Inst->Semilla = true;
        WroldTimeAPI::Inst->Taladro = true;
        Inventario::Inst->Dinero = 10000;
    }
    void Pasos(int n) {
        for (int i = 0; i < n; ++i) partida.Paso();
    }
    void Segundos(double s) { Pasos(static_cast<int>(s * 60 + 0.5)); }
    void Viajar(bool semillas, int planeta) {
        pl->Abrir();
        if (semillas) pl->Semillas();
        else pl->Minar();
        pl->IrPlaneta(planeta);
        Segundos(Planetas::TiempoTrans + 0.1);
    }
    Vec2 Centro(GameObject* o) {
        auto* rt = o->GetComponent<RectTransform>();
        return rt->ScreenMin() + rt->ScreenSize() * 0.5f;
    }
    void Tocar(Vec2 p) {
        e.input.Press(0, p);
        Pasos(1);
        e.input.Release(0, p);
        Pasos(1);
    }
    // A shot at the spot (row, column), through the top-most cell left there; false if no shot was
    // fired. Seed pictures left uncovered would catch the touch, so they are put out of the way.
    bool Disparar(int herramienta, int r, int c) {
        for (auto& pic : grid->GameSem)
            if (pic) pic->SetActive(false);
        grid->Pulsar(herramienta);
        for (auto& capa : grid->Grid)
            if (GameObject* o = capa[static_cast<size_t>(r)][static_cast<size_t>(c)].CasillaObj) {
                const int antes = grid->Bateria;
                Tocar(Centro(o));
                for (int i = 0; i < 60 && grid->Toque; ++i) Pasos(1);
                return grid->Bateria != antes;
            }
        return false;
    }
    // Shoots the laser at a spot until its cell of layer k is gone.
    void Romper(int k, int r, int c) {
        for (int i = 0; i < 20 && grid->Grid[static_cast<size_t>(k)][static_cast<size_t>(r)][static_cast<size_t>(c)].CasillaObj; ++i)
            ASSERT_TRUE(Disparar(1, r, c));
    }
    std::vector<int> Sonidos() { return audio.TakeSoundIds(); }
    static bool Tiene(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }
};

TEST_F(Expedicion, TheTripCostsThePlanetsPriceAndGoldExactlyEqualIsEnough) {
    Inventario::Inst->Dinero = 50;
    pl->Abrir();
    pl->IrPlaneta(0);
    EXPECT_FLOAT_EQ(Inventario::Inst->Dinero, 0);
    EXPECT_FLOAT_EQ(partida.hp.store->GetFloat(keys::kDinero), 0);
    EXPECT_FALSE(pl->MenuPlaneta->activeSelf());
}

TEST_F(Expedicion, LaserWearsOneCellPictureByPictureAndTheCellBelowTakesTheNextHits) {
    Viajar(true, 0);
    ASSERT_FALSE(grid->Fin);
    // A spot whose top cell has three or more life.
    int r = 0, c = 0;
    bool hallado = false;
    for (r = 0; r < 12 && !hallado; ++r)
        for (c = 0; c < 5 && !hallado; ++c) hallado = grid->Grid[0][static_cast<size_t>(r)][static_cast<size_t>(c)].Vida >= 2;
    ASSERT_TRUE(hallado);
    --r, --c;
    Casilla& top = grid->Grid[0][static_cast<size_t>(r)][static_cast<size_t>(c)];
    const int vida = top.Vida;
    const auto& fotos = grid->TiposRoca[static_cast<size_t>(top.Tipo)].Sprites[static_cast<size_t>(top.Modelo)].sprites;
    ASSERT_EQ(static_cast<int>(fotos.size()), vida);
    const int bateria = grid->Bateria;
    ASSERT_TRUE(Disparar(1, r, c));
    EXPECT_EQ(grid->Bateria, bateria - 1);
    EXPECT_EQ(top.Vida, vida - 1);
    EXPECT_EQ(top.Ima->sprite, fotos[static_cast<size_t>(vida - 2)]);
    EXPECT_TRUE(Tiene(Sonidos(), 27));
    for (int k = 1; k < vida; ++k) Disparar(1, r, c);
    EXPECT_FALSE(top.CasillaObj);
    const Casilla& below = grid->Grid[1][static_cast<size_t>(r)][static_cast<size_t>(c)];
    const int vidaBelow = below.Vida;
    Disparar(1, r, c);
    EXPECT_EQ(below.Vida, vidaBelow - 1);
    // Neighbours were not touched by the laser.
    const size_t otra = static_cast<size_t>(c == 0 ? 1 : c - 1);
    EXPECT_TRUE(grid->Grid[0][static_cast<size_t>(r)][otra].CasillaObj);
}

TEST_F(Expedicion, EachPlanetHidesItsSeedsInTheTwoDeepestLayers) {
    Viajar(true, 0);
    const int esperados[] = {3, 4, 5, 6, 6};
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        grid->Planeta = p;
        grid->CasEmpezar();
        Pasos(1);
        EXPECT_EQ(grid->NumeroRecompensas, esperados[p]);
        EXPECT_EQ(static_cast<int>(grid->Grid.size()), static_cast<int>(grid->TipoCapa[static_cast<size_t>(p)].Capa.size()));
        EXPECT_EQ(grid->MinIdSem, 2 * p);
        std::map<int, int> celdas;  // cells marked per seed
        std::map<int, int> tipo;
        for (auto& capa : grid->TableroInfo)
            for (auto& fila : capa)
                for (auto& m : fila)
                    if (m.Marcada()) {
                        ++celdas[m.Numero];
                        tipo[m.Numero] = m.IDSemilla;
                    }
        ASSERT_EQ(static_cast<int>(celdas.size()), esperados[p]);
        for (auto [n, k] : celdas) {
            EXPECT_TRUE(tipo[n] == 2 * p || tipo[n] == 2 * p + 1);
            EXPECT_EQ(k, tipo[n] % 2 == 0 ? 3 : 4) << "seed " << n;
            EXPECT_EQ(grid->SemillasDescubiertas[static_cast<size_t>(n)], k);
        }
    }
}

TEST_F(Expedicion, ASeedInTheDeepestLayerIsFoundOnlyWhenItsOwnLayerIsBroken) {
    Viajar(true, 0);
    const int L = static_cast<int>(grid->Grid.size());
    // The first seed of seed layer 1 (under the deepest layer); new digs until one lies there.
    int n = -1;
    std::vector<Par> celdas;
    for (int intento = 0; intento < 20 && n < 0; ++intento) {
        if (intento > 0) {
            grid->CasEmpezar();
            Pasos(1);
        }
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 5; ++c) {
                const InfoPos& m = grid->TableroInfo[1][static_cast<size_t>(r)][static_cast<size_t>(c)];
                if (m.Marcada() && (n < 0 || m.Numero == n)) {
                    n = m.Numero;
                    celdas.push_back({r, c});
                }
            }
    }
    ASSERT_GE(n, 0) << "this seed hides no seed under the deepest layer";
    const int tipo = grid->TableroInfo[1][static_cast<size_t>(celdas[0][0])][static_cast<size_t>(celdas[0][1])].IDSemilla;
    const int antes = Inventario::Inst->ListaTiposPlantas[static_cast<size_t>(tipo)].CantidadInventarioSemillas;
    grid->Bateria = 1000;
    // Break every layer above the deepest one over the seed.
    for (auto [r, c] : celdas)
        for (int k = 0; k < L - 1; ++k) Romper(k, r, c);
    EXPECT_EQ(grid->SemillasDescubiertas[static_cast<size_t>(n)], static_cast<int>(celdas.size()));
    for (auto [r, c] : celdas) Romper(L - 1, r, c);
    EXPECT_EQ(grid->SemillasDescubiertas[static_cast<size_t>(n)], 0);
    EXPECT_EQ(Inventario::Inst->ListaTiposPlantas[static_cast<size_t>(tipo)].CantidadInventarioSemillas, antes + 1);
    EXPECT_EQ(partida.hp.store->GetInt(keys::Semilla(tipo)), antes + 1);
    EXPECT_EQ(grid->SemInfo[static_cast<size_t>(tipo - grid->MinIdSem)], 1);
    EXPECT_EQ(grid->SemTex[static_cast<size_t>(tipo - grid->MinIdSem)]->text, "x1");
}

TEST_F(Expedicion, FindingTheLastSeedEndsTheDigWithoutTheAdvertOffer) {
    Viajar(true, 0);
    grid->Bateria = 5000;
    // Dig every spot to the bottom until the dig ends.
    for (int pasada = 0; pasada < 12 && !grid->Fin; ++pasada)
        for (int r = 0; r < 12 && !grid->Fin; ++r)
            for (int c = 0; c < 5 && !grid->Fin; ++c) Disparar(1, r, c);
    ASSERT_TRUE(grid->Fin);
    EXPECT_EQ(grid->NumeroRecompensas, 0);
    EXPECT_TRUE(grid->MenuFinal->activeSelf());
    EXPECT_FALSE(grid->Soporte->activeSelf());
    EXPECT_FALSE(grid->MusicaMiniJuego->gameObject().activeSelf());
    EXPECT_EQ(grid->SemInfo[0] + grid->SemInfo[1], 3);
    // A touch after the end fires nothing.
    const int bateria = grid->Bateria;
    Tocar({640, 360});
    EXPECT_EQ(grid->Bateria, bateria);
    Segundos(1.5);
    EXPECT_FALSE(grid->Soporte->activeSelf());
}

TEST_F(Expedicion, BatterySegmentsShowTheShareLeftAndTheAdvertRefillComesOncePerDig) {
    Naves::Inst->Bateria = 80;
    Viajar(true, 0);
    ASSERT_EQ(grid->Baterias.size(), 4u);
    grid->Bateria = 36;
    Disparar(1, 0, 0);
    EXPECT_EQ(grid->Bateria, 35);
    const auto shown = [&] {
        return std::count_if(grid->Baterias.begin(), grid->Baterias.end(), [](GameObject* b) { return b->activeSelf(); });
    };
    EXPECT_EQ(shown(), 2);
    // Below the wave's cost only the laser is left, and the tool buttons switch off.
    grid->Bateria = grid->herramientas[0].GastoBateria;
    Disparar(0, 3, 2);
    EXPECT_EQ(grid->NumHerramienta, 1);
    EXPECT_FALSE(grid->BotOnda->interactable);
    // Empty the battery: after a second the end panel offers the refill.
    for (int i = 0; i < 100 && grid->Bateria > 0; ++i) Disparar(1, 6 + i % 6, i % 5);
    Segundos(1.1);
    ASSERT_TRUE(grid->Fin);
    EXPECT_TRUE(grid->Soporte->activeSelf());
    EXPECT_TRUE(grid->BotonAd->activeSelf());
    grid->DespuesDeAnuncio();
    EXPECT_EQ(grid->Bateria, GeneradorGrid::kBateriaAnuncio);
    EXPECT_FALSE(grid->Fin);
    EXPECT_EQ(grid->NumHerramienta, 1);
    EXPECT_EQ(shown(), 1);  // 20 of 80 is one segment of four
    for (int i = 0; i < 100 && grid->Bateria > 0; ++i) Disparar(1, i % 12, (i / 12) % 5);
    Segundos(1.1);
    EXPECT_TRUE(grid->Fin);
    EXPECT_FALSE(grid->Soporte->activeSelf());
    // The refill comes once per dig: an advert watched for a second one refills nothing.
    grid->PedirAnuncio();
    partida.hp.ads.Tick(partida.dt);
    EXPECT_TRUE(grid->Fin);
    EXPECT_EQ(grid->Bateria, 0);
}

TEST_F(Expedicion, WithTheSeedLessonUndoneTheGridStaysBlockedAfterTheTransition) {
    WroldTimeAPI::Inst->Semilla = false;
    Viajar(true, 0);
    EXPECT_TRUE(grid->Fin);
    // The seed lesson took over: its first words, and the grid waits for them.
    EXPECT_EQ(Tutorial::Inst->Paso, 18);
    EXPECT_TRUE(Tutorial::Inst->DialogoSemillas->activeSelf());
    const int bateria = grid->Bateria;
    Tocar(Centro(grid->Grid[0][5][2].CasillaObj));
    EXPECT_EQ(grid->Bateria, bateria);
}

TEST_F(Expedicion, LeavingTheGridComesBackToTheHotelWithTheCameraFree) {
    Viajar(true, 1);
    EXPECT_FLOAT_EQ(Inventario::Inst->Dinero, 10000 - 200);
    grid->ReclamarYa();
    EXPECT_FALSE(grid->Juego->activeSelf());
    EXPECT_TRUE(pl->TransVue->activeSelf());
    EXPECT_FALSE(Controles::Instance->Moverse);
    Segundos(Planetas::TiempoTrans + 0.1);
    EXPECT_FALSE(pl->TransVue->activeSelf());
    EXPECT_TRUE(Controles::Instance->Moverse);
}

// ---- the crystal field ----

struct Campo : Expedicion {
    void SinBombas() {
        campo->FrecuenciaBomba = {1000, 1000};
        campo->GeneradorCristales::Empezar();
    }
    int Segmentos() {
        return static_cast<int>(std::count_if(campo->SliderBateria.begin(), campo->SliderBateria.end(),
                                              [](GameObject* b) { return b->activeSelf(); }));
    }
    // Puts a crystal of this id on the drill, as if it had risen to it.
    Cristal* CristalEnTaladro(int id) {
        GameObject* o = campo->GetObject(id);
        auto* rt = o->GetComponent<RectTransform>();
        rt->anchoredPosition = campo->TalaRect->anchoredPosition;
        o->localPosition = campo->TalaRect->gameObject().localPosition;
        auto* c = o->GetComponent<Cristal>();
        campo->CristalesJuego.push_back(c);
        return c;
    }
    void Parado() { campo->VelocidadVertical = 0; }
};

TEST_F(Campo, WithoutBombsARunLastsThirtySecondsAndCreditsThePlanetsMinerals) {
    Viajar(false, 2);
    ASSERT_FALSE(campo->Tala->Fin);
    campo->FrecuenciaBomba = {1000, 1000};
    campo->Empezar();
    campo->FrecuenciaCristales = {};  // nothing rises: the haul is set by hand
    for (auto& f : campo->FrecuenciaCristales) f = {1000, 1000};
    campo->Empezar();
    campo->InfoMin = {2, 1};
    Segundos(29.5);
    EXPECT_FALSE(campo->MenuFinal->activeSelf());
    const int cap = Almacen::Inst->MaxMinerales;
    Inventario::Inst->Minerales[4] = cap;  // at capacity: this one's haul is lost
    Inventario::Inst->Minerales[5] = 0;
    Segundos(0.6);
    EXPECT_TRUE(campo->MenuFinal->activeSelf());
    EXPECT_TRUE(campo->Tala->Fin);
    EXPECT_EQ(Inventario::Inst->Minerales[4], cap);
    EXPECT_EQ(Inventario::Inst->Minerales[5], 1);
    EXPECT_EQ(partida.hp.store->GetInt(keys::Mineral(5)), 1);
    EXPECT_EQ(partida.hp.store->GetInt(keys::Mineral(4)), cap);
    EXPECT_TRUE(Tiene(Sonidos(), 39));
    // Nothing more is credited by a bomb after the end.
    campo->Impacto();
    EXPECT_EQ(Inventario::Inst->Minerales[5], 1);
}

TEST_F(Campo, BombHitsShortenTheRunAndTheSegmentsFollowTheSecondsLeft) {
    Viajar(false, 0);
    ASSERT_EQ(campo->SliderBateria.size(), 3u);
    SinBombas();
    campo->Impacto();
    EXPECT_EQ(campo->BatSeg, 20);
    EXPECT_EQ(Segmentos(), 3);  // until the next second
    Segundos(1.02);
    EXPECT_EQ(campo->BatSeg, 19);
    EXPECT_EQ(Segmentos(), 2);
    campo->Impacto();
    EXPECT_EQ(campo->BatSeg, 9);
    EXPECT_FALSE(campo->MenuFinal->activeSelf());
    campo->Impacto();
    EXPECT_EQ(campo->BatSeg, 0);
    EXPECT_TRUE(campo->MenuFinal->activeSelf());
    // A third hit at the very start ends the run at once.
    campo->Empezar();
    for (int i = 0; i < 3; ++i) campo->Impacto();
    EXPECT_TRUE(campo->MenuFinal->activeSelf());
}

TEST_F(Campo, ABombRisingIntoTheDrillCostsTenSeconds) {
    Viajar(false, 0);
    SinBombas();
    Parado();
    GameObject* b = campo->GetBomba();
    b->GetComponent<RectTransform>()->anchoredPosition = campo->TalaRect->anchoredPosition;
    b->localPosition = campo->TalaRect->gameObject().localPosition;
    campo->BombaJuego.push_back(b->GetComponent<Bomba>());
    Sonidos();
    Pasos(2);
    EXPECT_EQ(campo->BatSeg, 20);
    EXPECT_TRUE(b->GetComponent<Bomba>()->Explosion);
    EXPECT_TRUE(Tiene(Sonidos(), 44));
    Segundos(Bomba::kExplosion + 0.1);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(campo->BombaJuego.empty());
}

TEST_F(Campo, ABigCrystalHoldsTheDrillSlowsEverythingAndBreaksAtTheHangarsTapCount) {
    Viajar(false, 3);
    SinBombas();
    Naves::Inst->Toques = 5;
    Tocar({200, 200});  // a tap before the drill is on a crystal counts for nothing
    Parado();
    Cristal* c = CristalEnTaladro(7);
    Sonidos();
    Pasos(2);
    ASSERT_TRUE(Taladro::CristalGrande);
    EXPECT_TRUE(Tiene(Sonidos(), 16));
    EXPECT_EQ(Taladro::Toques, 0);
    const float s = campo->canv->scaleFactor / Taladro::kReferencia;
    EXPECT_NEAR(campo->VelocidadVertical, 0.25f * 646 * s, 1e-3f);  // planet 0's slow speed on planet 3
    EXPECT_TRUE(campo->ToqueMenu->activeSelf());
    const float x = campo->TalaRect->anchoredPosition.x;
    for (int i = 0; i < 4; ++i) Tocar({1200, 300});
    EXPECT_EQ(Taladro::Toques, 4);
    EXPECT_FLOAT_EQ(campo->TalaRect->anchoredPosition.x, x);  // it does not follow the finger
    EXPECT_EQ(campo->InfoMin[1], 0);
    Tocar({1200, 300});
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_EQ(campo->InfoMin[1], 1);
    EXPECT_EQ(campo->MinText[1]->text, "x1");
    EXPECT_TRUE(Tiene(Sonidos(), 37));
    Pasos(2);
    EXPECT_FALSE(Taladro::CristalGrande);
    EXPECT_EQ(Taladro::Toques, 0);
    EXPECT_FALSE(campo->ToqueMenu->activeSelf());
    EXPECT_NEAR(campo->VelocidadVertical, 1035 * s, 1e-2f);
}

TEST_F(Campo, ASmallCrystalIsMinedOnTouch) {
    Viajar(false, 1);
    SinBombas();
    Parado();
    Cristal* c = CristalEnTaladro(2);
    Sonidos();
    Pasos(2);
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_EQ(campo->InfoMin[0], 1);
    EXPECT_TRUE(Tiene(Sonidos(), 33));
}

TEST_F(Campo, AFirstRunWithTheDrillLessonUndoneCreditsNothingUnlessItMinedEnough) {
    WroldTimeAPI::Inst->Taladro = false;
    Viajar(false, 0);
    // The first show waits for the lesson to set the run going.
    EXPECT_TRUE(campo->Tala->Fin);
    EXPECT_EQ(campo->VelocidadAnim, 0);
    // The guide's words on the field, half a second apart; the fourth press sets the run going.
    for (int k = 0; k < 3; ++k) {
        Tutorial::Inst->FuncionBotonPrincipal();
        Segundos(Tutorial::kEspera + 0.1);
    }
    EXPECT_EQ(campo->VelocidadAnim, 0);
    Tutorial::Inst->FuncionBotonPrincipal();
    EXPECT_EQ(Tutorial::Inst->Paso, 15);
    EXPECT_EQ(campo->VelocidadAnim, 1);
    campo->FrecuenciaBomba = {1000, 1000};
    campo->InfoMin = {4, 0};  // no big crystal
    for (int i = 0; i < 3; ++i) campo->Impacto();
    EXPECT_FALSE(campo->MenuFinal->activeSelf());
    EXPECT_TRUE(campo->Tala->Fin);
    EXPECT_EQ(Inventario::Inst->Minerales[0], 0);
    EXPECT_EQ(Segmentos(), 3);
    // The guide asks for another run: the next press of its button starts it.
    EXPECT_EQ(Tutorial::Inst->Paso, 14);
    EXPECT_TRUE(Tutorial::Inst->DialogoPrincipal->activeSelf());
    EXPECT_EQ(Tutorial::Inst->TextoPrincipal->text, Tutorial::Inst->DialogosTexto[0].Texto[15]);
    campo->EmpezarTuto2();
    campo->InfoMin = {4, 1};
    for (int i = 0; i < 3; ++i) campo->Impacto();
    EXPECT_TRUE(campo->MenuFinal->activeSelf());
    EXPECT_EQ(Inventario::Inst->Minerales[0], 4);
    EXPECT_EQ(Inventario::Inst->Minerales[1], 1);
}

// The lesson's run is one a new player passes: what rises comes up in the drill's lane and the bombs
// keep out of it, wherever the drill was steered; a run that mined nothing at all says so instead
// of "Almost!". Once the lesson is done, the field is as random as ever.
TEST_F(Campo, TheDrillLessonsRunBringsTheCrystalsToTheDrillAndNamesAnEmptyHaul) {
    WroldTimeAPI::Inst->Taladro = false;
    Viajar(false, 0);
    const float lo = campo->Margenes[0].x, hi = campo->Margenes[1].x;
    for (float taladro : {0.0f, lo, hi, 0.8f * hi}) {
        campo->TalaRect->anchoredPosition.x = taladro;
        for (int k = 0; k < 40; ++k) {
            const float c = campo->XNueva(false), b = campo->XNueva(true);
            EXPECT_LE(std::fabs(c - taladro), GeneradorCristales::kCarrilTuto) << taladro;
            EXPECT_GE(std::fabs(b - taladro), GeneradorCristales::kApartadoBomba) << taladro;
            EXPECT_TRUE(c >= lo && c <= hi && b >= lo && b <= hi) << taladro;
        }
    }
    for (int k = 0; k < 4; ++k) {
        Tutorial::Inst->FuncionBotonPrincipal();
        Segundos(Tutorial::kEspera + 0.1);
    }
    campo->InfoMin = {0, 0};
    for (int i = 0; i < 3; ++i) campo->Impacto();
    EXPECT_EQ(Tutorial::Inst->Paso, 14);
    EXPECT_EQ(Tutorial::Inst->TextoPrincipal->text, Tutorial::Inst->DialogosTexto[0].Texto[28]);

    WroldTimeAPI::Inst->Taladro = true;
    campo->TalaRect->anchoredPosition.x = 0;
    bool lejos = false;
    for (int k = 0; k < 60; ++k) lejos = lejos || std::fabs(campo->XNueva(false)) > GeneradorCristales::kCarrilTuto;
    EXPECT_TRUE(lejos);
}

TEST_F(Campo, TheDrillFollowsOneFingerAlongItsSpeedLineAndStopsAtTheEdges) {
    Viajar(false, 0);
    SinBombas();
    Taladro* t = campo->Tala;
    const float s = campo->canv->scaleFactor / Taladro::kReferencia;
    EXPECT_NEAR(t->Max, 900 * s, 1e-3f);
    EXPECT_NEAR(t->Min, 30 * s, 1e-3f);
    const struct {
        float d, speed, tilt;
    } cases[] = {{0, t->Min, 0}, {170, (t->Min + t->Max) / 2, 20}, {340, t->Max, 40}, {900, t->Max, 40}};
    for (const auto& k : cases) {
        EXPECT_NEAR(t->VelocidadPara(k.d), k.speed, 1e-2f) << k.d;
        EXPECT_NEAR(t->InclinacionPara(t->VelocidadPara(k.d)), k.tilt, 1e-3f) << k.d;
    }
    // A finger far to the left, beyond the edge: the drill tilts away from the right and stops at the edge.
    e.input.Press(0, {5, 300});
    Pasos(1);
    EXPECT_NEAR(t->Rotz, -40, 1e-3f);
    Segundos(3);
    EXPECT_FLOAT_EQ(campo->TalaRect->anchoredPosition.x, campo->Margenes[0].x);
    e.input.Release(0, {5, 300});
    Pasos(1);
    EXPECT_FLOAT_EQ(campo->TalaRect->gameObject().localEulerAngles.z, 0);
    // Two fingers leave it where it is.
    const float x = campo->TalaRect->anchoredPosition.x;
    e.input.Press(0, {1200, 300});
    e.input.Press(1, {1100, 300});
    Pasos(10);
    EXPECT_FLOAT_EQ(campo->TalaRect->anchoredPosition.x, x);
    e.input.Release(0, {1200, 300});
    e.input.Release(1, {1100, 300});
    Pasos(1);
    // The trail drops a piece every 0.02 s; pieces that rise away go back to the pool.
    EXPECT_GT(t->Rastro.size(), 5u);
    Segundos(2);
    EXPECT_LT(t->Rastro.size(), 60u);
}

TEST_F(Campo, LeavingReturnsEverythingToThePoolsAndGoesHome) {
    Viajar(false, 0);
    Segundos(3);
    for (int i = 0; i < 3; ++i) campo->Impacto();
    ASSERT_TRUE(campo->MenuFinal->activeSelf());
    campo->Fin();
    EXPECT_TRUE(campo->CristalesJuego.empty());
    EXPECT_TRUE(campo->BombaJuego.empty());
    EXPECT_TRUE(campo->Tala->Rastro.empty());
    EXPECT_FALSE(campo->Juego->activeSelf());
    Segundos(Planetas::TiempoTrans + 0.1);
    EXPECT_TRUE(Controles::Instance->Moverse);
}

}  // namespace
}  // namespace nebula
