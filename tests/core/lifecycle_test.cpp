// Lifecycle order, routines and activation, as the game's components rely on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"

namespace nebula {
namespace {

// Shared by the tests and kept outside the components, so that events of destroyed ones can still
// be read. A test that checks it must clear it first, or entries of an earlier test would count.
std::vector<std::string> g_events;

// Logs each callback as its id, a dot and the callback's name. Update is logged only the first
// time, and the end of frame once, through a routine begun in Start, so that entries stay unique
// and IndexOf can compare their positions.
class Probe final : public Component {
    NEBULA_COMPONENT(Probe)
public:
    std::string id;
    int updates = 0;
    void Awake() override { g_events.push_back(id + ".Awake"); }
    void OnEnable() override { g_events.push_back(id + ".OnEnable"); }
    void OnDisable() override { g_events.push_back(id + ".OnDisable"); }
    void Start() override {
        g_events.push_back(id + ".Start");
        StartCoroutine(AtEndOfFrame());
    }
    void Update() override {
        if (updates++ == 0) g_events.push_back(id + ".Update");
    }
    void OnDestroy() override { g_events.push_back(id + ".OnDestroy"); }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        g_events.push_back(id + ".EndOfFrame");
    }
};

// Supplies the routines under test: Tick never ends by itself, while Outer runs Inner twice and
// then sets finished, so ticks and finished together show how far it has come.
class Counter final : public Component {
    NEBULA_COMPONENT(Counter)
public:
    int ticks = 0;
    bool finished = false;
    Routine Tick(float every) {
        while (true) {
            co_await Seconds(every);
            ++ticks;
        }
    }
    Routine Inner() {
        co_await NextFrame();
        ++ticks;
    }
    Routine Outer() {
        co_await Inner();
        co_await Inner();
        finished = true;
    }
};

// Returns the first position of an event, and fails the test if it is absent. Some tests drop the
// result and call it only to require that the event happened.
size_t IndexOf(const std::string& e) {
    for (size_t i = 0; i < g_events.size(); ++i)
        if (g_events[i] == e) return i;
    ADD_FAILURE() << "missing event " << e;
    return 0;
}

TEST(Lifecycle, SceneLoadAwakesAllBeforeAnyStartAndStartsBeforeUpdate) {
    g_events.clear();
    Engine e;
    e.RegisterScene("s", [](Engine& en) {
        for (const char* id : {"a", "b", "c"}) {
            GameObject* o = en.CreateObject(id);
            // The id is set after AddComponent, yet Awake already logs it, because the load wakes
            // objects only after the scene function has returned.
            o->AddComponent<Probe>()->id = id;
        }
    });
    // Three probes with Awake, OnEnable and Start each give the nine events expected below.
    e.LoadSceneNow("s");
    // The load awoke and then started everything; no Update yet.
    EXPECT_EQ(g_events.size(), 9u);
    e.Step(1.0 / 60);
    // Comparing the last Awake with the first Start covers all pairs of probes in one check.
    size_t lastAwake = 0, firstStart = g_events.size();
    for (size_t i = 0; i < g_events.size(); ++i) {
        if (g_events[i].find(".Awake") != std::string::npos) lastAwake = i;
        if (g_events[i].find(".Start") != std::string::npos) firstStart = std::min(firstStart, i);
    }
    EXPECT_LT(lastAwake, firstStart);
    for (const char* id : {"a", "b", "c"}) {
        const std::string s(id);
        EXPECT_LT(IndexOf(s + ".Awake"), IndexOf(s + ".OnEnable"));
        EXPECT_LT(IndexOf(s + ".Start"), IndexOf(s + ".Update"));
        EXPECT_LT(IndexOf(s + ".Update"), IndexOf(s + ".EndOfFrame"));
    }
    // Every Update of the frame comes before any end-of-frame wait resumes.
    EXPECT_LT(IndexOf("c.Update"), IndexOf("a.EndOfFrame"));
}

TEST(Lifecycle, LoadingASceneDestroysAllButKeptObjects) {
    g_events.clear();
    Engine e;
    e.RegisterScene("one", [](Engine& en) {
        GameObject* keep = en.CreateObject("keep");
        keep->AddComponent<Probe>()->id = "keep";
        en.DontDestroyOnLoad(keep);
        en.CreateObject("drop")->AddComponent<Probe>()->id = "drop";
    });
    e.RegisterScene("two", [](Engine&) {});
    e.LoadSceneNow("one");
    e.LoadScene("two");
    // The checks wait for this step, so the scene change requested above has a frame to take
    // place.
    e.Step(0.016);
    EXPECT_NE(e.Find("keep"), nullptr);
    EXPECT_EQ(e.Find("drop"), nullptr);
    EXPECT_EQ(e.CurrentScene(), "two");
    IndexOf("drop.OnDestroy");
    for (auto& ev : g_events) EXPECT_NE(ev, "keep.OnDestroy");
}

TEST(Lifecycle, ComponentOfAnInactiveObjectAwakesWhenShown) {
    g_events.clear();
    Engine e;
    GameObject* o = nullptr;
    e.Build([&] {
        o = e.CreateObject("hidden");
        o->AddComponent<Probe>()->id = "h";
        // Switched off before Build wakes anything, so the probe logs nothing at all, not even
        // OnDisable.
        o->SetActive(false);
    });
    EXPECT_TRUE(g_events.empty());
    o->SetActive(true);
    // No Start appears, because no frame has been stepped since the object was shown.
    EXPECT_EQ(g_events, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(g_events.back(), "h.OnDisable");
}

// A frame starts only the components that became ready since the last one, so every way of
// becoming ready must be seen, including being shown by a build that did not make it, and a
// component made ready by another's Start before its own turn waits for the next frame.
TEST(Lifecycle, EveryWayOfBecomingReadyStartsTheComponentInCreationOrder) {
    g_events.clear();
    Engine e;
    GameObject* shownByBuild = e.CreateObject("a");
    shownByBuild->AddComponent<Probe>()->id = "a";  // awoken at once, started at the next frame
    shownByBuild->SetActive(false);
    GameObject* enabled = e.CreateObject("b");
    auto* b = enabled->AddComponent<Probe>();
    b->id = "b";
    b->SetEnabled(false);
    GameObject* shown = e.CreateObject("c");
    shown->AddComponent<Probe>()->id = "c";
    shown->SetActive(false);
    e.Step(0.016);
    for (const char* id : {"a.Start", "b.Start", "c.Start"})
        EXPECT_EQ(std::count(g_events.begin(), g_events.end(), id), 0) << id;
    g_events.clear();
    e.Build([&] { shownByBuild->SetActive(true); });
    b->SetEnabled(true);
    shown->SetActive(true);
    e.Step(0.016);
    EXPECT_LT(IndexOf("a.Start"), IndexOf("b.Start"));
    EXPECT_LT(IndexOf("b.Start"), IndexOf("c.Start"));
}

TEST(Routines, TimedWaitsUseGameTimeAndStopByHandle) {
    Engine e;
    Counter* c = e.CreateObject("c")->AddComponent<Counter>();
    RoutineHandle h = c->StartCoroutine(c->Tick(0.5f));
    // Twenty-nine frames are about 0.483 s, just short of the first half-second wait.
    for (int i = 0; i < 29; ++i) e.Step(1.0 / 60);
    EXPECT_EQ(c->ticks, 0);
    for (int i = 0; i < 40; ++i) e.Step(1.0 / 60);  // past 1.1 s: each wait ends on the first frame after it
    EXPECT_EQ(c->ticks, 2);
    c->StopCoroutine(h);
    EXPECT_FALSE(h);
    // Another second, which would add about two ticks if the loop were still running.
    for (int i = 0; i < 60; ++i) e.Step(1.0 / 60);
    EXPECT_EQ(c->ticks, 2);
    c->StopCoroutine(h);  // stopping again is harmless
}

TEST(Routines, SwitchingTheObjectOffStopsAllItsRoutines) {
    Engine e;
    GameObject* o = e.CreateObject("c");
    Counter* c = o->AddComponent<Counter>();
    c->StartCoroutine(c->Tick(0.1f));
    c->StartCoroutine(c->Tick(0.2f));
    EXPECT_EQ(e.routines.Count(), 2u);
    o->SetActive(false);
    EXPECT_EQ(e.routines.Count(), 0u);
    o->SetActive(true);
    // Half a second outlasts both waits, so a tick here would mean that showing the object had
    // revived a stopped routine.
    for (int i = 0; i < 30; ++i) e.Step(1.0 / 60);
    EXPECT_EQ(c->ticks, 0);
    // Nor can one start while the object is off.
    o->SetActive(false);
    EXPECT_FALSE(c->StartCoroutine(c->Tick(0.1f)));
}

TEST(Routines, NestedRoutinesRunToTheirEndBeforeTheOuterGoesOn) {
    Engine e;
    Counter* c = e.CreateObject("c")->AddComponent<Counter>();
    c->StartCoroutine(c->Outer());
    // This step ends the first Inner, and Outer enters the second, whose own NextFrame holds it
    // until the step after. That one ends the second Inner and sets finished in the same frame.
    e.Step(0.016);
    EXPECT_EQ(c->ticks, 1);
    EXPECT_FALSE(c->finished);
    e.Step(0.016);
    EXPECT_EQ(c->ticks, 2);
    EXPECT_TRUE(c->finished);
    EXPECT_EQ(e.routines.Count(), 0u);
}

// A wait condition that owns what it waits on (an asynchronous answer, say) lets it go exactly once,
// whether the wait ends or the routine is stopped while waiting.
class Waiter final : public Component {
    NEBULA_COMPONENT(Waiter)
public:
    bool ended = false;
    Routine WaitFor(std::shared_ptr<bool> answer) {
        // The lambda holds its own copy of the pointer, so the test can read from use_count
        // whether the wait has let go of it.
        auto answered = [answer] { return *answer; };
        co_await Until(answered);
        ended = true;
    }
};

TEST(Routines, AConditionOwningItsStateReleasesItOnce) {
    for (const bool stopEarly : {false, true}) {
        auto answer = std::make_shared<bool>(false);
        {
            Engine e;
            Waiter* w = e.CreateObject("w")->AddComponent<Waiter>();
            RoutineHandle h = w->StartCoroutine(w->WaitFor(answer));
            e.Step(0.016);
            // Only more than one is required, since the number of copies held while waiting is a
            // detail of the routine machinery.
            EXPECT_GT(answer.use_count(), 1);
            // Stopped before the answer turns true, so ended must stay false in this run even
            // though the condition would now hold.
            if (stopEarly) w->StopCoroutine(h);
            *answer = true;
            e.Step(0.016);
            e.Step(0.016);
            EXPECT_EQ(w->ended, !stopEarly);
            EXPECT_EQ(answer.use_count(), 1) << (stopEarly ? "stopped" : "ended");
        }
        // Checked again with the engine gone: a second release during teardown would take the
        // count below the one reference held here.
        EXPECT_EQ(answer.use_count(), 1);
    }
}

TEST(Routines, DestroyingTheObjectStopsItsRoutines) {
    Engine e;
    GameObject* o = e.CreateObject("c");
    Counter* c = o->AddComponent<Counter>();
    c->StartCoroutine(c->Tick(0.1f));
    e.Destroy(o);
    // Longer than the 0.1 s wait, so a routine that had survived its object would come due in this
    // step.
    e.Step(0.2);
    EXPECT_EQ(e.routines.Count(), 0u);
    EXPECT_EQ(e.ObjectCount(), 0u);
}

TEST(Routines, ManyStopsByHandleAndByOwnerLeaveEveryOtherRoutineOnTime) {
    // Enough routines that stopped ones are dropped in batches while others still run.
    Engine e;
    std::vector<Counter*> counters;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 200; ++i) {
        counters.push_back(e.CreateObject("c" + std::to_string(i))->AddComponent<Counter>());
        // A wait of zero seconds ends once per frame, so ticks equals the number of frames the
        // routine has lived through.
        handles.push_back(counters.back()->StartCoroutine(counters.back()->Tick(0.0f)));
    }
    e.Step(0.016);
    // Stops the 100 even counters by handle; the next line destroys 1, 5, 9 and so on up to 197,
    // which is 50 more. The 50 left are 3, 7, 11 up to 199, and the count must already say so
    // before another step.
    for (int i = 0; i < 200; i += 2) counters[static_cast<size_t>(i)]->StopCoroutine(handles[static_cast<size_t>(i)]);
    for (int i = 1; i < 200; i += 4) e.Destroy(&counters[static_cast<size_t>(i)]->gameObject());
    EXPECT_EQ(e.routines.Count(), 50u);
    for (int f = 0; f < 3; ++f) e.Step(0.016);
    for (int i = 3; i < 200; i += 4) {
        // One step before the stops and three after them make four; the stopped even counters
        // below stay at one. Destroyed counters are left out of both loops because their pointers
        // may no longer be valid.
        EXPECT_EQ(counters[static_cast<size_t>(i)]->ticks, 4) << i;
        EXPECT_TRUE(e.routines.IsRunning(handles[static_cast<size_t>(i)].id));
    }
    for (int i = 0; i < 200; i += 2) EXPECT_EQ(counters[static_cast<size_t>(i)]->ticks, 1) << i;
    // A routine started after the drops gets a handle of its own that stops only it.
    RoutineHandle late = counters[3]->StartCoroutine(counters[3]->Tick(0.0f));
    counters[3]->StopCoroutine(late);
    e.Step(0.016);
    // The first routine adds the fifth tick. Four would mean that stopping late had hit the wrong
    // routine, and six that late was still running.
    EXPECT_EQ(counters[3]->ticks, 5);
    EXPECT_EQ(e.routines.Count(), 50u);
}

TEST(Lifecycle, UnloadingDestroysEachComponentOnceAndKeptPartnersGetTheirExit) {
    g_events.clear();
    Engine e;
    GameObject* kept = nullptr;
    e.RegisterScene("big", [&](Engine& en) {
        kept = en.CreateObject("kept");
        kept->AddComponent<SphereCollider>();
        kept->AddComponent<Probe>()->id = "kept";
        en.DontDestroyOnLoad(kept);
        GameObject* holder = en.CreateObject("holder");
        for (int i = 0; i < 50; ++i) {
            // Odd numbers go under holder and even ones to the root, so the unload meets both
            // nested and top-level objects.
            GameObject* o = en.CreateObject("o" + std::to_string(i), i % 2 ? holder : nullptr);
            o->AddComponent<SphereCollider>();
            o->AddComponent<Probe>()->id = "o" + std::to_string(i);
        }
    });
    e.RegisterScene("empty", [](Engine&) {});
    e.LoadSceneNow("big");
    e.Step(0.016);
    // All 51 colliders, the kept one and the fifty others, overlap where they were created, and
    // each pair counts once: 51 * 50 / 2 = 1275.
    EXPECT_EQ(e.physics.ContactCount(), 51u * 50u / 2u);
    // A child and its parent both asked for in one frame, and a child of a kept object.
    GameObject* under = e.CreateObject("under", kept);
    under->AddComponent<Probe>()->id = "under";
    e.Destroy(e.Find("holder/o1"));
    e.Destroy(e.Find("holder"));
    e.Destroy(under);
    e.Step(0.016);
    e.LoadSceneNow("empty");
    int destroyed = 0;
    for (auto& ev : g_events)
        if (ev.ends_with(".OnDestroy")) ++destroyed;
    // Fifty numbered probes and "under" make 51; holder has no probe and kept survives. o1 is
    // asked for both by itself and through its parent, so a double destruction would show as 52.
    EXPECT_EQ(destroyed, 51);
    EXPECT_TRUE(kept->children().empty());
    EXPECT_EQ(e.ObjectCount(), 1u);
    EXPECT_EQ(e.physics.ContactCount(), 0u);
    // The collider left is the kept object's own, although its contacts with the unloaded ones are
    // gone.
    EXPECT_EQ(e.physics.colliders().size(), 1u);
}

class Remover final : public Component {
    NEBULA_COMPONENT(Remover)
public:
    GameObject* victim = nullptr;
    void Update() override {
        if (victim) Engine::Get().DestroyImmediate(victim);
        // Cleared at once, because the pointer dangles after the destruction and Update runs again
        // in the next frame.
        victim = nullptr;
    }
};

TEST(Lifecycle, AnObjectDestroyedAtOnceDuringUpdateIsNotUpdatedAfterwards) {
    g_events.clear();
    Engine e;
    Remover* remover = nullptr;
    e.Build([&] {
        remover = e.CreateObject("remover")->AddComponent<Remover>();
        remover->victim = e.CreateObject("victim");
        remover->victim->AddComponent<Probe>()->id = "victim";  // after the remover in update order
        e.CreateObject("after")->AddComponent<Probe>()->id = "after";
    });
    e.Step(0.016);  // Start runs; the victim is freed in the remover's Update, before its own
    IndexOf("victim.OnDestroy");
    IndexOf("after.Update");
    for (auto& ev : g_events) EXPECT_NE(ev, "victim.Update");
    // The remover and "after" remain.
    EXPECT_EQ(e.ObjectCount(), 2u);
}

// Frames skip the components whose class has no Update or LateUpdate of its own; the others keep
// theirs, every frame and in creation order, also when shown again after the skipped ones were
// dropped, and those that start late (hidden, or switched off, at first) take their place in that order.
class Ticker final : public Component {
    NEBULA_COMPONENT(Ticker)
public:
    std::string id;
    bool late = false;  // ticks in LateUpdate instead of Update
    void Update() override {
        if (!late) g_events.push_back(id);
    }
    void LateUpdate() override {
        if (late) g_events.push_back(id);
    }
};

// Overrides neither Update nor LateUpdate, which makes it a component the frame loop can skip.
class Silent final : public Component {
    NEBULA_COMPONENT(Silent)
};

TEST(Lifecycle, ComponentsWithoutAnUpdateAreSkippedAndTheOthersKeepTheirOrder) {
    Engine e;
    GameObject *hidden = nullptr, *later = nullptr;
    Ticker* off = nullptr;
    e.Build([&] {
        auto* a = e.CreateObject("a");
        a->AddComponent<Silent>();
        a->AddComponent<Ticker>()->id = "a";
        later = e.CreateObject("shown later");
        later->AddComponent<Ticker>()->id = "later";
        later->SetActive(false);
        e.CreateObject("quiet")->AddComponent<Silent>();
        hidden = e.CreateObject("b");
        hidden->AddComponent<Ticker>()->id = "b";
        off = e.CreateObject("off")->AddComponent<Ticker>();
        off->id = "off";
        // Only the component is off here, whereas "shown later" has its whole object off, so both
        // ways of starting late are covered.
        off->SetEnabled(false);
        auto* c = e.CreateObject("c")->AddComponent<Ticker>();
        c->id = "c";
        c->late = true;
    });
    for (int f = 0; f < 3; ++f) {
        g_events.clear();
        e.Step(0.016);
        EXPECT_EQ(g_events, (std::vector<std::string>{"a", "b", "c"})) << "frame " << f;
    }
    hidden->SetActive(false);
    // A frame passes while b is hidden, so the engine has the chance to drop it before it must
    // return to its place between a and c.
    e.Step(0.016);
    hidden->SetActive(true);
    g_events.clear();
    e.Step(0.016);
    EXPECT_EQ(g_events, (std::vector<std::string>{"a", "b", "c"}));
    later->SetActive(true);
    off->SetEnabled(true);
    g_events.clear();
    e.Step(0.016);
    // "later" was created between a and b, and "off" after b, so creation order decides and not
    // the moment of switching on. c comes last in any case, because it logs from LateUpdate.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a", "later", "b", "off", "c"}));
}

}  // namespace
}  // namespace nebula
