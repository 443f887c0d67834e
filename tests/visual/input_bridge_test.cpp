#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/InputBridge.h"
#include "core/Engine.h"
#include "core/UI.h"

namespace nebula::test {
namespace {

SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Wheel(float notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    return e;
}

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

SDL_Event TouchEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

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
    const Touch* Finger(int id) const {
        for (const Touch& t : engine.input.touches())
            if (t.fingerId == id) return &t;
        return nullptr;
    }
    float Spread() const {
        return Finger(InputBridge::kPinchB)->position.x - Finger(InputBridge::kPinchA)->position.x;
    }

    Engine engine;
    InputBridge bridge;
};

TEST_F(InputBridgeTest, TheMouseIsFingerZeroWithYUp) {
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), engine);
    Frame();
    ASSERT_NE(Finger(0), nullptr);
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Began);
    EXPECT_EQ(Finger(0)->position, (Vec2{100, 550}));
    bridge.Handle(Motion(130, 60), engine);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(Finger(0)->deltaPosition, (Vec2{30, -10}));
    bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 130, 60), engine);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Ended);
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
    EXPECT_EQ(Finger(0)->position, (Vec2{200, 1100}));
}

TEST_F(InputBridgeTest, TheWheelIsAPinchThatOpensOrCloses) {
    for (float notches : {1.0f, -2.0f}) {
        SCOPED_TRACE(notches);
        bridge.Handle(Motion(400, 300), engine);
        bridge.Handle(Wheel(notches), engine);
        Frame();
        ASSERT_NE(Finger(InputBridge::kPinchA), nullptr);
        EXPECT_EQ(Finger(InputBridge::kPinchA)->phase, TouchPhase::Began);
        const float start = Spread();
        EXPECT_FLOAT_EQ(start, InputBridge::kPinchSpread);
        EXPECT_FLOAT_EQ(
            (Finger(InputBridge::kPinchA)->position.x + Finger(InputBridge::kPinchB)->position.x) / 2, 400);
        for (int f = 0; f < InputBridge::kPinchFrames; ++f) {
            Frame();
            EXPECT_EQ(Finger(InputBridge::kPinchB)->phase, TouchPhase::Moved);
        }
        EXPECT_NEAR(Spread() / start, std::pow(InputBridge::kWheelStep, notches), 1e-3);
        Frame();
        EXPECT_EQ(Finger(InputBridge::kPinchA)->phase, TouchPhase::Ended);
        Frame();
        EXPECT_FALSE(bridge.PinchActive());
    }
}

TEST_F(InputBridgeTest, ARightDragPinchesAroundWhereItStarted) {
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 300), engine);
    Frame();
    ASSERT_NE(Finger(InputBridge::kPinchA), nullptr);
    const float start = Spread();
    bridge.Handle(Motion(460, 300), engine);  // to the right: apart
    Frame();
    EXPECT_GT(Spread(), start);
    bridge.Handle(Motion(360, 340), engine);  // to the left and down: together
    Frame();
    EXPECT_LT(Spread(), start);
    EXPECT_EQ(Finger(0), nullptr);  // no plain touch meanwhile
    bridge.Handle(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 360, 340), engine);
    Frame();
    EXPECT_EQ(Finger(InputBridge::kPinchB)->phase, TouchPhase::Ended);
}

TEST_F(InputBridgeTest, TouchFingersTakeFreeNumbers) {
    bridge.Handle(TouchEvent(SDL_FINGERDOWN, 77, 0.25f, 0.5f), engine);
    bridge.Handle(TouchEvent(SDL_FINGERDOWN, 91, 0.75f, 0.0f), engine);
    Frame();
    ASSERT_NE(Finger(0), nullptr);
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(0)->position, (Vec2{200, 300}));
    EXPECT_EQ(Finger(1)->position, (Vec2{600, 600}));
    bridge.Handle(TouchEvent(SDL_FINGERUP, 77, 0.25f, 0.5f), engine);
    Frame();
    Frame();
    bridge.Handle(TouchEvent(SDL_FINGERDOWN, 12, 0.5f, 0.5f), engine);
    Frame();
    EXPECT_EQ(Finger(0)->phase, TouchPhase::Began);  // the freed number again
    EXPECT_EQ(Finger(1)->phase, TouchPhase::Stationary);
    // Finger 1 is a touch now, so the right button cannot pinch with it.
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 300, 300), engine);
    EXPECT_FALSE(bridge.PinchActive());
}

