/*
 * BuildDemo wires a small scene by hand, and the components then count what happens in it so that
 * a script can check the engine through Reflect. Walkers steer themselves between waypoints and
 * report a contact to the director through DemoDirector::Inst. The director takes a spark from its
 * pool, and a routine returns it later. The builder must finish setting the director's pointers
 * before Awake and Start run, because both use them without a null test.
 */
#include "driver/DemoScene.h"

#include "core/Animator.h"
#include "core/Camera.h"
#include "core/Physics.h"
#include "core/Shape.h"
#include "core/UIBuilder.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "presentation/SoundIds.h"

namespace nebula {

NEBULA_REGISTER_INSTANCE(DemoDirector, Inst)

void DemoWalker::Start() {
    // next is already 0 here, so it matches this first destination.
    if (!waypoints.empty()) gameObject().GetComponent<NavAgent>()->SetDestination(waypoints[0]);
}

// Moves on once the agent has no path left. With two waypoints next goes 0, 1, 0, and a lap counts
// on the wrap to 0, when the walker sets off for its first waypoint again, not when it arrives.
void DemoWalker::Update() {
    auto* agent = gameObject().GetComponent<NavAgent>();
    // The empty test also protects the remainder below from dividing by zero.
    if (waypoints.empty() || agent->hasPath()) return;
    next = (next + 1) % static_cast<int>(waypoints.size());
    if (next == 0) ++laps;
    agent->SetDestination(waypoints[static_cast<size_t>(next)]);
}

// Each walker counts its own contact, but the one with the lower instance id asks for the spark:
// of ids 7 and 9, 7 calls Meet. The spark therefore appears above that walker, not midway between
// the two.
void DemoWalker::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag != "Walker") return;
    ++meetings;
    // Both walkers see the contact; one spark per meeting.
    if (gameObject().InstanceId() < other.gameObject().InstanceId() && DemoDirector::Inst)
        DemoDirector::Inst->Meet(gameObject().position());
}

void DemoWalker::OnTriggerExit(Collider& other) {
    if (other.gameObject().tag == "Walker") ++partings;
}

void DemoWalker::Reflect(Reflector& r) {
    r.Field("next", next);
    r.Field("meetings", meetings);
    r.Field("partings", partings);
    r.Field("laps", laps);
}

// Needs spark to be set already; BuildDemo assigns it after adding this component.
void DemoDirector::Awake() { sparks.PreLoad(*spark, 1, &gameObject()); }

void DemoDirector::Start() {
    // The listener holds a bare this, so the button must not call it once the director is gone.
    button->AddListener([this] { Press(); });
    StartCoroutine(Tick());
}

// Waits before it counts, so the first tick comes after a full second. The loop has no end of its
// own.
Routine DemoDirector::Tick() {
    while (true) {
        co_await Seconds(1.0f);
        ++ticks;
    }
}

// Reached by name: the event in BuildDemo carries the text "Pulse" and Reflect registers the same
// text, so a rename must change both.
void DemoDirector::Pulse() { ++pulses; }

void DemoDirector::Press() {
    ++presses;
    label->text = "Pressed " + std::to_string(presses);
    Log::Info("demo button pressed " + std::to_string(presses) + " time(s)");
    // A run without a platform or audio still counts the press and updates the label.
    if (auto* p = engine().platform; p && p->audio)
        p->audio->Play(AudioClip{"sfx:" + std::to_string(sound::kCoin), sound::kCoin, 0.3f}, PlayParams{});
}

// The routine gets its own piece, so meetings less than half a second apart each give back the
// right spark.
void DemoDirector::Meet(Vec3 where) {
    GameObject* piece = sparks.GetObject(*spark);
    piece->SetPosition(where + Vec3{0, 1.5f, 0});
    StartCoroutine(ShowSpark(piece));
}

// Counts before the wait, so sparksShown includes a spark still on screen.
Routine DemoDirector::ShowSpark(GameObject* piece) {
    ++sparksShown;
    co_await Seconds(0.5f);
    sparks.RecicleObject(*spark, piece);
}

void DemoDirector::Reflect(Reflector& r) {
    r.Field("ticks", ticks);
    r.Field("pulses", pulses);
    r.Field("presses", presses);
    r.Field("sparksShown", sparksShown);
    r.Field("walkers", walkers);
    r.Field("label", label);
    r.Field("button", button);
    // Worked out at each read, since the pool and not the director knows how many sparks are idle.
    r.Property("sparksIdle", [this] { return static_cast<int>(sparks.Idle(spark->id)); });
    r.Method("Pulse", [this] { Pulse(); });
    r.Method("Press", [this] { Press(); });
}

