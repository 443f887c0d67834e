#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "app/desktop/Renderer.h"
#include "app/desktop/SceneRenderer.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/Shape.h"
#include "offscreen_fixture.h"

namespace nebula::test {
namespace {

// A camera over the origin, a floor, and what the test stands on it.
class SceneTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        engine.screenWidth = 320;
        engine.screenHeight = 240;
        GameObject* cam = engine.CreateObject("Camera");
        rig = cam->AddComponent<CameraRig>();
        rig->lensSize = 6;
        rig->SnapToFocus();
        floor = Shape("Floor", MeshShape::Kind::Box, {0, -0.1f, 0}, {12, 0.2f, 12}, {0, 0, 1, 1});
        drawer = std::make_unique<Renderer>(renderer, fonts());
    }
    void Release() override { drawer.reset(); }

    MeshShape* Shape(const char* name, MeshShape::Kind kind, Vec3 at, Vec3 size, Color c) {
        GameObject* o = engine.CreateObject(name);
        o->localPosition = at;
        auto* s = o->AddComponent<MeshShape>();
        s->kind = kind;
        s->size = size;
        s->color = c;
        return s;
    }
    // The colour drawn where a world point lands on screen.
    SDL_Color At(Vec3 world) {
        const Vec2 p = rig->WorldToScreen(world);
        return Pixel(static_cast<int>(p.x), engine.screenHeight - 1 - static_cast<int>(p.y));
    }
    void Draw() { drawer->Draw(engine); }
    SceneRenderer& scene() { return sceneOnly; }

    Engine engine;
    CameraRig* rig = nullptr;
    MeshShape* floor = nullptr;
    std::unique_ptr<Renderer> drawer;
    SceneRenderer sceneOnly;
};

bool Reddish(SDL_Color c) {
    return c.r > 60 && c.r > 2 * c.b && c.r > 2 * c.g;
}
bool Bluish(SDL_Color c) {
    return c.b > 60 && c.b > 2 * c.r && c.b > 2 * c.g;
}

TEST_F(SceneTest, WhatStandsOnTheFloorIsDrawnOverIt) {
    // Standing things all over the floor, near and far from the camera: each shows at its middle.
    const Vec3 spots[] = {{-4, 0, -4}, {4, 0, 4}, {-4, 0, 4}, {4, 0, -4}, {0, 0, 0}};
    for (const Vec3& p : spots)
        Shape("Box", MeshShape::Kind::Box, p + Vec3{0, 0.5f, 0}, {1, 1, 1}, {1, 0, 0, 1});
    Draw();
    for (const Vec3& p : spots) EXPECT_TRUE(Reddish(At(p + Vec3{0, 0.5f, 0}))) << p.x << "," << p.z;
    EXPECT_TRUE(Bluish(At({2, 0, -2})));  // and the floor between them
}

TEST_F(SceneTest, EveryKindOfShapeIsDrawnAtItsPlace) {
    const MeshShape::Kind kinds[] = {MeshShape::Kind::Box, MeshShape::Kind::Cylinder, MeshShape::Kind::Sphere,
                                     MeshShape::Kind::Cone, MeshShape::Kind::Quad};
    for (MeshShape::Kind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A quad lies flat on the floor, a little above it.
        const bool quad = kind == MeshShape::Kind::Quad;
        MeshShape* s = Shape("S", kind, {1, quad ? 0.05f : 1, 1}, {2, quad ? 0.0f : 2.0f, 2}, {1, 0, 0, 1});
        Draw();
        EXPECT_TRUE(Reddish(At({1, quad ? 0.05f : 0.8f, 1})));
        s->gameObject().SetActive(false);
        Draw();
        EXPECT_TRUE(Bluish(At({1, quad ? 0.05f : 0.8f, 1}))) << "hidden";
        engine.DestroyImmediate(&s->gameObject());
    }
}

