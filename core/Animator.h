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
    bool ConditionHolds(const AnimatorConditionDef& c) const;
    void FireEvents(float from, float to);

    std::map<std::string, float> params_;
    std::string state_;
    float t_ = 0;  // seconds into the current state
};

}  // namespace nebula
