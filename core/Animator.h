#pragma once
// Data-driven animation state machines: named parameters, states with a clip length, transitions
// on parameters, and events at clip times that call named operations of the object's components.
#include <map>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Value.h"

namespace nebula {

struct AnimationEventDef {
    float time = 0;            // seconds into the clip
    std::string function;      // operation called on the object's components
    bool hasArgument = false;
    Value argument;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEventDef> events;
};

struct AnimatorConditionDef {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

struct AnimatorTransitionDef {
    std::string from;  // "Any" for any state
    std::string to;
    std::vector<AnimatorConditionDef> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
};

struct AnimatorParameterDef {
    enum class Type { Int, Float, Bool, Trigger };
    std::string name;
    Type type = Type::Int;
    float defaultValue = 0;
};

struct AnimatorControllerDef {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    std::string defaultState;
};

class Animator final : public Component {
    NEBULA_COMPONENT(Animator)
public:
    std::string controller;  // name of a registered controller
    float speed = 1;

    void SetInteger(const std::string& p, int v);
    void SetFloat(const std::string& p, float v);
    void SetBool(const std::string& p, bool v);
    void SetTrigger(const std::string& p);
    void ResetTrigger(const std::string& p);
    int GetInteger(const std::string& p) const;
    float GetFloat(const std::string& p) const;
    bool GetBool(const std::string& p) const;
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const { return state_; }
    float NormalizedTime() const;
    bool IsInState(const std::string& s) const { return state_ == s; }

    void Awake() override;
    void Update() override;
    void Reflect(Reflector& r) override;

private:
    const AnimatorControllerDef* Def() const;
    const AnimatorStateDef* StateDef() const;
    void Enter(const std::string& state);
    bool ConditionHolds(const AnimatorConditionDef& c, float value) const;
    bool FireEvents(const AnimatorStateDef* state, float from, float to);  // whether any event ran
    void TransitionByName(const AnimatorControllerDef& d);

    // A parameter's slot may exist before it is set (a condition reads it): such a slot reads 0, as a
    // missing one does, and still takes the controller's default.
    struct Slot {
        float value = 0;
        bool set = false;
    };
    void Put(const std::string& p, float v) { params_[p] = {v, true}; }
    // Game code reads and sets parameters by name every frame; ordered by length first, most
    // lookups tell names apart without comparing their letters.
    struct ShorterFirst {
        bool operator()(const std::string& a, const std::string& b) const {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };
    using Params = std::map<std::string, Slot, ShorterFirst>;
    Params params_;
    std::string state_;
    float t_ = 0;  // seconds into the current state

    // The controller and the current state resolved once, instead of by name every frame: kept while
    // `controller` names the same controller and no controller has been registered since.
    struct Resolved {
        const AnimatorControllerDef* def = nullptr;
        std::string name;  // the `controller` it was resolved for
        uint64_t version = 0;
        bool valid = false;
        struct Transition {
            bool fromAny;
            int from, to;                 // state indices, -1 when no state has that name
            std::vector<Slot*> conditions;  // each condition's parameter
            std::vector<Slot*> resets;      // triggers the transition consumes
        };
        std::vector<Transition> transitions;
    };
    void Resolve() const;
    int StateIndex(const std::string& name) const;
    mutable Resolved resolved_;
    mutable int stateIndex_ = -1;  // of state_ in the resolved controller
};

}  // namespace nebula