TEST_F(SceneTest, ClosedShapesShowOnlyTheFacesTurnedToTheCamera) {
    floor->gameObject().SetActive(false);
    MeshShape* box = Shape("Box", MeshShape::Kind::Box, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    SceneRenderer scene;
    scene.Collect(engine, 320, 240);
    EXPECT_EQ(scene.FacesDrawn(), 3u);          // top and two sides of a unit box seen from above
    box->gameObject().localScale = {-1, 1, 1};  // a mirrored box still faces out
    scene.Collect(engine, 320, 240);
    EXPECT_EQ(scene.FacesDrawn(), 3u);
}

// Faces are kept between frames while nothing changes: every change that shows must still show.
// The changes follow one another on the same box.
TEST_F(SceneTest, AShapeThatChangesIsDrawnAnew) {
    MeshShape* box = Shape("Box", MeshShape::Kind::Box, {2, 0.5f, 2}, {1, 1, 1}, {1, 0, 0, 1});
    GameObject& o = box->gameObject();
    struct Case {
        const char* name;
        std::function<void()> change;
        std::optional<Vec3> redAt;  // where the box shows now, when it is still red
        Vec3 after;                 // where the floor (or, recoloured, the box) shows now
    };
    const Case cases[] = {
        {"moved", [&] { o.localPosition = {-2, 0.5f, -2}; }, Vec3{-2, 0.5f, -2}, {2, 0.0f, 2}},
        {"moved by its parent", [&] { engine.CreateObject("Parent")->localPosition = {1, 0, 3}; o.SetParent(engine.Find("Parent")); o.localPosition = {0, 0.5f, 0}; }, Vec3{1, 0.5f, 3}, {-2, 0.0f, -2}},
        {"grown", [&] { box->size = {3, 1, 3}; }, Vec3{2, 0.5f, 4}, {-2, 0.0f, -2}},
        {"recoloured", [&] { box->color = {0, 1, 0, 1}; }, std::nullopt, {1, 0.5f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw();
        c.change();
        Draw();
        const SDL_Color now = At(c.after);
        if (c.redAt) {
            EXPECT_TRUE(Reddish(At(*c.redAt)));
            EXPECT_TRUE(Bluish(now));
        } else {
            EXPECT_TRUE(now.g > 60 && now.g > 2 * now.r) << int{now.r} << "," << int{now.g};
        }
    }
}

// Faces kept from earlier frames are drawn in the same order as all faces sorted anew: boxes of
// different colours touching each other on the floor, so that equal depths meet on screen and
// the order of the walk decides between them, through changes of place, of walk order and of the
// set of shapes.
TEST_F(SceneTest, KeptFacesDrawTheSameFrameAsAFreshRenderer) {
    GameObject* group = engine.CreateObject("Group");
    std::vector<MeshShape*> boxes;
    for (int i = 0; i < 6; ++i) {
        const float f = static_cast<float>(i);
        boxes.push_back(Shape("Box", MeshShape::Kind::Box, {f - 3, 0.5f, 0}, {1, 1, 1}, {0.15f * f, 1 - 0.15f * f, 0.5f, 1}));
        boxes.back()->gameObject().SetParent(group);
    }
    // Two tiles in one place: which one shows is the walk's order alone.
    for (const Color c : {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}})
        Shape("Tile", MeshShape::Kind::Quad, {2, 0.05f, 2}, {2, 0, 2}, c)->gameObject().SetParent(group);
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as built", [] {}},
        {"one moved", [&] { boxes[2]->gameObject().localPosition = {-1, 0.5f, 1}; }},
        {"walked in another order", [&] { group->children().back()->SetSiblingIndex(0); }},
        {"moved under another parent", [&] { boxes[1]->gameObject().SetParent(&floor->gameObject(), true); }},
        {"one gone", [&] { engine.DestroyImmediate(&boxes[3]->gameObject()); }},
        {"one added", [&] { Shape("New", MeshShape::Kind::Cylinder, {0, 0.5f, 1}, {1, 1, 1}, {1, 1, 0, 1}); }},
        {"nothing changed", [] {}},
    };
    const size_t bytes = static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h);
    std::vector<uint8_t> kept(bytes);
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        change();
        Draw();
        std::memcpy(kept.data(), surface->pixels, bytes);
        Renderer fresh(renderer, fonts());
        fresh.Draw(engine);
        EXPECT_EQ(std::memcmp(kept.data(), surface->pixels, bytes), 0);
    }
}

