/*
 * Feeds hand-built SDL events to InputBridge and checks what the engine and the bridge make of
 * them. Touches and wheel or drag zoom are read after Frame, which runs the bridge's step and then
 * the engine's; held keys, Escape clicks and typed text are read straight after Handle. SDL counts
 * y downwards from the top of the window while touch positions count it upwards, so the expected
 * values are flipped by the surface height.
 */
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/InputBridge.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/UI.h"
#include "core/UIBuilder.h"
#include "presentation/Controles.h"
#include "presentation/MenuPausa.h"
#include "presentation/PresentationScene.h"
#include "scenedata/GameData.h"

namespace nebula::test {
namespace {

// A button press or release in window coordinates, y down. The event starts zeroed, so fields not
// set here are 0.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The button state in the event stays 0, so a drag shows only through the press handled before it.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Sets both the exact and the whole-number amount. The cast cuts towards zero, so half a notch
// would leave y at 0 with preciseY at 0.5.
SDL_Event Wheel(float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    return e;
}

// Only the key code is set, with no modifiers, which is why SDLK_EQUALS further down stands for an
// unshifted key.
SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event KeyUp(SDL_Keycode key) {
    SDL_Event e = Key(key);
    e.type = SDL_KEYUP;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: (0.25, 0.5) on 800 x 600 is
// pixel (200, 300).
SDL_Event TouchEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The engine's screen and the bridge's surface are set to the same 800 x 600 with a scale of 1, so
// window pixels and engine pixels differ only in the direction of y.
class InputBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.screenWidth = 800;
        engine.screenHeight = 600;
        bridge.SetSurface(800, 600, 1, 1);
    }
    // One frame: the bridge's frame step, then the engine's.
    void Frame() {
        bridge.BeginFrame(engine);
        engine.Step(1.0 / 60);
    }
    // Null when no current touch has this number. The tests look a finger up afresh after each
    // Frame instead of keeping the pointer.
    const Touch* Finger(int id) const {
        for (const Touch& t : engine.input.touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }

    Engine engine;
    InputBridge bridge;
};

TEST_F(InputBridgeTest, TheMouseIsFingerZeroWithYUp) {
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), engine);
    Frame();
    ASSERT_NE(Finger(0), nullptr);
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Began);
    // y is 600 - 50 = 550.
    EXPECT_EQ(Finger(0)->position, (Vec2{100, 550}));
    EXPECT_TRUE(Finger(0)->mouse);
    bridge.Handle(Motion(130, 60), engine);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Moved);
    // The pointer went from (100, 550) to (130, 540), so moving down the window gives a negative
    // y.
    EXPECT_EQ(Finger(0)->deltaPosition, (Vec2{30, -10}));
    bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 60), engine);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and is gone in the next.
    Frame();
    EXPECT_EQ(engine.input.touchCount(), 0);
    bridge.Handle(Motion(10, 10), engine);  // moving without a button is no touch
    Frame();
    EXPECT_EQ(engine.input.touchCount(), 0);
}

TEST_F(InputBridgeTest, HighDensityScreensCountInDrawablePixels) {
    bridge.SetSurface(1600, 1200, 2, 2);
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), engine);
    Frame();
    // Positions are scaled before the flip: x is 100 * 2 = 200 and y is 1200 - 50 * 2 = 1100, from
    // the height given to SetSurface.
    EXPECT_EQ(Finger(0)->position, (Vec2{200, 1100}));
}

// The wheel and a right-drag zoom through the camera, about the pointer, and are never touches:
// a pinch's lift would swallow the next click.
TEST_F(InputBridgeTest, TheWheelAndARightDragZoomWithoutTouches) {
    GameData data;
    engine.Build([&] {
        const UIBuilder ui{engine};
        SceneContext ctx{engine, data, engine.CreateObject("Hotel"), ui.Canvas("HUD", 0), ui.Canvas("Ventanas", 10)};
        BuildPresentation(ctx);
    });
    Frame();
    Controles* c = Controles::Instance;
    ASSERT_NE(c, nullptr);
    c->cam->lensSize = 20;
    // The rows run in order on the same camera, so each lens follows from the one before. With k
    // for kPasoRueda: 20 becomes 20 / k, two notches out make it 20 * k, the drag in brings back
    // 20, and the drag back gives 20 * k. A smaller lens is closer. The drag goes 20 px right and
    // 20 px up, which together make the 40 px of one notch.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        float lens;
    } cases[] = {
        {"a notch up closes in", {Motion(400, 300), Wheel(1)}, 20 / Controles::kPasoRueda},
        {"two notches down widen", {Wheel(-2)}, 20 * Controles::kPasoRueda},
        {"a right-drag up and right closes in, one notch per 40 px",
         {Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 300), Motion(420, 280)}, 20},
        {"and left or down widens again", {Motion(400, 300), Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 400, 300)},
         20 * Controles::kPasoRueda},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        for (const SDL_Event& ev : k.events) bridge.Handle(ev, engine);
        Frame();
        EXPECT_NEAR(c->cam->lensSize, k.lens, 1e-3f);
        EXPECT_EQ(engine.input.touchCount(), 0);
        EXPECT_FALSE(c->ZoomFin);
    }
    // The button-up in the last row has ended the drag.
    EXPECT_FALSE(bridge.RightDragging());
}

