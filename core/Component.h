#pragma once
// Base of every component: lifecycle callbacks that the engine calls, routines it owns, and
// reflection of its fields and operations.
#include <memory>
#include <string>
#include <string_view>

#include "core/Reflect.h"
#include "core/Routine.h"

namespace nebula {

class GameObject;
class Collider;
class Engine;

class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Engine& engine() const;

    // Lifecycle: see Engine for when each is called.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}  // after every Update; cameras follow here
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    // Singleton<T> binds and clears its static Inst here; the engine calls it around Awake and
    // OnDestroy.
    virtual void BindInstance(bool) {}

    // The class name used by reflection paths and animation events.
    virtual std::string_view ClassName() const = 0;
    virtual void Reflect(Reflector&) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Routines: run at once until their first wait, then resumed by the engine.
    RoutineHandle StartCoroutine(Routine r);
    void StopCoroutine(RoutineHandle& h);
    void StopAllCoroutines();

    // Engine-internal state.
    GameObject* object_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // shared with every Ref to this
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable not since

private:
    bool enabled_ = true;
};

}  // namespace nebula

// Declares ClassName() for a component class.
#define NEBULA_COMPONENT(Class) \
public:                         \
    std::string_view ClassName() const override { return #Class; }