TEST_F(InputBridgeTest, APressTheOverlayTakesNeverReachesTheGame) {
    bridge.interceptPress = [](Vec2 p) { return p.x < 100; };
    bridge.Handle(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 50), engine);
    Frame();
    EXPECT_EQ(engine.input.touchCount(), 0);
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
    ASSERT_EQ(engine.input.touchCount(), 4);
    EXPECT_NE(Finger(3), nullptr);  // the touch steps round the mouse and the pinch
    bridge.ReleaseAll(engine);
    Frame();
    for (const Touch& t : engine.input.touches()) EXPECT_EQ(t.phase, TouchPhase::Ended) << t.fingerId;
    EXPECT_EQ(Finger(0)->position, (Vec2{100, 550}));  // where it was, not where the pointer is
    Frame();
    EXPECT_EQ(engine.input.touchCount(), 0);
    EXPECT_FALSE(bridge.PinchActive());
}

TEST_F(InputBridgeTest, CameraKeysCountWhileHeldAndOppositeKeysCancel) {
    struct Step {
        SDL_Event event;
        Vec2 arrows;
        float zoom;
    };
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
    EXPECT_EQ(bridge.HeldArrows(), Vec2{});
    EXPECT_EQ(bridge.HeldZoom(), 0);
}

class UiInputTest : public InputBridgeTest {
protected:
    GameObject* NewCanvas(const char* name, int order) {
        GameObject* c = engine.CreateObject(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        c->AddComponent<RectTransform>();
        return c;
    }
    Button* Widget(GameObject* parent, const char* name, const char* tag, std::string* clicked) {
        GameObject* o = engine.CreateObject(name, parent);
        o->AddComponent<RectTransform>();
        o->tag = tag;
        auto* b = o->AddComponent<Button>();
        b->AddListener([clicked, name] { *clicked = name; });
        return b;
    }
};

TEST_F(UiInputTest, ClicksTheTopmostShownInteractableClose) {
    std::string clicked;
    // The windows canvas draws over the HUD though it was made first.
    GameObject* windows = NewCanvas("Windows", 10);
    GameObject* hud = NewCanvas("Hud", 0);
    Widget(hud, "HudClose", "Close", &clicked);
    Widget(windows, "Shop", "Close", &clicked);
    Button* settings = Widget(windows, "Settings", "Close", &clicked);
    Button* inner = Widget(&settings->gameObject(), "Inner", "Close", &clicked);  // drawn over its parent
    Widget(windows, "Plain", "Untagged", &clicked);  // on top, but not a close button

    struct Step {
        std::function<void()> change;
        const char* expected;
    };
    const Step steps[] = {
        {[] {}, "Inner"},
        {[&] { inner->interactable = false; }, "Settings"},
        {[&] { settings->gameObject().SetActive(false); }, "Shop"},
        {[&] { windows->SetActive(false); }, "HudClose"},
    };
    for (const Step& step : steps) {
        step.change();
        clicked.clear();
        bridge.Handle(Key(SDLK_ESCAPE), engine);
        EXPECT_EQ(clicked, step.expected);
    }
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
    EXPECT_FALSE(bridge.Handle(typed, engine));  // nobody is editing
    EXPECT_EQ(field->text, "");

    field->Click();
    EXPECT_EQ(FocusedInputField(engine), field);
    bridge.Handle(typed, engine);
    std::strcpy(typed.text.text, "x");
    bridge.Handle(typed, engine);
    bridge.Handle(Key(SDLK_BACKSPACE), engine);
    bridge.Handle(Key(SDLK_LEFT), engine);  // the field's, not the camera's
    EXPECT_EQ(bridge.HeldArrows(), Vec2{});
    EXPECT_EQ(field->text, "Zé");
    EXPECT_TRUE(ended.empty());
    bridge.Handle(Key(SDLK_RETURN), engine);
    EXPECT_EQ(ended, std::vector<std::string>{"Zé"});
    EXPECT_FALSE(field->focused);
    EXPECT_EQ(FocusedInputField(engine), nullptr);
}

}  // namespace
}  // namespace nebula::test
