#include "core/Component.h"

#include "core/Engine.h"
#include "core/GameObject.h"

namespace nebula {

Component::~Component() { *alive_ = false; }

Engine& Component::engine() const { return object_->engine(); }

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!object_ || !awoken_ || !object_->activeInHierarchy()) return;
    if (on && !enabledCalled_) {
        enabledCalled_ = true;
        OnEnable();
    } else if (!on && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine r) {
    // A routine cannot start on an object that is switched off (it would never be resumed).
    if (!object_ || !object_->activeInHierarchy()) return {};
    Scheduler* previous = CurrentScheduler();
    CurrentScheduler() = &engine().routines;
    RoutineHandle h = engine().routines.Start(this, std::move(r));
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
