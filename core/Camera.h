#pragma once
// The camera rig: an orthographic camera whose lens size (half the visible height in world
// units) is the zoom, at a fixed rotation, following a focus object with a damping of 0 (jump)
// or 1 (smooth). It maps world points to the screen and screen points to rays.
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Physics.h"
#include "core/Ref.h"

namespace nebula {

class CameraRig final : public Component {
    NEBULA_COMPONENT(CameraRig)
public:
    float lensSize = 10;              // orthographic size
    Ref<GameObject> follow;           // focus object; reads as null once it is destroyed
    float damping = 0;                // 0 jumps to the focus, 1 glides
    Vec3 rotation{30, 45, 0};         // degrees; gives the isometric view
    float distance = 200;             // how far back along the view the camera sits
    bool isMain = true;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void SnapToFocus();

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    // Screen pixels, origin bottom-left.
    Vec2 WorldToScreen(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    float Aspect() const;

    void Reflect(Reflector& r) override;

private:
    Vec3 focus_;  // the point the camera looks at, which trails the focus object when damped
    bool placed_ = false;
};

}  // namespace nebula
