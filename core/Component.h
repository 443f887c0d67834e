#pragma once
// Base of every component: lifecycle callbacks that the engine calls, routines it owns, and
// reflection of its fields and operations.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/Reflect.h"
#include "core/Routine.h"

namespace nebula {

class GameObject;
class Collider;
class Engine;

// A per-class identity for exact-type lookups (GetComponent of a final class) without a
// dynamic_cast or a name compare.
using ComponentTypeTag = const void*;
template <class T>
ComponentTypeTag TypeTagOf() {
    static const char tag = 0;
    return &tag;
}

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
    // The base versions do nothing and tell the engine so: a class without its own is not asked again.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }  // after every Update; cameras follow here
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
    bool isActiveAndEnabled() const { return enabled_ && objectActive_; }

    // Routines: run at once until their first wait, then resumed by the engine.
    RoutineHandle StartCoroutine(Routine r);
    void StopCoroutine(RoutineHandle& h);
    void StopAllCoroutines();

    // Engine-internal state.
    GameObject* object_ = nullptr;
    ComponentTypeTag typeTag_ = nullptr;  // the concrete class, set by AddComponent
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // shared with every Ref to this
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run and OnDisable not since
    bool noUpdate_ = false, noLateUpdate_ = false;  // its class has no Update / LateUpdate of its own
    uint64_t seq_ = 0;                              // creation order, for the order of updates
    // Its object's activeInHierarchy and IsDestroyed, copied here by the object whenever they
    // change, so that the frame's loops over components need not reach each object.
    bool objectActive_ = false;
    bool objectDestroyed_ = false;
    bool isCollider_ = false;  // set by Collider
    // Set by the object of a collider whenever its world matrix changes: the physics takes the
    // collider's bounds again then, and does not reach the object of one that stayed.
    bool transformChanged_ = true;

private:
    bool enabled_ = true;
};

// Runs one of a component's callbacks so that an exception it throws is logged with the
// component's class, its object's name and `what` it was doing, instead of ending the frame.
// Returns false when the callback threw.
void LogCallbackFailure(const Component* c, std::string_view what, std::string_view error);
template <class F>
bool Guarded(const Component* c, std::string_view what, F&& f) noexcept {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        LogCallbackFailure(c, what, e.what());
    } catch (...) {
        LogCallbackFailure(c, what, "an exception that is not a std::exception");
    }
    return false;
}

}  // namespace nebula

// Declares ClassName() for a component class.
#define NEBULA_COMPONENT(Class) \
public:                         \
    std::string_view ClassName() const override { return #Class; }
