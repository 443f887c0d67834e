/*
 * Advances an animator's state machine once a frame: clip time moves on, events passed on the way
 * call operations on the object's components, and then at most one transition is taken. Resolve
 * turns the controller's names into state indices and parameter slots, which Update uses instead
 * of searching by name. Events run game code that may change the state or the controller, so
 * Update resolves again after any fired and falls back to comparing names when the controller is a
 * different one.
 */
#include "core/Animator.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/EngineLog.h"

namespace nebula {

// A lookup that finds no controller is kept as well, so it is repeated only when the name or the
// engine's controller version changes.
void Animator::Resolve() const {
    Resolved& r = resolved_;
    const uint64_t version = engine().ControllersVersion();
    if (r.valid && r.version == version && r.name == controller) return;
    r.valid = true;
    r.version = version;
    r.name = controller;
    r.def = engine().FindAnimatorController(controller);
    r.transitions.clear();
    // StateIndex reads the definition just stored, so this must follow the assignment of r.def.
    stateIndex_ = StateIndex(state_);
    if (!r.def) return;
    // Parameters are held in a map whose entries never move; one read by a condition but never set
    // reads 0 either way.
    auto& params = const_cast<Params&>(params_);
    for (auto& tr : r.def->transitions) {
        Resolved::Transition t{tr.from == "Any", StateIndex(tr.from), StateIndex(tr.to), {}, {}};
        // Indexing creates a missing parameter with its set flag off, so Awake can still give it
        // the default.
        for (auto& c : tr.conditions) t.conditions.push_back(&params[c.parameter]);
        // Only triggers named in this transition's own conditions are consumed by it; other
        // triggers stay raised.
        for (auto& p : r.def->parameters)
            if (p.type == AnimatorParameterDef::Type::Trigger)
                for (auto& c : tr.conditions)
                    if (c.parameter == p.name) t.resets.push_back(&params[p.name]);
        r.transitions.push_back(std::move(t));
    }
}

int Animator::StateIndex(const std::string& name) const {
    if (!resolved_.def) return -1;
    const auto& states = resolved_.def->states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimatorControllerDef* Animator::Def() const {
    Resolve();
    return resolved_.def;
}

const AnimatorStateDef* Animator::StateDef() const {
    Resolve();
    return stateIndex_ >= 0 ? &resolved_.def->states[static_cast<size_t>(stateIndex_)] : nullptr;
}

// Parameters already set and a state already entered before this call are kept; defaults fill only
// what is left.
void Animator::Awake() {
    auto* d = Def();
    if (!d) {
        if (!controller.empty()) EngineLog::Warn("animator of " + gameObject().name + ": no controller " + controller);
        return;
    }
    for (auto& p : d->parameters)
        if (Slot& slot = params_[p.name]; !slot.set) slot = {p.defaultValue, true};
    if (state_.empty()) Enter(d->defaultState);
}

void Animator::SetInteger(const std::string& p, int v) { Put(p, static_cast<float>(v)); }
void Animator::SetFloat(const std::string& p, float v) { Put(p, v); }
void Animator::SetBool(const std::string& p, bool v) { Put(p, v ? 1.0f : 0.0f); }
void Animator::SetTrigger(const std::string& p) { Put(p, 1); }
void Animator::ResetTrigger(const std::string& p) { Put(p, 0); }
// Values are stored as floats and rounded to the nearest integer here, so 2.6 reads as 3. A
// parameter that does not exist reads 0.
int Animator::GetInteger(const std::string& p) const {
    auto it = params_.find(p);
    return it == params_.end() ? 0 : static_cast<int>(std::lround(it->second.value));
}
float Animator::GetFloat(const std::string& p) const {
    auto it = params_.find(p);
    return it == params_.end() ? 0 : it->second.value;
}
bool Animator::GetBool(const std::string& p) const { return GetFloat(p) != 0; }

// Enter resets the time to 0, so the offset is applied after it: 0.5 in a 2 second clip starts at
// 1 second. A name the controller lacks still becomes the current state, at time 0.
void Animator::Play(const std::string& state, float normalizedTime) {
    Enter(state);
    if (auto* s = StateDef()) t_ = normalizedTime * s->length;
}

// A state that does not loop keeps counting past its end, so 3 seconds into a 2 second clip gives
// 1.5. An unknown state or a zero length gives 0.
float Animator::NormalizedTime() const {
    auto* s = StateDef();
    return s && s->length > 0 ? t_ / s->length : 0;
}

void Animator::Enter(const std::string& state) {
    state_ = state;
    t_ = 0;
    Resolve();
    // Resolve returns early when the controller is unchanged, leaving the index of the previous
    // state, so it is looked up again here.
    stateIndex_ = StateIndex(state_);
}

bool Animator::ConditionHolds(const AnimatorConditionDef& c, float v) const {
    switch (c.mode) {
        case AnimatorConditionDef::Mode::If: return v != 0;
        case AnimatorConditionDef::Mode::IfNot: return v == 0;
        case AnimatorConditionDef::Mode::Greater: return v > c.threshold;
        case AnimatorConditionDef::Mode::Less: return v < c.threshold;
        case AnimatorConditionDef::Mode::Equals: return v == c.threshold;
        case AnimatorConditionDef::Mode::NotEqual: return v != c.threshold;
    }
    return false;
}

namespace {
// The range excludes its start and includes its end, so consecutive frames fire an event once: one
// at 0.5 fires in 0.4 to 0.5 and not in 0.5 to 0.6. The second test admits an event at 0 when the
// clip leaves its start.
bool Fires(const AnimationEventDef& ev, float from, float to) {
    return (ev.time > from && ev.time <= to) || (from == 0 && ev.time == 0 && to > 0);
}
}  // namespace

bool Animator::FireEvents(const AnimatorStateDef* s, float from, float to) {
    if (!s) return false;
    // Most frames fire nothing: look before copying the state's name.
    if (std::none_of(s->events.begin(), s->events.end(), [&](const AnimationEventDef& ev) { return Fires(ev, from, to); }))
        return false;
    // A copy, because a handler may overwrite state_ while the loop still has to compare against
    // it.
    const std::string state = state_;
    for (auto& ev : s->events) {
        if (!Fires(ev, from, to)) continue;
        std::vector<Value> args;
        if (ev.hasArgument) args.push_back(ev.argument);
        bool handled = false;
        // By index: an event may add a component to the object.
        for (size_t k = 0; k < gameObject().components().size(); ++k) {
            Component* comp = gameObject().components()[k].get();
            Guarded(comp, "animation event " + ev.function, [&] {
                // Each component is offered the call through its Reflect, and the search goes on
                // after a match, so several components can answer one event.
                Reflector r(Reflector::Mode::Call, ev.function, &args);
                comp->Reflect(r);
                handled |= r.Called();
            });
        }
        if (!handled)
            EngineLog::Warn("animation event " + ev.function + " of " + gameObject().name + " reached no operation");
        if (state_ != state) return true;  // the event changed the state
    }
    return true;
}

void Animator::Update() {
    auto* d = Def();
    if (!d) return;
    // Def() has just resolved the controller and the state.
    const AnimatorStateDef* s = stateIndex_ >= 0 ? &d->states[static_cast<size_t>(stateIndex_)] : nullptr;
    bool fired = false;
    if (s) {
        const float before = t_;
        t_ += static_cast<float>(engine().time.deltaTime) * speed;
        // With length 1, time 0.9 and a step of 0.2, events in 0.9 to 1.0 fire first, the time
        // wraps to 0.1, and then those from 0 to 0.1 fire. The slightly negative start lets an
        // event at 0 take part.
        if (s->loop && s->length > 0 && t_ > s->length) {
            fired = FireEvents(s, before, s->length);
            t_ = std::fmod(t_, s->length);
            fired |= FireEvents(StateDef(), -1e-6f, t_);  // the first events may have changed the state or the controller
        } else {
            // Once the clip has ended, the capped end lies at or before the start, so its events
            // do not fire again.
            fired = FireEvents(s, before, std::min(t_, s->length));
        }
    }
    // Only an event runs game code here: without one the controller and the state stay resolved.
    if (fired) Resolve();
    // The cached transitions now belong to the new controller and no longer line up with those of
    // d, so they cannot be indexed together.
    if (resolved_.def != d) return TransitionByName(*d);  // an event changed the controller
    const AnimatorStateDef* now = stateIndex_ >= 0 ? &d->states[static_cast<size_t>(stateIndex_)] : nullptr;
    const float normalized = now && now->length > 0 ? t_ / now->length : 0;  // NormalizedTime()
    // A state that is not in the controller is compared by name, as it was entered.
    auto isState = [&](int index, const std::string& name) {
        return stateIndex_ >= 0 ? index == stateIndex_ : name == state_;
    };
    // Order in the controller is priority: the first transition that passes is taken and the rest
    // wait for a later frame.
    for (size_t i = 0; i < d->transitions.size(); ++i) {
        const auto& tr = d->transitions[i];
        const auto& rt = resolved_.transitions[i];
        if (!rt.fromAny && !isState(rt.from, tr.from)) continue;
        // Without this, a transition from any state would re-enter its own target and restart the
        // clip for as long as its conditions held.
        if (rt.fromAny && isState(rt.to, tr.to)) continue;
        if (tr.hasExitTime && normalized < tr.exitTime) continue;
        bool ok = true;
        for (size_t k = 0; k < tr.conditions.size() && ok; ++k) ok = ConditionHolds(tr.conditions[k], rt.conditions[k]->value);
        if (!ok) continue;
        // Triggers are cleared only when the transition is taken, so one raised too early for an
        // exit time stays raised until then.
        for (Slot* p : rt.resets) *p = {0, true};
        Enter(tr.to);
        break;
    }
}

// Applies the same tests as the loop in Update, but reads states and parameters by name and so
// needs none of the cached indices or slots.
void Animator::TransitionByName(const AnimatorControllerDef& d) {
    for (auto& tr : d.transitions) {
        if (tr.from != "Any" && tr.from != state_) continue;
        if (tr.from == "Any" && tr.to == state_) continue;
        if (tr.hasExitTime && NormalizedTime() < tr.exitTime) continue;
        bool ok = true;
        for (auto& c : tr.conditions) ok = ok && ConditionHolds(c, GetFloat(c.parameter));
        if (!ok) continue;
        for (auto& p : d.parameters)
            if (p.type == AnimatorParameterDef::Type::Trigger)
                for (auto& c : tr.conditions)
                    if (c.parameter == p.name) Put(p.name, 0);
        Enter(tr.to);
        break;
    }
}

// Animation events reach these operations too, since the animator is among its object's
// components. Play takes only the name here and so starts at time 0.
void Animator::Reflect(Reflector& r) {
    r.Field("speed", speed);
    r.Field("controller", controller);
    r.Property("state", [this] { return state_; });
    r.Method("SetInteger", [this](std::string p, int v) { SetInteger(p, v); });
    r.Method("SetBool", [this](std::string p, bool v) { SetBool(p, v); });
    r.Method("SetFloat", [this](std::string p, float v) { SetFloat(p, v); });
    r.Method("SetTrigger", [this](std::string p) { SetTrigger(p); });
    r.Method("GetInteger", [this](std::string p) { return GetInteger(p); });
    r.Method("GetBool", [this](std::string p) { return GetBool(p); });
    r.Method("Play", [this](std::string s) { Play(s); });
}

}  // namespace nebula
