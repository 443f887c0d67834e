/*
 * Connects a component to its engine: switching it on and off, running its routines and logging
 * callbacks that throw. The object pointer may still be null, so these methods test it before
 * asking for the engine.
 */
#include "core/Component.h"

#include "core/Engine.h"
#include "core/EngineLog.h"
#include "core/GameObject.h"

namespace nebula {

// Every Ref shares this flag and can still read it after the component is gone.
Component::~Component() { *alive_ = false; }

Engine& Component::engine() const { return object_->engine(); }

void LogCallbackFailure(const Component* c, std::string_view what, std::string_view error) {
    std::string msg(what);
    if (c) {
        msg += " of ";
        msg += c->ClassName();
        msg += " on \"" + (c->object_ ? c->object_->name : std::string("?")) + "\"";
    }
    msg += " threw: ";
    msg += error;
    EngineLog::Error(msg);
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // The engine is told before the checks below, so even a component on an inactive object is
    // announced.
    if (on && object_) engine().MayStart(this);
    if (on && object_ && isCollider_) engine().physics.Wake(this);
    if (!object_ || !awoken_ || !object_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        // Set before the callback, so a nested call or an exception cannot run OnEnable twice in a
        // row.
        enabledCalled_ = true;
        Guarded(this, "OnEnable", [&] { OnEnable(); });
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        Guarded(this, "OnDisable", [&] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine r) {
    // A routine cannot start on an object that is switched off (it would never be resumed).
    if (!object_ || !object_->activeInHierarchy()) return {};
    Scheduler* previous = CurrentScheduler();
    CurrentScheduler() = &engine().routines;
    RoutineHandle h = engine().routines.Start(this, std::move(r));
    // A routine started inside another hands the outer scheduler back.
    CurrentScheduler() = previous ? previous : &engine().routines;
    return h;
}

void Component::StopCoroutine(RoutineHandle& h) {
    if (h && object_) engine().routines.Stop(h.id);
    h.Clear();
}

void Component::StopAllCoroutines() {
    if (object_) engine().routines.StopAll(this);
}

}  // namespace nebula
