/*
 * Moves its object in a straight line over the x-z plane and leaves its height alone.
 * SetDestination arms the path, and Update then takes steps of speed times frame time until
 * arrival, which clears the path but keeps the destination readable.
 */
#include "core/NavAgent.h"

#include <cmath>

#include "core/Engine.h"
#include "core/EngineLog.h"

namespace nebula {

bool NavAgent::SetDestination(Vec3 target) {
    if (!isActiveAndEnabled()) {
        EngineLog::Warn("SetDestination on the switched-off agent of " + gameObject().name);
        return false;
    }
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavAgent::Warp(Vec3 p) {
    gameObject().SetPosition(p);
    hasPath_ = false;
}

float NavAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    const Vec3 p = gameObject().position();
    return Vec2{destination_.x - p.x, destination_.z - p.z}.Length();
}

void NavAgent::Update() {
    // Cleared first, so a stopped or idle agent reports no velocity.
    velocity_ = {};
    if (!hasPath_ || isStopped) return;
    Vec3 p = gameObject().position();
    const Vec2 d{destination_.x - p.x, destination_.z - p.z};
    const float dist = d.Length();
    const float step = speed * static_cast<float>(engine().time.deltaTime);
    // The second test prevents overshooting: with 0.1 left and a step of 0.2, the object lands on
    // the target.
    if (dist <= std::max(stoppingDistance, 1e-4f) || step >= dist) {
        p.x = destination_.x;
        p.z = destination_.z;
        gameObject().SetPosition(p);
        // A step of 0 covers a frame time of 0, which must not reach the division.
        if (step > 0 && dist > 1e-4f) velocity_ = Vec3{d.x, 0, d.y} * (1.0f / static_cast<float>(engine().time.deltaTime));
        hasPath_ = false;
        return;
    }
    const Vec2 dir = d * (1.0f / dist);
    p.x += dir.x * step;
    p.z += dir.y * step;
    gameObject().SetPosition(p);
    velocity_ = Vec3{dir.x, 0, dir.y} * speed;
    Vec3 e = gameObject().eulerAngles();
    // Yaw 0 faces +z, so x comes first: a heading of (1, 0) gives 90 degrees.
    e.y = std::atan2(dir.x, dir.y) / kDegToRad;
    gameObject().SetEulerAngles(e);
}

void NavAgent::Reflect(Reflector& r) {
    r.Field("speed", speed);
    r.Field("isStopped", isStopped);
    r.Field("stoppingDistance", stoppingDistance);
    r.Property("hasPath", [this] { return hasPath_; });
    r.Property("destination", [this] { return destination_; });
    r.Property("remainingDistance", [this] { return remainingDistance(); });
}

}  // namespace nebula
