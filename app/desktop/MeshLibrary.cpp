/*
 * Builds unit-sized polygon meshes for boxes, cylinders, cones, spheres and flat quads, and hands
 * them out as shared constants. Each builder fills in only the faces; WithVertices then derives
 * the vertex and corner lists from them, so it must run once the faces are complete. MeshFor does
 * all this on its first call and afterwards returns references to the same static meshes. The size
 * it is given never scales a mesh, it only picks which way a quad faces.
 */
#include "app/desktop/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace nebula {
namespace {

constexpr float kPi = 3.14159265358979f;

UnitMesh Box() {
    UnitMesh m;
    const float h = 0.5f;
    m.faces = {{{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}},
               {{{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}}},
               {{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}},
               {{{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}},
               {{{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}},
               {{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}}};
    return m;
}

// Steps round a circle of radius 0.5 from +x towards +z: with 16 sides, i = 4 is a quarter turn,
// about (0, y, 0.5). Callers pass i + 1 up to kRoundSides, which lands back at the start.
Vec3 Rim(int i, float y) {
    const float a = 2 * kPi * static_cast<float>(i) / kRoundSides;
    return {0.5f * std::cos(a), y, 0.5f * std::sin(a)};
}

UnitMesh Cylinder() {
    UnitMesh m;
    MeshFace top, bottom;
    for (int i = 0; i < kRoundSides; ++i) {
        m.faces.push_back({{Rim(i, -0.5f), Rim(i + 1, -0.5f), Rim(i + 1, 0.5f), Rim(i, 0.5f)}});
        // Both caps run the same way round, so one winds outwards and the other inwards: winding
        // says nothing about a face's outer side.
        top.points.push_back(Rim(i, 0.5f));
        bottom.points.push_back(Rim(i, -0.5f));
    }
    m.faces.push_back(top);
    m.faces.push_back(bottom);
    return m;
}

UnitMesh Cone() {
    UnitMesh m;
    MeshFace base;
    for (int i = 0; i < kRoundSides; ++i) {
        m.faces.push_back({{Rim(i, -0.5f), Rim(i + 1, -0.5f), {0, 0.5f, 0}}});
        base.points.push_back(Rim(i, -0.5f));
    }
    m.faces.push_back(base);
    return m;
}

UnitMesh Sphere() {
    UnitMesh m;
    auto at = [](int seg, int ring) {
        const float theta = kPi * static_cast<float>(ring) / kSphereRings;  // from the top
        const float phi = 2 * kPi * static_cast<float>(seg) / kSphereSegments;
        return Vec3{0.5f * std::sin(theta) * std::cos(phi), 0.5f * std::cos(theta),
                    0.5f * std::sin(theta) * std::sin(phi)};
    };
    for (int r = 0; r < kSphereRings; ++r)
        for (int s = 0; s < kSphereSegments; ++s) {
            // At a pole a ring shrinks to a point, so the first and last rings are triangles: 24
            // of them, with 72 quads between.
            if (r == 0)
                m.faces.push_back({{at(s, 0), at(s + 1, 1), at(s, 1)}});
            else if (r == kSphereRings - 1)
                m.faces.push_back({{at(s, r), at(s + 1, r), at(s, r + 1)}});
            else
                m.faces.push_back({{at(s, r), at(s + 1, r), at(s + 1, r + 1), at(s, r + 1)}});
        }
    return m;
}

UnitMesh Quad(int normalAxis) {
    UnitMesh m;
    m.closed = false;
    const float h = 0.5f;
    if (normalAxis == 1)
        m.faces = {{{{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}}};
    else if (normalAxis == 2)
        m.faces = {{{{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}}}};
    else
        m.faces = {{{{0, -h, -h}, {0, h, -h}, {0, h, h}, {0, -h, h}}}};
    return m;
}

UnitMesh WithVertices(UnitMesh m) {
    for (const MeshFace& f : m.faces) {
        auto& corners = m.corners.emplace_back();
        for (const Vec3& p : f.points) {
            // Comparing bytes keeps 0 and -0 apart as two vertices.
            const auto same = [&p](const Vec3& v) { return std::memcmp(&v, &p, sizeof v) == 0; };
            const auto at = std::find_if(m.vertices.begin(), m.vertices.end(), same);
            // Taken before the push: for a new point, `at` is the end, whose offset is the place
            // it is about to fill. A box's 24 face points become 8 vertices this way.
            corners.push_back(static_cast<uint16_t>(at - m.vertices.begin()));
            if (at == m.vertices.end()) m.vertices.push_back(p);
        }
    }
    return m;
}

}  // namespace

const UnitMesh& MeshFor(MeshShape::Kind kind, Vec3 size) {
    static const UnitMesh box = WithVertices(Box()), cylinder = WithVertices(Cylinder()), cone = WithVertices(Cone()),
                          sphere = WithVertices(Sphere());
    static const UnitMesh quads[3] = {WithVertices(Quad(0)), WithVertices(Quad(1)), WithVertices(Quad(2))};
    switch (kind) {
        case MeshShape::Kind::Box:
            return box;
        case MeshShape::Kind::Cylinder:
            return cylinder;
        case MeshShape::Kind::Sphere:
            return sphere;
        case MeshShape::Kind::Cone:
            return cone;
        case MeshShape::Kind::Quad: {
            const float ax = std::fabs(size.x), ay = std::fabs(size.y), az = std::fabs(size.z);
            // Ties favour y, then z: (1, 2, 1) gives quads[2].
            if (ay <= ax && ay <= az) return quads[1];
            return az <= ax ? quads[2] : quads[0];
        }
    }
    return box;
}

}  // namespace nebula
