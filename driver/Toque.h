#pragma once
// Where a tap on a building lands: the screen point of the first active 3-D collider of a tap layer,
// through the main camera. The driver's `tap` and the autoplayer press there.
#include <optional>
#include <string>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/Physics.h"

namespace nebula {

inline std::optional<Vec2> PuntoDeCapa(Engine& e, const std::string& layer) {
    if (!e.mainCamera) return std::nullopt;
    const int id = e.LayerId(layer);
    for (auto* col : e.physics.colliders()) {
        if (col->Is2D() || !col->isActiveAndEnabled() || col->gameObject().layer != id) continue;
        Vec3 centre, half;
        col->Bounds(centre, half);
        return e.mainCamera->WorldToScreen(centre);
    }
    return std::nullopt;
}

}  // namespace nebula
