#pragma once
// The engine's demonstration scene ("demo"): not part of the game. Two walkers follow waypoints
// and meet through trigger contacts, each meeting shows a pooled spark for half a second, a
// routine ticks every second, an animator event pulses, and a button updates a label.
#include <vector>

#include "core/Component.h"
#include "core/Engine.h"
#include "core/NavAgent.h"
#include "core/Pool.h"
#include "core/Singleton.h"
#include "core/UI.h"

namespace nebula {

class DemoWalker final : public Component {
    NEBULA_COMPONENT(DemoWalker)
public:
    std::vector<Vec3> waypoints;
    int next = 0;
    int meetings = 0;  // trigger enters with the other walker
    int partings = 0;  // trigger exits with the other walker
    int laps = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Reflect(Reflector& r) override;
};

class DemoDirector final : public Singleton<DemoDirector> {
    NEBULA_COMPONENT(DemoDirector)
public:
    std::vector<DemoWalker*> walkers;
    Text* label = nullptr;
    Button* button = nullptr;
    const Prefab* spark = nullptr;
    ObjectPool sparks;
    int ticks = 0;     // routine: one per second of game time
    int pulses = 0;    // animator events
    int presses = 0;   // button presses
    int sparksShown = 0;

    void Awake() override;
    void Start() override;
    void Pulse();      // called by the animator's event
    void Press();
    void Meet(Vec3 where);
    void Reflect(Reflector& r) override;

private:
    Routine Tick();
    Routine ShowSpark(GameObject* piece);
};

void RegisterDemoScene(Engine& engine);

}  // namespace nebula
