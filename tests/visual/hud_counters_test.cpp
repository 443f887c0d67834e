// The HUD counters at their widest values fit their boxes, measured with the fonts the window
// draws them in. The gem counter is a plain integer, so its widest text is the top of a count.
#include <climits>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/desktop/TextCache.h"
#include "areas/Oficina.h"
#include "core/UI.h"
#include "inventory/Inventario.h"
#include "core/Engine.h"
#include "core/SavedGame.h"
#include "offscreen_fixture.h"
#include "platform/Platform.h"
#include "scenedata/GameData.h"
#include "startup/GameScene.h"

namespace nebula::test {
namespace {

// The game scene from the real data, on a fresh store and the headless platform, one frame in.
struct GameSceneRun {
    GameSceneRun() {
        static const std::shared_ptr<GameData> data = LoadGameData(NEBULA_DATA_DIR);
        SavedGame::Bind(hp.store);
        engine.platform = &view;
        RegisterPrefabs(engine, *data);
        BuildGameScene(engine, *data);
        engine.Step(1.0 / 60);
    }
    ~GameSceneRun() { SavedGame::Bind(nullptr); }
    HeadlessPlatform hp;
    Platform view = hp.View();
    Engine engine;
};

class HudCounters : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        cache = std::make_unique<TextCache>(fonts());
    }
    void Release() override { cache.reset(); }

    // The text's width at the label's own font and size, in one line.
    int Width(const Text& label, const std::string& text) {
        TextStyle style;
        style.fontSet = label.font;
        style.pixelSize = label.fontSize;
        if (label.material >= 0) style.outlinePx = std::max(1, label.fontSize / 14);
        cache->BeginFrame();
        return cache->Get(text, style).w;
    }
    static float BoxWidth(const Text& label) { return label.gameObject().GetComponent<RectTransform>()->sizeDelta.x; }

    std::unique_ptr<TextCache> cache;
};

TEST_F(HudCounters, TheWidestCountsFitTheirBoxes) {
    GameSceneRun s;
    Inventario& inv = *Inventario::Inst;
    ASSERT_NE(inv.TextoGemas, nullptr);
    ASSERT_NE(inv.TextoOro, nullptr);

    inv.Gemas = INT_MAX;
    inv.CheckGemas();
    ASSERT_EQ(inv.TextoGemas->text, "2147483647");
    EXPECT_LE(Width(*inv.TextoGemas, inv.TextoGemas->text), BoxWidth(*inv.TextoGemas));

    // The gold counter's longest forms, one per range of its rule, and its cap.
    for (float gold : std::initializer_list<float>{99.99f, 999.9f, 99999.0f, 999999.0f, static_cast<float>(Oficina::Inst->MaxMoney)}) {
        inv.Dinero = gold;
        inv.CheckOro();
        SCOPED_TRACE(inv.TextoOro->text);
        EXPECT_LE(Width(*inv.TextoOro, inv.TextoOro->text), BoxWidth(*inv.TextoOro));
    }
}

// The MAX marker beside the gold counter stays clear of the gem counter, so both read at the cap.
TEST_F(HudCounters, TheGoldMarkerDoesNotCoverTheGems) {
    GameSceneRun s;
    Inventario& inv = *Inventario::Inst;
    inv.Dinero = static_cast<float>(Oficina::Inst->MaxMoney);
    inv.CheckOro();
    s.engine.Step(1.0 / 60);
    ASSERT_TRUE(inv.MAX->activeInHierarchy());
    const RectTransform* max = inv.MAX->GetComponent<RectTransform>();
    const RectTransform* gems = inv.TextoGemas->gameObject().parent()->GetComponent<RectTransform>();
    EXPECT_LE(max->ScreenMin().x + max->ScreenSize().x, gems->ScreenMin().x);
}

}  // namespace
}  // namespace nebula::test
