#pragma once
// The primitive shapes of MeshShape as polygons of a unit shape centred on the origin (extents
// 1 × 1 × 1). Every shape is convex, which the renderer relies on to orient and cull faces.
#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "core/Shape.h"

namespace nebula {

struct MeshFace {
    std::vector<Vec3> points;  // a convex polygon
};

struct UnitMesh {
    std::vector<MeshFace> faces;
    // Each point of the faces once (points equal to the bit are one vertex), so that a shape
    // moves each of them once however many faces meet there.
    std::vector<Vec3> vertices;
    std::vector<std::vector<uint16_t>> corners;  // per face, its points as places in `vertices`
    bool closed = true;  // false for the quad, whose one face is seen from both sides
};

inline constexpr int kRoundSides = 16;  // sides of cylinders and cones
inline constexpr int kSphereSegments = 12, kSphereRings = 8;

// A quad lies across its two largest extents: a floor tile when its height is the smallest.
const UnitMesh& MeshFor(MeshShape::Kind kind, Vec3 size);

}  // namespace nebula
