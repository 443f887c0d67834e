// A component that throws in one of its callbacks is logged by class, object and callback, and
// the frame goes on for everyone else. One that fails in Awake or Start is switched off; one that
// fails elsewhere keeps running.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Animator.h"
#include "core/Engine.h"
#include "core/EngineLog.h"
#include "core/UI.h"

namespace nebula {
namespace {

// Throws from the one place whose name is in failIn, and puts that name in the message so the test
// can find it in the log. failIn is static because Awake and OnEnable run before a test could set
// a member on the instance.
class Thrower final : public Component {
    NEBULA_COMPONENT(Thrower)
public:
    static inline std::string failIn;  // the callback that throws
    int updates = 0;
    void Fail(const char* where) const {
        if (failIn == where) throw std::runtime_error(std::string("boom in ") + where);
    }
    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void OnDisable() override { Fail("OnDisable"); }
    void Start() override {
        // Comes before the routines, so a failing Start launches neither of them.
        Fail("Start");
        StartCoroutine(Steps());
        StartCoroutine(WaitFor());
    }
    void Update() override {
        ++updates;
        Fail("Update");
    }
    void LateUpdate() override { Fail("LateUpdate"); }
    void OnDestroy() override { Fail("OnDestroy"); }
    void OnTriggerEnter(Collider&) override { Fail("OnTriggerEnter"); }
    void OnApplicationFocus(bool) override { Fail("OnApplicationFocus"); }
    void OnApplicationQuit() override {
        if (failIn == "OnApplicationQuit") throw 42;  // not even a std::exception
    }
    void Reflect(Reflector& r) override {
        r.Method("Hit", [this] { Fail("animation event Hit"); });
    }
    Routine Steps() {
        co_await NextFrame();
        Fail("a routine step");
    }
    Routine WaitFor() {
        // The condition is never true, so the wait stays pending and is evaluated again until it
        // throws.
        co_await Until([this] {
            Fail("a routine's wait condition");
            return false;
        });
    }
};

// Lives on a separate object and counts its updates, which shows whether a frame got past the
// throwing component.
class Bystander final : public Component {
    NEBULA_COMPONENT(Bystander)
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Builds a fresh engine for one failing callback and collects the errors it logs. failIn and the
// sink are set before Build, because Awake, OnEnable and Start may fail as soon as the objects
// come to life.
struct Scene {
    Engine e;
    std::vector<std::string> errors;
    GameObject* obj = nullptr;
    Thrower* thrower = nullptr;
    Bystander* bystander = nullptr;
    Button* button = nullptr;
    explicit Scene(const std::string& failIn) {
        Thrower::failIn = failIn;
        EngineLog::SetSink([this](EngineLog::Level l, std::string_view m) {
            if (l == EngineLog::Level::Error) errors.emplace_back(m);
        });
        AnimatorControllerDef def;
        def.name = "Blink";
        def.defaultState = "On";
        // Hit is the method that Thrower reflects; its mark at 0.05 is passed within the three
        // opening steps of 0.03.
        def.states = {{"On", 1, true, {{0.05f, "Hit", false, {}}}}};
        e.RegisterAnimatorController(def);
        e.Build([&] {
            obj = e.CreateObject("Tricky");
            obj->AddComponent<SphereCollider>();
            thrower = obj->AddComponent<Thrower>();
            obj->AddComponent<Animator>()->controller = "Blink";
            button = obj->AddComponent<Button>();
            button->AddListener([] {
                // This throws from a listener held by the button, so the log is expected to name
                // Button and not Thrower.
                if (Thrower::failIn == "a click listener") throw std::logic_error("bad click");
            });
            GameObject* other = e.CreateObject("Other");
            other->AddComponent<SphereCollider>();
            bystander = other->AddComponent<Bystander>();
        });
    }
    ~Scene() {
        // Members are destroyed after this body, errors before the engine, so a message logged
        // during the engine's teardown would reach a dead vector through the captured this.
        // Clearing failIn also keeps Thrower from throwing during that teardown.
        EngineLog::SetSink(nullptr);
        Thrower::failIn.clear();
    }
};

TEST(CallbackGuard, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    struct Case {
        const char* callback;
        std::function<void(Scene&)> provoke;  // after three frames
        bool keepsUpdating;
        const char* component = "Thrower";  // whose callback it was
    };
    // Cases with an empty provoke fail by themselves within the three opening frames; the others
    // need an outside push, such as a click or a lost focus.
    const Case cases[] = {
        {"Awake", [](Scene&) {}, false},
        {"OnEnable", [](Scene&) {}, true},
        {"Start", [](Scene&) {}, false},
        {"Update", [](Scene&) {}, true},
        {"LateUpdate", [](Scene&) {}, true},
        {"OnTriggerEnter", [](Scene&) {}, true},  // the two spheres overlap at the origin
        {"a routine step", [](Scene&) {}, true},
        {"a routine's wait condition", [](Scene&) {}, true},
        {"animation event Hit", [](Scene&) {}, true},
        {"a click listener", [](Scene& s) { s.button->Click(); }, true, "Button"},
        {"OnApplicationFocus", [](Scene& s) { s.e.SetFocus(false); }, true},
        {"OnApplicationQuit", [](Scene& s) { s.e.Quit(); }, true},
        {"OnDisable", [](Scene& s) { s.obj->SetActive(false); s.obj->SetActive(true); }, true},
        {"OnDestroy", [](Scene& s) { s.e.Destroy(s.obj); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.callback);
        Scene s(c.callback);
        for (int i = 0; i < 3; ++i) s.e.Step(0.03);
        c.provoke(s);
        // Read after the provocation, so that only updates from the two steps below count as going
        // on.
        const int before = s.thrower->updates;
        s.e.Step(0.03);
        s.e.Step(0.03);
        ASSERT_FALSE(s.errors.empty());
        // A callback that throws in every frame can log many lines, so only the first is examined.
        const std::string& line = s.errors.front();
        EXPECT_NE(line.find(c.callback), std::string::npos) << line;
        EXPECT_NE(line.find(c.component), std::string::npos) << line;
        EXPECT_NE(line.find("\"Tricky\""), std::string::npos) << line;
        // Three steps before the provocation and two after it make five.
        EXPECT_EQ(s.bystander->updates, 5);  // every frame ran to its end
        // After OnDestroy the component may already be freed, so its pointer must not be read
        // here.
        if (std::string(c.callback) != "OnDestroy") {
            EXPECT_EQ(s.thrower->updates > before, c.keepsUpdating);
        }
    }
}

TEST(CallbackGuard, AFailedAwakeOrStartSwitchesOnlyThatComponentOff) {
    for (const char* where : {"Awake", "Start"}) {
        SCOPED_TRACE(where);
        Scene s(where);
        s.e.Step(0.03);
        EXPECT_FALSE(s.thrower->enabled());
        EXPECT_EQ(s.thrower->updates, 0);
        // The button sits on the same object, so this tells a disabled component from a disabled
        // object.
        EXPECT_TRUE(s.button->enabled());
        EXPECT_EQ(s.errors.size(), 1u);  // logged once, not every frame
    }
}

}  // namespace
}  // namespace nebula
