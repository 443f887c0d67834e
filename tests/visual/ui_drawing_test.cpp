/*
 * Checks user interface drawing at three levels: the triangles a sprite produces, the tint of a
 * button, and finished pixels on the offscreen surface. The first two need no renderer, as they
 * look at vertices and colours directly. The pixel tests build a small tree of objects under a
 * canvas, lay it out, draw it and probe points whose place follows from the anchors and sizes. The
 * last one reads the text cache instead of pixels.
 */
#include "app/desktop/Renderer.h"
#include "app/desktop/SpriteArt.h"
#include "app/desktop/UiRenderer.h"
#include "core/Engine.h"
#include "core/UI.h"
#include "offscreen_fixture.h"

namespace nebula::test {
namespace {

TEST(SpriteArt, EveryDrawingStaysInsideItsRectangle) {
    const char* sprites[] = {"",          "rounded",   "circle",    "panel",        "gradient",
                             "icon:coin", "icon:gem",  "icon:wood", "icon:mineral", "icon:plant",
                             "icon:seed", "icon:star", "icon:lock", "icon:close",   "icon:bed"};
    // A square away from the origin and a wide strip at it catch drawings that ignore the offset
    // or assume equal sides.
    for (const PaintRect r : {PaintRect{10, 20, 64, 64}, PaintRect{0, 0, 200, 40}}) {
        for (const char* name : sprites) {
            SCOPED_TRACE(name);
            SpriteArt art;
            Painter p;
            EXPECT_TRUE(art.Draw(p, name, r, {1, 1, 1, 1}));
            // With no triangles the loop below would check nothing and pass, so the test stops
            // here instead.
            ASSERT_GT(p.TriangleCount(), 0u);
            for (const SDL_Vertex& v : p.Vertices()) {
                // Half a pixel of slack is allowed on each side: for the first rectangle x may run
                // from 9.5 to 74.5.
                EXPECT_GE(v.position.x, r.x - 0.5f);
                EXPECT_LE(v.position.x, r.x + r.w + 0.5f);
                EXPECT_GE(v.position.y, r.y - 0.5f);
                EXPECT_LE(v.position.y, r.y + r.h + 0.5f);
            }
        }
    }
}

TEST(SpriteArt, AnUnknownNameIsARoundedRectangle) {
    SpriteArt art;
    Painter unknown, rounded;
    // The false result reports the unknown name, yet the fallback shape is still drawn.
    EXPECT_FALSE(art.Draw(unknown, "icon:teapot", {0, 0, 50, 30}, {1, 0, 0, 1}));
    art.Draw(rounded, "rounded", {0, 0, 50, 30}, {1, 0, 0, 1});
    EXPECT_EQ(unknown.TriangleCount(), rounded.TriangleCount());
}

TEST(WidgetTint, PressedIsDarkerAndDisabledIsGrey) {
    const PaintColor green{0.2f, 0.8f, 0.3f, 1};
    Button b;
    EXPECT_EQ(UiRenderer::WidgetTint(green, &b).g, green.g);
    b.pressed = true;
    EXPECT_LT(UiRenderer::WidgetTint(green, &b).g, green.g);
    // Reset first, so that the next tint comes from being disabled alone.
    b.pressed = false;
    b.interactable = false;
    const PaintColor grey = UiRenderer::WidgetTint(green, &b);
    // Green leads red by 0.6 in the original, so the disabled tint may keep a lead of less than
    // 0.18.
    EXPECT_LT(grey.g - grey.r, (green.g - green.r) * 0.3f);
    EXPECT_EQ(UiRenderer::WidgetTint(green, nullptr).g, green.g);
}

class UiTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        engine.screenWidth = 320;
        engine.screenHeight = 240;
        canvas = engine.CreateObject("Canvas");
        // The reference equals the screen size, so one canvas unit is one pixel until a test
        // changes the screen.
        canvas->AddComponent<Canvas>()->referenceResolution = {320, 240};
        canvas->AddComponent<RectTransform>();
        drawer = std::make_unique<Renderer>(renderer, fonts());
    }
    void Release() override { drawer.reset(); }
    GameObject* Box(const char* name, GameObject* parent, Vec2 anchor, Vec2 size) {
        GameObject* o = engine.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // Both anchors on one point make sizeDelta the full size of the box, not an addition to
        // its parent's.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        return o;
    }
    void Draw() {
        // Layout must come first, so that the drawing uses rectangles that match the latest sizes
        // and anchors.
        engine.ui().Layout();
        drawer->Draw(engine);
    }
    Engine engine;
    GameObject* canvas = nullptr;
    std::unique_ptr<Renderer> drawer;
};

TEST_F(UiTest, ChildrenDrawOverParentsAndFillShowsTheLeftPart) {
    GameObject* panel = Box("Panel", canvas, {0.5f, 0.5f}, {200, 100});
    panel->AddComponent<Image>()->color = {0, 0, 1, 1};
    GameObject* bar = Box("Bar", panel, {0.5f, 0.5f}, {200, 100});
    auto* fill = bar->AddComponent<Image>();
    fill->color = {1, 0, 0, 1};
    // A quarter of 200 is 50, so the red part spans x 60 to 110: 80 is inside it and 200 is not.
    fill->fillAmount = 0.25f;
    Draw();
    // Screen rows are y-down; the panel spans x 60 … 260.
    EXPECT_GT(Pixel(80, 120).r, 200);   // inside the filled quarter
    EXPECT_GT(Pixel(200, 120).b, 200);  // the rest shows the panel
    EXPECT_LT(Pixel(200, 120).r, 50);
    fill->fillAmount = 0;
    Draw();
    EXPECT_GT(Pixel(80, 120).b, 200);
}

TEST_F(UiTest, UiSpaceHasItsOriginAtTheBottom) {
    GameObject* low = Box("Low", canvas, {0.5f, 0}, {320, 20});
    // With the pivot on its lower edge the whole bar stands on the screen's bottom, in pixel rows
    // 220 to 239.
    low->GetComponent<RectTransform>()->pivot = {0.5f, 0};
    low->AddComponent<Image>()->color = {1, 0, 0, 1};
    Draw();
    EXPECT_GT(Pixel(160, 235).r, 200);
    EXPECT_LT(Pixel(160, 5).r, 100);
}

TEST_F(UiTest, TextScalesWithTheCanvas) {
    GameObject* label = Box("Label", canvas, {0.5f, 0.5f}, {300, 100});
    auto* text = label->AddComponent<Text>();
    text->text = "Hotel";
    text->fontSize = 20;
    Draw();
    const size_t before = drawer->text().Size();
    // Only the engine's size changes; the surface stays 320 by 240, so this test checks the scale
    // and the cache, not pixels.
    engine.screenWidth = 640;  // twice the reference size: twice the pixels
    engine.screenHeight = 480;
    engine.ui().Layout();
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor, 2.0f, 1e-4f);
    EXPECT_EQ(UiRenderer::PixelSize(text->fontSize, canvas->GetComponent<Canvas>()->scaleFactor), 40);
    Draw();
    EXPECT_EQ(drawer->text().RasterisedThisFrame(), 1);
    // The texture of the smaller size is still held beside the new 40 pixel one, as it has gone
    // unused for just one frame.
    EXPECT_EQ(drawer->text().Size(), before + 1);
}

}  // namespace
}  // namespace nebula::test