namespace {

void BuildDemo(Engine& e) {
    AnimatorControllerDef pulse;
    pulse.name = "DemoPulse";
    pulse.defaultState = "Pulse";
    pulse.states.push_back({"Pulse", 1.0f, true, {{0.5f, "Pulse", false, {}}}});
    e.RegisterAnimatorController(pulse);

    GameObject* world = e.CreateObject("World");
    GameObject* floor = e.CreateObject("Floor", world);
    auto* fs = floor->AddComponent<MeshShape>();
    fs->size = {16, 0.2f, 16};
    fs->offset = {0, -0.1f, 0};
    fs->color = {0.28f, 0.3f, 0.45f, 1};

    GameObject* focus = e.CreateObject("Focus", world);
    GameObject* cam = e.CreateObject("Camera");
    auto* rig = cam->AddComponent<CameraRig>();
    rig->follow = focus;
    rig->lensSize = 9;

    GameObject* director = e.CreateObject("Director", world);
    auto* d = director->AddComponent<DemoDirector>();
    d->spark = e.RegisterPrefab("DemoSpark", [](GameObject& root) {
        auto* s = root.AddComponent<MeshShape>();
        s->kind = MeshShape::Kind::Sphere;
        s->size = {0.8f, 0.8f, 0.8f};
        s->color = {1, 0.85f, 0.2f, 1};
    });
    auto* anim = director->AddComponent<Animator>();
    anim->controller = "DemoPulse";

    const Color colours[2] = {{0.95f, 0.45f, 0.35f, 1}, {0.35f, 0.8f, 0.95f, 1}};
    for (int k = 0; k < 2; ++k) {
        GameObject* w = e.CreateObject(k == 0 ? "WalkerA" : "WalkerB", world);
        // The trigger handlers test this tag; without it no meeting or parting is counted.
        w->tag = "Walker";
        w->localPosition = k == 0 ? Vec3{-6, 0, 0} : Vec3{6, 0, 0};
        auto* body = w->AddComponent<MeshShape>();
        body->kind = MeshShape::Kind::Cylinder;
        body->size = {0.8f, 1.8f, 0.8f};
        body->offset = {0, 0.9f, 0};
        body->color = colours[k];
        auto* col = w->AddComponent<SphereCollider>();
        // Two such spheres touch when their centres are 1.2 apart.
        col->radius = 0.6f;
        col->center = {0, 0.9f, 0};
        auto* agent = w->AddComponent<NavAgent>();
        agent->speed = 3 + static_cast<float>(k);
        auto* walker = w->AddComponent<DemoWalker>();
        // Both cross the centre, so they meet there again and again.
        walker->waypoints = k == 0 ? std::vector<Vec3>{{6, 0, 0}, {-6, 0, 0}} : std::vector<Vec3>{{-6, 0, 0}, {6, 0, 0}};
        d->walkers.push_back(walker);
    }

    const UIBuilder ui{e};
    GameObject* canvas = ui.Canvas("Canvas", 0);
    GameObject* row = ui.Group(canvas, "Languages", {0.5f, 1}, {0, -60}, {900, 80});
    auto* lg = row->AddComponent<LayoutGroup>();
    lg->spacing = 30;
    lg->center = true;
    ui.Label(row, "Latin", "Hotel", 40, {0.5f, 0.5f}, {}, {200, 80}, 1, 0);
    ui.Label(row, "Japanese", "ホテル", 40, {0.5f, 0.5f}, {}, {200, 80}, 1, 1);
    ui.Label(row, "Korean", "호텔", 40, {0.5f, 0.5f}, {}, {200, 80}, 1, 2);

    GameObject* btn = ui.Box(canvas, "Boton", {0.5f, 0}, {0, 80}, {320, 90}, "rounded", {0.3f, 0.6f, 0.35f, 1});
    // Start adds its listener to this button and Press writes to the label, so both are set here.
    d->button = btn->AddComponent<Button>();
    d->label = ui.Label(btn, "Texto", "Press me", 40, {0.5f, 0.5f}, {}, {300, 80});
}

}  // namespace

void RegisterDemoScene(Engine& engine) { engine.RegisterScene("demo", BuildDemo); }

}  // namespace nebula
