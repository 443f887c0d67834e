// The inventory window (opening, closing, tabs) and the language's font switch of the white labels.
#include <gtest/gtest.h>

#include "inventory/Keys.h"
#include "inventory/GestorTraducciones.h"
#include "inventory/Inventario.h"
#include "inventory/MenuInventario.h"
#include "inventory_fixture.h"
#include "presentation/Controles.h"

namespace nebula {
namespace {

using testing::InventoryScene;

TEST(InventoryWindow, OpensWithTheCurrentAmountsAndLocksTheCameraUntilClosed) {
    InventoryScene s;
    SavedGame::SetInt(keys::kMadera, 50);
    SavedGame::SetInt(keys::Mineral(4), 12);
    s.Launch();
    MenuInventario& menu = *MenuInventario::Inst;
    EXPECT_FALSE(menu.MenInventario->activeSelf());
    // These two are changed in memory only, without a key or a refresh, so the labels can show 65
    // and 3 only if opening the window fills them again from Inventario.
    Inventario::Inst->Madera = 65;  // changed by another component since the first frame
    Inventario::Inst->Plantas[7] = 3;
    s.Sounds();

    ASSERT_EQ(s.engine.ui().Press("HUD/BotonInventario"), "");
    EXPECT_TRUE(menu.MenInventario->activeSelf());
    EXPECT_EQ(menu.Madera->text, "65");
    EXPECT_EQ(menu.Plantas[7]->text, "3");
    EXPECT_EQ(menu.Minerales[4]->text, "12");
    EXPECT_FALSE(Controles::Instance->Moverse);
    EXPECT_EQ(s.Sounds(), std::vector<int>{8});

    GameObject* close = s.engine.ui().FindUI("MenInventario/Marco/Cerrar");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->tag, "Close");
    ASSERT_EQ(s.engine.ui().Press("MenInventario/Marco/Cerrar"), "");
    EXPECT_FALSE(menu.MenInventario->activeSelf());
    // Closing has to give the camera back, or the player could no longer move around the hotel.
    EXPECT_TRUE(Controles::Instance->Moverse);
}

TEST(InventoryWindow, DoesNotOpenWhileAnotherWindowHoldsTheCamera) {
    InventoryScene s;
    s.Launch();
    // Moverse set to false is how an open window holds the camera, so this stands in for another
    // window without opening one.
    Controles::Instance->Moverse = false;
    s.Sounds();
    MenuInventario::Inst->Abrir();
    EXPECT_FALSE(MenuInventario::Inst->MenInventario->activeSelf());
    EXPECT_TRUE(s.Sounds().empty());
    // A refused opening must leave the lock alone, since it belongs to the other window.
    EXPECT_FALSE(Controles::Instance->Moverse);
}

TEST(InventoryWindow, ATabMovesToPositionOneAmongItsSiblingsAndShowsItsPage) {
    InventoryScene s;
    s.Launch();
    MenuInventario& menu = *MenuInventario::Inst;
    menu.Abrir();
    ASSERT_EQ(menu.Pestana.size(), 3u);
    ASSERT_EQ(s.engine.ui().Press("MenInventario/Marco/Pestanas/PestanaMinerales"), "");
    EXPECT_EQ(menu.Pestana[2]->GetSiblingIndex(), 1);
    // Checked in the hierarchy, because a label can be active itself while the page above it is
    // hidden.
    EXPECT_TRUE(menu.Minerales[0]->gameObject().activeInHierarchy());
    EXPECT_FALSE(menu.TextosMuebles[0].Texto[0]->gameObject().activeInHierarchy());
    menu.Cambio(0);
    EXPECT_EQ(menu.Pestana[0]->GetSiblingIndex(), 1);
    // Moving tab 0 to position 1 pushes tab 2 from 1 to 2, so just one tab holds the front
    // position at a time.
    EXPECT_EQ(menu.Pestana[2]->GetSiblingIndex(), 2);
    menu.Cambio(7);  // no such tab: nothing moves
    EXPECT_EQ(menu.Pestana[0]->GetSiblingIndex(), 1);
}

struct FontCase {
    int idioma;
    int font;
};

TEST(Translations, TheScreenLabelsTakeTheFontSetOfTheLanguageOnTheFirstFrame) {
    // Languages 2 and 3 have a set of their own, and the other four share set 0. Each case builds
    // its own scene, because the fonts are applied on the first frame.
    const FontCase cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {5, 0}};
    for (const auto& c : cases) {
        InventoryScene s;
        SavedGame::SetInt(keys::kIdioma, c.idioma);
        s.Launch();
        const GestorTraducciones& g = *GestorTraducciones::Inst;
        // With an empty list the loop below would check nothing and still pass.
        ASSERT_FALSE(g.TextoBlanco.empty());
        for (const Text* t : g.TextoBlanco) {
            EXPECT_EQ(t->font, c.font) << "language " << c.idioma << ", " << t->gameObject().name;
            EXPECT_EQ(t->material, c.font) << "language " << c.idioma;
        }
    }
}

TEST(Translations, SettingsRefreshReturnsToTheLatinFontAndLeavesTheTutorialLabels) {
    InventoryScene s;
    SavedGame::SetInt(keys::kIdioma, 2);
    s.Launch();
    GestorTraducciones& g = *GestorTraducciones::Inst;
    Text* tutorial = s.engine.CreateObject("DialogoTutorial")->AddComponent<Text>();
    // Given a font that differs both from the current language's set 1 and from the set 0 chosen
    // next, so any change by CambioIdiomas would show.
    tutorial->font = 2;
    g.TextoBlancoTutorial.push_back(tutorial);
    ASSERT_EQ(Inventario::Inst->TextoOro->font, 1);

    Inventario::Inst->Idioma = 4;
    g.CambioIdiomas();
    EXPECT_EQ(Inventario::Inst->TextoOro->font, 0);
    EXPECT_EQ(Inventario::Inst->TextoOro->material, 0);
    EXPECT_EQ(tutorial->font, 2);

    Inventario::Inst->Idioma = 3;
    // The tutorial labels have their own refresh. The font was already 2 by hand, so the material
    // is the half the test has not set itself.
    g.CambioIdiomasTuto();
    EXPECT_EQ(tutorial->font, 2);
    EXPECT_EQ(tutorial->material, 2);
}

}  // namespace
}  // namespace nebula
