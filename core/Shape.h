#pragma once
// What the renderer draws for a 3-D object: a flat-shaded primitive.
#include <string>

#include "core/Component.h"
#include "core/Math.h"

namespace nebula {

class MeshShape final : public Component {
    NEBULA_COMPONENT(MeshShape)
public:
    enum class Kind { Box, Cylinder, Sphere, Quad, Cone };
    Kind kind = Kind::Box;
    Vec3 size{1, 1, 1};  // local extents before the object's scale
    Vec3 offset;         // local centre
    Color color{0.8f, 0.8f, 0.8f, 1};

    static Kind KindFromName(const std::string& n, bool* ok = nullptr);
    void Reflect(Reflector& r) override {
        r.Field("size", size);
        r.Field("color", color);
        r.Field("offset", offset);
    }
};

inline MeshShape::Kind MeshShape::KindFromName(const std::string& n, bool* ok) {
    if (ok) *ok = true;
    if (n == "box") return Kind::Box;
    if (n == "cylinder") return Kind::Cylinder;
    if (n == "sphere") return Kind::Sphere;
    if (n == "quad") return Kind::Quad;
    if (n == "cone") return Kind::Cone;
    if (ok) *ok = false;
    return Kind::Box;
}

}  // namespace nebula
