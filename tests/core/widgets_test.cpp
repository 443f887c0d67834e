// UI layout, hit testing and presses; camera rays; the navigation agent; the animator.
#include <gtest/gtest.h>

#include <vector>

#include "core/Animator.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/NavAgent.h"
#include "core/UI.h"

namespace nebula {
namespace {

// Each test builds its own engine with a 1280 x 720 screen and one canvas, so no state passes
// between tests. Screen positions are in pixels with y growing upwards from the bottom-left
// corner.
struct Screen {
    Engine e;
    GameObject* canvas;
    Screen() {
        e.screenWidth = 1280;
        e.screenHeight = 720;
        canvas = e.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    GameObject* Panel(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
        GameObject* o = e.CreateObject(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors on one point the rect does not stretch with its parent: sizeDelta is
        // its whole size and anchoredPosition is the offset of its pivot from that point.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }
};

TEST(UI, LayoutPlacesRectsInScreenPixelsAndHitsNearestFirst) {
    Screen s;
    GameObject* back = s.Panel("Back", s.canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
    GameObject* front = s.Panel("Front", s.canvas, {0, 0}, {100, 50}, {100, 100});
    front->tag = "Boton";
    s.e.Step(0.016);
    auto* rt = back->GetComponent<RectTransform>();
    // Centred on 1280 x 720: x starts at (1280 - 400) / 2 = 440 and y at (720 - 200) / 2 = 260.
    EXPECT_FLOAT_EQ(rt->ScreenMin().x, 440);
    EXPECT_FLOAT_EQ(rt->ScreenMin().y, 260);
    EXPECT_FLOAT_EQ(rt->ScreenSize().x, 400);
    // Anchored at the bottom-left corner: the pivot sits 100, 50 from it.
    EXPECT_FLOAT_EQ(front->GetComponent<RectTransform>()->ScreenMin().x, 50);
    EXPECT_FLOAT_EQ(front->GetComponent<RectTransform>()->ScreenMin().y, 0);

    // Grown about the centre, Back now spans x from -360 to 1640 and y from -640 to 1360. The
    // probed point (100, 50), the middle of Front, therefore lies in both, and the later sibling
    // must come first.
    back->GetComponent<RectTransform>()->sizeDelta = {2000, 2000};
    s.e.Step(0.016);
    auto hits = s.e.ui().HitTest({100, 50});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, front);
    EXPECT_EQ(hits[0].tag, "Boton");
    EXPECT_EQ(hits[1].object, back);
    front->SetActive(false);
    // There is no Step after the switch-off, so the hit test itself has to notice that Front is
    // hidden.
    EXPECT_EQ(s.e.ui().HitTest({100, 50}).size(), 1u);
}

TEST(UI, ATouchClicksTheButtonItBeganAndEndedOn) {
    Screen s;
    GameObject* b = s.Panel("Boton", s.canvas, {0.5f, 0.5f}, {}, {200, 100});
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    s.e.Step(0.016);
    // The button covers x 540 to 740 and y 310 to 410. Input is only recorded here; the following
    // Step turns it into a press, which is why each press and each release gets its own Step.
    s.e.input.Press(0, {640, 360});
    s.e.Step(0.016);
    EXPECT_TRUE(button->pressed);
    EXPECT_TRUE(s.e.ui().PointerOverUI(0));
    // A finger may drift between press and release: this point differs from the first but is still
    // inside the button, so it counts as a click.
    s.e.input.Release(0, {650, 365});
    s.e.Step(0.016);
    EXPECT_EQ(clicks, 1);
    // Dragged off the button before release: no click.
    s.e.input.Press(0, {640, 360});
    s.e.Step(0.016);
    s.e.input.Release(0, {10, 10});
    s.e.Step(0.016);
    EXPECT_EQ(clicks, 1);
    // Not interactable: neither a touch nor the driver's press gets through.
    button->interactable = false;
    EXPECT_NE(s.e.ui().Press("Canvas/Boton"), "");
    button->interactable = true;
    EXPECT_EQ(s.e.ui().Press("Boton"), "");
    // Press runs the listeners at once, without a Step. The count going from 1 to just 2 also
    // shows that the refused press added nothing.
    EXPECT_EQ(clicks, 2);
}

TEST(UI, ARectShownOrMovedSinceTheLastFrameIsLaidOutBeforeItIsHit) {
    Screen s;
    GameObject* menu = s.Panel("Menu", s.canvas, {0.5f, 0.5f}, {}, {400, 300});
    auto* group = menu->AddComponent<LayoutGroup>();
    group->kind = LayoutGroup::Kind::Vertical;
    GameObject* first = s.Panel("First", menu, {}, {}, {400, 100});
    GameObject* second = s.Panel("Second", menu, {}, {}, {400, 100});
    auto* button = second->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    // The menu is off during the first Step, so no earlier layout of it as shown and moved exists
    // for the later press to rely on.
    menu->SetActive(false);
    first->SetActive(false);
    s.e.Step(0.016);
    // Shown and moved between frames: the next press must see it where it is now.
    menu->SetActive(true);
    menu->GetComponent<RectTransform>()->anchoredPosition = {-300, 0};
    // Centred at x 640 and moved by -300, the menu spans x 140 to 540 and y 210 to 510. Its top
    // row is y 410 to 510, so this point is the middle of that row.
    s.e.input.Press(0, {340, 460});  // the top row, which the hidden first row leaves to the second
    s.e.Step(0.016);
    s.e.input.Release(0, {340, 460});
    s.e.Step(0.016);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(second->GetComponent<RectTransform>()->ScreenMin().y, 410);
    // Shown again, the first row takes its slot back at the next layout.
    first->SetActive(true);
    // No Step follows the change: HitTest brings the layout up to date, and the position read on
    // the next line depends on that call having come first.
    ASSERT_EQ(s.e.ui().HitTest({340, 460}).front().object, first);
    EXPECT_FLOAT_EQ(second->GetComponent<RectTransform>()->ScreenMin().y, 310);
}

// The layout keeps the hierarchy's shape between frames: each kind of change to that shape must
// still reach the next layout.
TEST(UI, EveryChangeToTheHierarchysShapeReachesTheNextLayout) {
    Screen s;
    GameObject* menu = s.Panel("Menu", s.canvas, {0.5f, 0.5f}, {}, {400, 300});
    menu->AddComponent<LayoutGroup>()->kind = LayoutGroup::Kind::Vertical;
    GameObject* a = s.Panel("A", menu, {}, {}, {400, 100});
    GameObject* b = s.Panel("B", menu, {}, {}, {400, 100});
    GameObject* other = s.Panel("Other", s.canvas, {0.5f, 0.5f}, {300, 0}, {400, 300});
    auto top = [](GameObject* o) { return o->GetComponent<RectTransform>()->ScreenMin().y; };
    s.e.Step(0.016);
    // The menu's top edge is at 360 + 150 = 510. Rows are stacked downwards from it, each 100
    // high, so their lower edges are at 410 and 310.
    ASSERT_FLOAT_EQ(top(a), 410);
    ASSERT_FLOAT_EQ(top(b), 310);

    b->SetSiblingIndex(0);  // reordered
    s.e.Step(0.016);
    EXPECT_FLOAT_EQ(top(b), 410);
    EXPECT_FLOAT_EQ(top(a), 310);

    // The Step between creating the child and giving it a rect lets a layout run while C has none,
    // so adding the component must count as a change by itself. Its 50 pixels then go below A: 310
    // - 50 = 260.
    GameObject* c = s.e.CreateObject("C", menu);  // a new child, given its rect afterwards
    s.e.Step(0.016);
    auto* rt = c->AddComponent<RectTransform>();
    rt->sizeDelta = {400, 50};
    s.e.Step(0.016);
    EXPECT_FLOAT_EQ(top(c), 260);

    // B's row is closed up, so A rises to 410 and C to 410 - 50 = 360.
    b->SetParent(other);  // moved to a parent without a group
    s.e.Step(0.016);
    EXPECT_FLOAT_EQ(top(a), 410);
    EXPECT_FLOAT_EQ(top(c), 360);
    EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->ScreenMin().x, 540);  // its centre on Other's lower left corner (740)

    // Destroy is deferred to a Step, so a second one is run to be sure of a layout without A. C is
    // then the sole row: 510 - 50 = 460.
    s.e.Destroy(a);  // destroyed: gone from the layout once freed
    s.e.Step(0.016);
    s.e.Step(0.016);
    EXPECT_FLOAT_EQ(top(c), 460);
}

// The layout is done again only after something it reads changes: each kind of change must reach
// the next frame's layout, which must then match a layout done afresh.
TEST(UI, EveryChangeOfWhatTheLayoutReadsReachesTheNextFrame) {
    struct Case {
        const char* what;
        void (*change)(Screen& s, GameObject& row, GameObject& free);
        bool moves;  // the rects end up elsewhere (a transform written by hand is put back)
    };
    auto rect = [](GameObject& o) { return o.GetComponent<RectTransform>(); };
    // The cases are stored as plain function pointers, so their lambdas may capture nothing. A
    // static local can be used without a capture, which an ordinary local like the one above could
    // not.
    static auto rectOf = [](GameObject& o) { return o.GetComponent<RectTransform>(); };
    const Case cases[] = {
        {"row widened on one axis", [](Screen&, GameObject& r, GameObject&) { rectOf(r)->sizeDelta.y = 140; }, true},
        {"free rect moved", [](Screen&, GameObject&, GameObject& f) { rectOf(f)->anchoredPosition = {-50, 20}; }, true},
        {"free rect re-anchored", [](Screen&, GameObject&, GameObject& f) { rectOf(f)->anchorMin = {0, 0}; }, true},
        {"free rect's pivot set by path",
         [](Screen&, GameObject&, GameObject& f) {
             // Writes through the reflected member path instead of assigning the field, so that
             // route has to mark the layout as changed too.
             detail::MakeComponentNode(rectOf(f))->Member("pivot")->Member("x")->Set(Value::Float(0));
         },
         true},
        {"group spacing", [](Screen&, GameObject& r, GameObject&) { r.parent()->GetComponent<LayoutGroup>()->spacing = 12; }, true},
        {"group padding", [](Screen&, GameObject& r, GameObject&) { r.parent()->GetComponent<LayoutGroup>()->paddingTop = 30; }, true},
        {"canvas follows the height", [](Screen& s, GameObject&, GameObject&) { s.canvas->GetComponent<Canvas>()->matchWidthOrHeight = 1; }, true},
        {"canvas made for a smaller screen", [](Screen& s, GameObject&, GameObject&) { s.canvas->GetComponent<Canvas>()->referenceResolution = {640, 480}; }, true},
        {"screen resized", [](Screen& s, GameObject&, GameObject&) { s.e.screenWidth = 1000; }, true},
        {"placed object moved by hand", [](Screen&, GameObject&, GameObject& f) { f.localPosition = {3, 4, 0}; }, false},
        {"moved while its canvas was off",
         [](Screen& s, GameObject&, GameObject& f) {
             // The rect changes while the canvas is off, and a Step passes before it is back on.
             // The change must stay pending through that Step and not be taken as already laid
             // out.
             auto* canvas = s.canvas->GetComponent<Canvas>();
             canvas->SetEnabled(false);
             s.e.Step(0.016);
             rectOf(f)->anchoredPosition = {-50, 20};
             s.e.Step(0.016);
             canvas->SetEnabled(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen s;
        s.canvas->GetComponent<Canvas>()->matchWidthOrHeight = 0;
        // The reference deliberately has another aspect than the screen: matching the width gives
        // a scale of 1280 / 1280 = 1, matching the height 720 / 800 = 0.9. With equal aspects, the
        // case that switches to the height would move nothing.
        s.canvas->GetComponent<Canvas>()->referenceResolution = {1280, 800};
        GameObject* menu = s.Panel("Menu", s.canvas, {0.5f, 0.5f}, {}, {400, 300});
        menu->AddComponent<LayoutGroup>()->kind = LayoutGroup::Kind::Vertical;
        GameObject* row = s.Panel("Row", menu, {}, {}, {400, 100});
        GameObject* below = s.Panel("Below", menu, {}, {}, {400, 100});
        GameObject* free = s.Panel("Free", s.canvas, {0.5f, 0.5f}, {300, 0}, {200, 100});
        // Gathers the lower-left corner and size of all three rects, twelve numbers, so that one
        // comparison catches a shift of any of them. Row growing to 140, for example, takes its
        // lower edge from 410 to 370 and Below's from 310 to 270.
        auto places = [&] {
            std::vector<float> v;
            for (GameObject* o : {row, below, free})
                for (Vec2 p : {rect(*o)->ScreenMin(), rect(*o)->ScreenSize()}) v.insert(v.end(), {p.x, p.y});
            return v;
        };
        s.e.Step(0.016);
        // Nothing changes before this second Step, so the case's change is made against a settled
        // layout that could be kept, not against the first one.
        s.e.Step(0.016);
        const auto before = places();
        c.change(s, *row, *free);
        s.e.Step(0.016);
        const auto after = places();
        EXPECT_EQ(after != before, c.moves);
        s.canvas->SetActive(false);  // a new shape: laid out afresh
        s.canvas->SetActive(true);
        s.e.ui().Layout();
        // Exact comparison of floats works because both layouts start from the same inputs. A rect
        // the previous frame had left stale would differ here.
        EXPECT_EQ(places(), after);
    }
}

TEST(UI, CanvasScaleFollowsTheScreen) {
    Screen s;
    // Both sides are double the fixture's, so the scale doubles whichever side the canvas matches.
    s.e.screenWidth = 2560;
    s.e.screenHeight = 1440;
    s.e.Step(0.016);
    EXPECT_FLOAT_EQ(s.canvas->GetComponent<Canvas>()->scaleFactor, 2.0f);
}

TEST(Camera, ScreenRaysHitTheLayerUnderTheProjectedPoint) {
    Engine e;
    GameObject* focus = e.CreateObject("Focus");
    auto* rig = e.CreateObject("Cam")->AddComponent<CameraRig>();
    rig->follow = focus;
    rig->lensSize = 20;
    GameObject* spa = e.CreateObject("Spa");
    spa->layer = e.LayerId("Spa");
    spa->localPosition = {8, 0, -3};
    spa->AddComponent<BoxCollider>()->size = {4, 4, 4};
    GameObject* other = e.CreateObject("Other");
    other->layer = e.LayerId("Recibidor");
    other->localPosition = {-8, 0, 5};
    other->AddComponent<BoxCollider>()->size = {4, 4, 4};
    e.Step(0.016);
    EXPECT_EQ(e.mainCamera, rig);
    const Vec2 p = rig->WorldToScreen(spa->position());
    // Projecting Spa's centre and casting back through that pixel must hit Spa whatever the
    // camera's angle, so the test needs no fixed screen coordinates.
    auto hit = e.physics.Raycast(rig->ScreenPointToRay(p), {e.LayerId("Spa")});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->gameObject(), spa);
    // The same ray with the other layer must miss: Spa is filtered out, and the box that is on
    // that layer stands well to the side.
    EXPECT_FALSE(e.physics.Raycast(rig->ScreenPointToRay(p), {e.LayerId("Recibidor")}));
}

TEST(NavAgent, WalksStraightAtItsSpeedAndStopsAtTheDestination) {
    Engine e;
    GameObject* o = e.CreateObject("Walker");
    auto* agent = o->AddComponent<NavAgent>();
    agent->speed = 2;
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    // Sixty steps make one second, so at speed 2 the walker is near x = 2. The tolerance of 0.05
    // allows for one step of 2 / 60, about 0.033, either way.
    for (int i = 0; i < 60; ++i) e.Step(1.0 / 60);
    EXPECT_NEAR(o->position().x, 2, 0.05);
    EXPECT_NEAR(o->eulerAngles().y, 90, 0.01);  // facing +x
    // In all 130 steps it could cover 4.33 units, more than the 4 it needs, so the exact check
    // below shows that it lands on the destination without overshooting.
    for (int i = 0; i < 70; ++i) e.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(o->position().x, 4);
    EXPECT_FALSE(agent->hasPath());
    agent->SetEnabled(false);
    // A disabled agent refuses a destination and reports that through the return value.
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
}

class Listener final : public Component {
    NEBULA_COMPONENT(Listener)
public:
    int hits = 0;
    // Publishes the counter under the name that the clip's event uses; the animator finds it by
    // that string on the same object, so the two spellings must agree.
    void Reflect(Reflector& r) override { r.Method("Hit", [this] { ++hits; }); }
};

TEST(Animator, TransitionsOnParametersAndFiresEventsAtClipTimes) {
    Engine e;
    AnimatorControllerDef def;
    def.name = "Door";
    def.parameters = {{"Abrir", AnimatorParameterDef::Type::Bool, 0}};
    def.defaultState = "Closed";
    // Closed is a looping clip of 1 s. Opening lasts 0.5 s, does not loop and calls Hit at 0.25 s.
    def.states = {{"Closed", 1, true, {}}, {"Opening", 0.5f, false, {{0.25f, "Hit", false, {}}}}};
    def.transitions = {{"Closed", "Opening", {{"Abrir", AnimatorConditionDef::Mode::If, 0}}, false, 1}};
    e.RegisterAnimatorController(def);
    Animator* anim = nullptr;
    Listener* l = nullptr;
    // Build must run the callback before it returns, since the two pointers filled in here are
    // used straight afterwards.
    e.Build([&] {
        GameObject* o = e.CreateObject("Door");
        anim = o->AddComponent<Animator>();
        anim->controller = "Door";
        l = o->AddComponent<Listener>();
    });
    e.Step(0.1);
    EXPECT_EQ(anim->CurrentState(), "Closed");
    anim->SetBool("Abrir", true);
    e.Step(0.1);
    EXPECT_EQ(anim->CurrentState(), "Opening");
    // The Step that took the transition left the new clip at time 0, so these two bring it to 0.2
    // s, just short of the event at 0.25 s.
    e.Step(0.1);
    e.Step(0.1);
    EXPECT_EQ(l->hits, 0);
    e.Step(0.1);  // 0.3 s into the clip: past the event
    EXPECT_EQ(l->hits, 1);
    // Another second takes the time far past the clip's 0.5 s end. Had it looped, the event would
    // have come round again at 0.75 s and 1.25 s.
    for (int i = 0; i < 10; ++i) e.Step(0.1);
    EXPECT_EQ(l->hits, 1);  // a clip that does not loop fires once
}

}  // namespace
}  // namespace nebula
