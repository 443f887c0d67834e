#pragma once
// Trigger contacts in 3-D (spheres, boxes) and 2-D (circles, rectangles on the UI plane), and
// rays against named layers. Contacts are computed once per frame from overlaps; an object
// switched off or destroyed while touching gives its partner an exit.
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace nebula {

class Collider : public Component {
public:
    enum class Shape { Sphere, Box, Circle, Rect };
    explicit Collider(Shape s) : shape(s) { isCollider_ = true; }
    const Shape shape;
    bool isTrigger = true;
    bool Is2D() const { return shape == Shape::Circle || shape == Shape::Rect; }
    // World-space bounds: centre and half extents (axis-aligned).
    virtual void Bounds(Vec3& centre, Vec3& half) const = 0;
    // The fields Bounds reads besides the object's transform.
    using Params = std::array<float, 6>;
    virtual Params ShapeParams() const = 0;
    void Reflect(Reflector& r) override { r.Field("isTrigger", isTrigger); }

    // Physics' record of this collider at the last step.
    struct StepState {
        Vec3 centre, half;
        Params params{};
        float lo = 0, hi = 0;  // bounds along the sweep axis of its world
        bool in = false;       // active and swept at the last step
        bool trigger = true;
        bool moved = false;    // its contacts are found again in this step
        bool big = false;      // swept against every moved collider rather than by position
        bool idle = false;     // switched off and out of the sweep: not visited until woken
    } step_;
};

class SphereCollider final : public Collider {
    NEBULA_COMPONENT(SphereCollider)
    SphereCollider() : Collider(Shape::Sphere) {}
    Vec3 center;
    float radius = 0.5f;
    void Bounds(Vec3& c, Vec3& h) const override;
    float WorldRadius() const;
    Params ShapeParams() const override { return {center.x, center.y, center.z, radius, 0, 0}; }
};

class BoxCollider final : public Collider {
    NEBULA_COMPONENT(BoxCollider)
    BoxCollider() : Collider(Shape::Box) {}
    Vec3 center;
    Vec3 size{1, 1, 1};
    void Bounds(Vec3& c, Vec3& h) const override;
    Params ShapeParams() const override { return {center.x, center.y, center.z, size.x, size.y, size.z}; }
};

class CircleCollider2D final : public Collider {
    NEBULA_COMPONENT(CircleCollider2D)
    CircleCollider2D() : Collider(Shape::Circle) {}
    Vec2 offset;
    float radius = 0.5f;
    void Bounds(Vec3& c, Vec3& h) const override;
    float WorldRadius() const;
    Params ShapeParams() const override { return {offset.x, offset.y, radius, 0, 0, 0}; }
};

class BoxCollider2D final : public Collider {
    NEBULA_COMPONENT(BoxCollider2D)
    BoxCollider2D() : Collider(Shape::Rect) {}
    Vec2 offset;
    Vec2 size{1, 1};
    void Bounds(Vec3& c, Vec3& h) const override;
    Params ShapeParams() const override { return {offset.x, offset.y, size.x, size.y, 0, 0}; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

class Physics final {
public:
    void Consider(Component* c);  // registers colliders as they are added
    // A collider that may have been switched on (awoken, enabled, shown) is visited again.
    void Wake(Component* c);
    // Destroyed components: their colliders leave, and partners still touching get their exit now.
    void Forget(const std::unordered_set<const Component*>& gone);
    void Step();
    // Nearest 3-D collider hit whose object's layer is in `layers` (empty = all).
    std::optional<RaycastHit> Raycast(const Ray& ray, const std::vector<int>& layers, float maxDistance = 1e6f) const;
    size_t ContactCount() const { return contacts_.size(); }
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    // Contacts are kept, and their enters and exits sent, in the order of the two colliders' objects
    // and of the colliders on them, never in the order of their addresses: a run replays the same
    // whatever the allocator does.
    using Key = std::pair<int, uint64_t>;  // object id, creation order of the collider
    struct Contact {
        Key ka, kb;
        Collider* a;
        Collider* b;
        bool operator<(const Contact& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    };
    // One world (3-D or 2-D): its colliders sorted by the low end of their bounds along the axis on
    // which they are spread widest, kept from step to step.
    struct World {
        // Of this world, in creation order, but for those that stayed switched off since they left
        // the sweep: a step visits only these.
        std::vector<Collider*> colliders;
        std::vector<Collider*> sweep;
        std::vector<Collider*> big;
        int axis = -1;
        float bigLength = 0;  // eight times the median length, chosen again when the count halves or doubles
        size_t sizedFor = 0;
        double longest = 0;  // at least the longest of the colliders that are not big
        // Running sums of the swept colliders' centres, from which the widest axis is chosen.
        double sum[3] = {0, 0, 0}, sumSq[3] = {0, 0, 0};
        long count = 0;
        void Count(Vec3 c, int sign) {
            const double v[3] = {c.x, c.y, c.z};
            for (int k = 0; k < 3; ++k) {
                sum[k] += sign * v[k];
                sumSq[k] += sign * v[k] * v[k];
            }
            count += sign;
        }
    };
    void Sweep(int dim, std::vector<Contact>& found);
    bool HasContact(const Contact& c) const;
    static Contact MakeContact(Collider* a, Collider* b);
    static void SendEnter(Collider* a, Collider* b);
    static void SendExit(Collider* a, Collider* b);
    std::vector<Collider*> colliders_;
    std::vector<Contact> contacts_;  // sorted
    World worlds_[2];
};

}  // namespace nebula
