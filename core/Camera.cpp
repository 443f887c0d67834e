/*
 * Places the camera behind a focus point and converts between world and screen. LateUpdate moves
 * the focus towards the followed object, then sets the camera back from it along Forward. Both
 * conversions use the same Right and Up axes and lens size, so they undo each other on the
 * camera's plane.
 */
#include "core/Camera.h"

#include <cmath>

#include "core/Engine.h"

namespace nebula {

void CameraRig::Awake() {
    if (isMain) engine().mainCamera = this;
}

// Another rig may have become the main camera since, and it must keep its place.
void CameraRig::OnDestroy() {
    if (engine().mainCamera == this) engine().mainCamera = nullptr;
}

Vec3 CameraRig::Forward() const { return Mat4::Rotation(rotation).TransformVector({0, 0, 1}).Normalized(); }
Vec3 CameraRig::Right() const { return Mat4::Rotation(rotation).TransformVector({1, 0, 0}).Normalized(); }
Vec3 CameraRig::Up() const { return Mat4::Rotation(rotation).TransformVector({0, 1, 0}).Normalized(); }

float CameraRig::Aspect() const {
    const auto& e = engine();
    return e.screenHeight > 0 ? static_cast<float>(e.screenWidth) / static_cast<float>(e.screenHeight) : 1.0f;
}

void CameraRig::SnapToFocus() {
    if (follow) focus_ = follow->position();
    placed_ = true;
    gameObject().SetPosition(focus_ - Forward() * distance);
    gameObject().localEulerAngles = rotation;
}

void CameraRig::LateUpdate() {
    if (!follow) return;
    const Vec3 target = follow->position();
    // The first placement jumps, so the camera does not glide in from the origin.
    if (!placed_ || damping <= 0) {
        focus_ = target;
    } else {
        // Damping 1 closes about 98% of the gap in a second.
        const float k = 1.0f - std::exp(-4.0f * static_cast<float>(engine().time.deltaTime) / damping);
        // The exponential makes the glide independent of frame rate: at damping 1 a 1/60 second
        // frame closes about 6.4% of the gap, and 60 of them leave about 1.8%.
        focus_ = Vec3::Lerp(focus_, target, k);
    }
    placed_ = true;
    gameObject().SetPosition(focus_ - Forward() * distance);
    gameObject().localEulerAngles = rotation;
}

// With lens size 10 on a 1600 by 800 screen, halfW is 20, so a point 10 units to the right lands
// at x = 1200. Depth plays no part.
Vec2 CameraRig::WorldToScreen(Vec3 world) const {
    const Vec3 rel = world - gameObject().position();
    const float vx = Vec3::Dot(rel, Right());
    const float vy = Vec3::Dot(rel, Up());
    const auto& e = engine();
    const float halfH = lensSize, halfW = lensSize * Aspect();
    return {(vx / halfW + 1.0f) * 0.5f * static_cast<float>(e.screenWidth),
            (vy / halfH + 1.0f) * 0.5f * static_cast<float>(e.screenHeight)};
}

// The view is orthographic, so the pixel moves the ray's origin and the direction stays Forward.
Ray CameraRig::ScreenPointToRay(Vec2 s) const {
    const auto& e = engine();
    const float nx = s.x / static_cast<float>(e.screenWidth) * 2.0f - 1.0f;
    const float ny = s.y / static_cast<float>(e.screenHeight) * 2.0f - 1.0f;
    const Vec3 origin = gameObject().position() + Right() * (nx * lensSize * Aspect()) + Up() * (ny * lensSize);
    return {origin, Forward()};
}

void CameraRig::Reflect(Reflector& r) {
    r.Field("lensSize", lensSize);
    r.Field("damping", damping);
    r.Field("rotation", rotation);
    r.Field("follow", follow);
}

}  // namespace nebula
