#pragma once
// A walking character's navigation agent: moves straight towards its destination on the floor
// plane at its speed and faces its way. Switched off, the object is placed by hand.
#include "core/Component.h"
#include "core/Math.h"

namespace nebula {

class NavAgent final : public Component {
    NEBULA_COMPONENT(NavAgent)
public:
    float speed = 3.5f;
    float stoppingDistance = 0;
    bool isStopped = false;

    bool SetDestination(Vec3 target);  // false (and nothing changes) while switched off
    void ResetPath() { hasPath_ = false; }
    void Warp(Vec3 p);
    bool hasPath() const { return hasPath_; }
    Vec3 destination() const { return destination_; }
    float remainingDistance() const;
    Vec3 velocity() const { return velocity_; }

    void Update() override;
    void Reflect(Reflector& r) override;

private:
    Vec3 destination_;
    Vec3 velocity_;
    bool hasPath_ = false;
};

}  // namespace nebula