TEST_F(InputBridgeTest, TouchFingersTakeFreeNumbers) {
    bridge.Handle(TouchEvent(SDL_FINGERDOWN, 77, 0.25f, 0.5f), engine);
    bridge.Handle(TouchEvent(SDL_FINGERDOWN, 91, 0.75f, 0.0f), engine);
    Frame();
    ASSERT_NE(Finger(0), nullptr);
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(0)->position, (Vec2{200, 300}));
    // A fraction of 0 is the top edge, which is y = 600 once flipped.
    EXPECT_EQ(Finger(1)->position, (Vec2{600, 600}));
    bridge.Handle(TouchEvent(SDL_FINGERUP, 77, 0.25f, 0.5f), engine);
    // The first frame reports the lift as Ended and the second drops the touch, which frees number
    // 0 for the next finger.
    Frame();
    Frame();
    bridge.Handle(TouchEvent(SDL_FINGERDOWN, 12, 0.5f, 0.5f), engine);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Began);  // the freed number again
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Stationary);
    EXPECT_FALSE(Finger(1)->mouse);
}

TEST_F(InputBridgeTest, APressTheOverlayTakesNeverReachesTheGame) {
    // Returning true claims the press for the overlay. Here x = 50 is claimed and x = 150 goes
    // through.
    bridge.interceptPress = [](Vec2 p) { return p.x < 100; };
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50), engine);
    Frame();
    EXPECT_EQ(engine.input.touchCount(), 0);
    // The claimed press is released in the same frame as the next one starts, and that release
    // must not disturb the new touch.
    bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 50), engine);
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 50), engine);
    Frame();
    EXPECT_EQ(engine.input.touchCount(), 1);
}

TEST_F(InputBridgeTest, LosingFocusLetsGoOfEveryTouch) {
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), engine);
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300), engine);
    bridge.Handle(TouchEvent(SDL_FINGERDOWN, 5, 0.5f, 0.5f), engine);
    Frame();
    ASSERT_EQ(engine.input.touchCount(), 2);
    EXPECT_NE(Finger(1), nullptr);  // the touch steps round the mouse; the right button is no touch
    EXPECT_TRUE(bridge.RightDragging());
    // Touches are not dropped on the spot: they come out as Ended in the next frame, so the game
    // sees them finish, and are gone in the one after.
    bridge.ReleaseAll(engine);
    Frame();
    for (const Touch& t : engine.input.touches()) EXPECT_EQ(t.phase, TouchPhase::Ended) << t.fingerId;
    EXPECT_EQ(Finger(0)->position, (Vec2{100, 550}));  // where it was, not where the pointer is
    Frame();
    EXPECT_EQ(engine.input.touchCount(), 0);
    EXPECT_FALSE(bridge.RightDragging());
}

TEST_F(InputBridgeTest, CameraKeysCountWhileHeldAndOppositeKeysCancel) {
    struct Step {
        SDL_Event event;
        Vec2 arrows;
        float zoom;
    };
    // The steps build on each other, since keys stay held until their key-up. Letting go of right
    // while left is still down gives -1, so each key is tracked by itself rather than the last one
    // winning. Zoom is -1 for closer and 1 for wider: with equals and keypad minus both held it is
    // 0, and releasing equals leaves 1.
    const Step steps[] = {
        {Key(SDLK_RIGHT), {1, 0}, 0},
        {Key(SDLK_UP), {1, 1}, 0},
        {Key(SDLK_LEFT), {0, 1}, 0},  // right and left together cancel
        {KeyUp(SDLK_RIGHT), {-1, 1}, 0},
        {KeyUp(SDLK_UP), {-1, 0}, 0},
        {Key(SDLK_EQUALS), {-1, 0}, -1},  // "+" without shift: closer
        {Key(SDLK_KP_MINUS), {-1, 0}, 0},
        {KeyUp(SDLK_EQUALS), {-1, 0}, 1},
        {Key(SDLK_a), {-1, 0}, 1},  // not a camera key
    };
    for (const Step& s : steps) {
        bridge.Handle(s.event, engine);
        EXPECT_EQ(bridge.HeldArrows(), s.arrows) << "after key " << s.event.key.keysym.sym;
        EXPECT_EQ(bridge.HeldZoom(), s.zoom) << "after key " << s.event.key.keysym.sym;
    }
    // Focus lost: the key-up may never come, so nothing stays held.
    bridge.ReleaseAll(engine);
    // Left and keypad minus were still held at this point, as (-1, 0) and 1, so the zeros come
    // from ReleaseAll.
    EXPECT_EQ(bridge.HeldArrows(), Vec2{});
    EXPECT_EQ(bridge.HeldZoom(), 0);
}