TEST_F(SceneTest, TheCameraMovingRedrawsEverything) {
    Shape("Box", MeshShape::Kind::Box, {0, 0.5f, 0}, {1, 1, 1}, {1, 0, 0, 1});
    Draw();
    ASSERT_TRUE(Reddish(At({0, 0.5f, 0})));
    rig->gameObject().localPosition = rig->gameObject().localPosition + Vec3{3, 0, 0};
    Draw();
    EXPECT_TRUE(Reddish(At({0, 0.5f, 0})));  // the same world point, now elsewhere on screen
    EXPECT_TRUE(Bluish(At({3, 0, 3})));
}

// What lies off the frame costs nothing, but a shape that reaches into it from outside is drawn.
TEST_F(SceneTest, OnlyWhatReachesTheFrameIsKept) {
    floor->gameObject().SetActive(false);
    Shape("Far", MeshShape::Kind::Box, {200, 0, 200}, {1, 1, 1}, {1, 0, 0, 1});
    scene().Collect(engine, 320, 240);
    EXPECT_EQ(scene().FacesDrawn(), 0u);
    // A long bar whose middle is far off to the side but whose end lies under the camera.
    MeshShape* bar = Shape("Bar", MeshShape::Kind::Box, {40, 0.5f, 0}, {82, 1, 1}, {1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Reddish(At({0, 0.5f, 0})));
    bar->gameObject().localScale = {0.01f, 1, 1};  // now it ends far from the frame
    scene().Collect(engine, 320, 240);
    EXPECT_EQ(scene().FacesDrawn(), 0u);
}

// A shape of a pixel or two, each of its faces narrower than a pixel (a guest's eye), still
// shows where it stands, at any place between pixel centres.
TEST_F(SceneTest, AShapeOfAPixelOrTwoStillShows) {
    floor->gameObject().SetActive(false);
    struct Case {
        Vec3 at;
        float size;
    };
    const Case cases[] = {{{0, 0, 0}, 0.12f}, {{0.37f, 0.11f, -0.23f}, 0.08f}, {{-1.61f, 0.5f, 0.94f}, 0.1f},
                          {{2.05f, 0.02f, 1.48f}, 0.15f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.z << " size " << c.size);
        MeshShape* dot = Shape("Eye", MeshShape::Kind::Sphere, c.at, {c.size, c.size, c.size}, {1, 0, 0, 1});
        Draw();
        EXPECT_TRUE(Reddish(At(c.at)));
        engine.DestroyImmediate(&dot->gameObject());
    }
}

TEST_F(SceneTest, FacesAreLitByTheirTurnToTheLight) {
    const Vec3 up{0, 1, 0}, down{0, -1, 0};
    EXPECT_GT(SceneRenderer::Shade(up), SceneRenderer::Shade({1, 0, 0}));
    EXPECT_GT(SceneRenderer::Shade(-SceneRenderer::LightDirection()), SceneRenderer::Shade(up));
    EXPECT_GT(SceneRenderer::Shade(down), 0.3f);  // faces in shadow are dim, not black
}

TEST_F(SceneTest, WithoutACameraOnlyTheBackgroundIsDrawn) {
    engine.DestroyImmediate(&rig->gameObject());
    ASSERT_EQ(engine.mainCamera, nullptr);
    SceneRenderer scene;
    scene.Collect(engine, 320, 240);
    EXPECT_EQ(scene.FacesDrawn(), 0u);
}

}  // namespace
}  // namespace nebula::test