class UiInputTest : public InputBridgeTest {
protected:
    GameObject* NewCanvas(const char* name, int order) { return UIBuilder{engine}.Canvas(name, order); }
    // Makes a 60 x 60 button that writes its name into clicked. The listener keeps both pointers,
    // so the name must be a literal or outlive the button, and so must the string.
    Button* Widget(GameObject* parent, const char* name, const char* tag, std::string* clicked, Vec2 at = {100, 100}) {
        GameObject* o = UIBuilder{engine}.Box(parent, name, {0, 0}, at, {60, 60}, "rounded", {1, 1, 1, 1});
        o->tag = tag;
        auto* b = o->AddComponent<Button>();
        b->AddListener([clicked, name] { *clicked = name; });
        return b;
    }
};

TEST_F(UiInputTest, EscapeClicksTheTopmostCloseButtonAClickCouldReach) {
    std::string clicked;
    // The windows canvas draws over the HUD though it was made first.
    GameObject* windows = NewCanvas("Windows", 10);
    GameObject* hud = NewCanvas("Hud", 0);
    Widget(hud, "HudClose", "Close", &clicked, {100, 100});
    Button* shop = Widget(windows, "Shop", "Close", &clicked, {300, 100});
    Button* settings = Widget(windows, "Settings", "Close", &clicked, {500, 100});
    Button* inner = Widget(&settings->gameObject(), "Inner", "Close", &clicked, {80, 0});  // drawn over its parent
    Widget(windows, "Plain", "Untagged", &clicked, {700, 100});  // on top, but not a close button
    // Lies on the same spot as HudClose but on the higher canvas. It starts switched off so that
    // the last step can bring it in.
    Widget(windows, "Cover", "Untagged", &clicked, {100, 100})->gameObject().SetActive(false);

    struct Step {
        std::function<void()> change;
        const char* expected;
    };
    // The changes pile up: each one puts the current top close button out of reach, so Escape
    // falls to the next below. Switching Settings off takes its child Inner with it.
    const Step steps[] = {
        {[] {}, "Inner"},
        {[&] { inner->interactable = false; }, "Settings"},
        {[&] { settings->gameObject().SetActive(false); }, "Shop"},
        // A panel slid out of view stays switched on; its close button is no longer the top one.
        {[&] { shop->gameObject().GetComponent<RectTransform>()->anchoredPosition = {300, -500}; }, "HudClose"},
        // A button covered by a window is not the one a click would reach.
        {[&] { windows->Find("Cover")->SetActive(true); }, ""},
    };
    for (const Step& step : steps) {
        step.change();
        // Cleared before each Escape, so an empty string afterwards means that nothing was
        // clicked.
        clicked.clear();
        bridge.Handle(Key(SDLK_ESCAPE), engine);
        EXPECT_EQ(clicked, step.expected);
    }
    // The last close button still in view goes with its canvas, so the search has nothing left to
    // return.
    hud->SetActive(false);
    EXPECT_EQ(TopmostCloseButton(engine), nullptr);
}

TEST_F(UiInputTest, TypedTextGoesToTheFieldBeingEdited) {
    GameObject* canvas = NewCanvas("Canvas", 0);
    GameObject* o = engine.CreateObject("Name", canvas);
    o->AddComponent<RectTransform>();
    auto* field = o->AddComponent<InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.push_back([&](const std::string& t) { ended.push_back(t); });

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "Zé");
    // False tells the caller that the event was not used.
    EXPECT_FALSE(bridge.Handle(typed, engine));  // nobody is editing
    EXPECT_EQ(field->text, "");

    field->Click();
    EXPECT_EQ(FocusedInputField(engine), field);
    bridge.Handle(typed, engine);
    std::strcpy(typed.text.text, "x");
    bridge.Handle(typed, engine);
    // Takes back the "x" just typed, so the text is "Zé" again.
    bridge.Handle(Key(SDLK_BACKSPACE), engine);
    bridge.Handle(Key(SDLK_LEFT), engine);  // the field's, not the camera's
    EXPECT_EQ(bridge.HeldArrows(), Vec2{});
    EXPECT_EQ(field->text, "Zé");
    EXPECT_TRUE(ended.empty());
    // Return ends the edit: the listener gets the final text once and the field loses focus.
    // Nothing was reported while typing.
    bridge.Handle(Key(SDLK_RETURN), engine);
    EXPECT_EQ(ended, std::vector<std::string>{"Zé"});
    EXPECT_FALSE(field->focused);
    EXPECT_EQ(FocusedInputField(engine), nullptr);
}

}  // namespace
}  // namespace nebula::test
