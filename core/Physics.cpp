/*
 * Finds overlapping trigger pairs and answers ray queries, both from the bounds that colliders
 * report. Step sweeps the active colliders along one axis, tests the close pairs and compares the
 * outcome with contacts_, the pairs left from the step before; the differences become exit and
 * enter callbacks. Consider and Forget maintain the list of raw collider pointers, so a collider
 * has to go through Forget before it is freed. Raycast reads the same list and changes nothing.
 */
#include "core/Physics.h"

#include <algorithm>
#include <cmath>

#include "core/GameObject.h"

namespace nebula {
namespace {
float MaxAbs(Vec3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }
bool Active(const Collider* c) { return c->isActiveAndEnabled() && c->awoken_; }
}  // namespace

void SphereCollider::Bounds(Vec3& c, Vec3& h) const {
    c = gameObject().WorldMatrix().TransformPoint(center);
    const float r = WorldRadius();
    h = {r, r, r};
}
// Under uneven scale the sphere stays round and takes the largest factor: radius 0.5 with scale
// (1, 3, 2) gives 1.5.
float SphereCollider::WorldRadius() const { return radius * MaxAbs(gameObject().lossyScale()); }

void BoxCollider::Bounds(Vec3& c, Vec3& h) const {
    const Mat4 m = gameObject().WorldMatrix();
    c = m.TransformPoint(center);
    // Half extents of the rotated box's axis-aligned bounds.
    const Vec3 ax = m.TransformVector({size.x * 0.5f, 0, 0});
    const Vec3 ay = m.TransformVector({0, size.y * 0.5f, 0});
    const Vec3 az = m.TransformVector({0, 0, size.z * 0.5f});
    // A 2 by 2 face turned 45 degrees about z gets half extents of about 1.41 on x and y. Absolute
    // values keep mirrored or turned axes from cancelling out.
    h = {std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
         std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
}

void CircleCollider2D::Bounds(Vec3& c, Vec3& h) const {
    c = gameObject().WorldMatrix().TransformPoint({offset.x, offset.y, 0});
    // Flattened to z = 0, so depth never keeps two 2-D colliders apart.
    c.z = 0;
    const float r = WorldRadius();
    h = {r, r, 0};
}
float CircleCollider2D::WorldRadius() const {
    const Vec3 s = gameObject().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void BoxCollider2D::Bounds(Vec3& c, Vec3& h) const {
    const Mat4 m = gameObject().WorldMatrix();
    c = m.TransformPoint({offset.x, offset.y, 0});
    c.z = 0;
    const Vec3 ax = m.TransformVector({size.x * 0.5f, 0, 0});
    const Vec3 ay = m.TransformVector({0, size.y * 0.5f, 0});
    h = {std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y), 0};
}

namespace {
bool Round(Collider::Shape s) { return s == Collider::Shape::Sphere || s == Collider::Shape::Circle; }

// Round shapes are spheres or circles of radius h.x; the others are axis-aligned boxes.
bool OverlapBounds(Collider::Shape sa, Vec3 ca, Vec3 ha, Collider::Shape sb, Vec3 cb, Vec3 hb) {
    const bool roundA = Round(sa), roundB = Round(sb);
    if (roundA && roundB) {
        const float r = ha.x + hb.x;
        const Vec3 d = ca - cb;
        // Comparing squares saves a root, and <= makes mere touching count as contact.
        return Vec3::Dot(d, d) <= r * r;
    }
    if (roundA || roundB) {
        const Vec3 c = roundA ? ca : cb;
        const float r = roundA ? ha.x : hb.x;
        const Vec3 bc = roundA ? cb : ca, bh = roundA ? hb : ha;
        // q is the box point nearest to the centre. A centre inside the box is its own nearest
        // point, which gives distance 0 and so an overlap.
        const Vec3 q{Clamp(c.x, bc.x - bh.x, bc.x + bh.x), Clamp(c.y, bc.y - bh.y, bc.y + bh.y),
                     Clamp(c.z, bc.z - bh.z, bc.z + bh.z)};
        const Vec3 d = c - q;
        return Vec3::Dot(d, d) <= r * r;
    }
    return std::fabs(ca.x - cb.x) <= ha.x + hb.x && std::fabs(ca.y - cb.y) <= ha.y + hb.y &&
           std::fabs(ca.z - cb.z) <= ha.z + hb.z;
}
}  // namespace

void Physics::Consider(Component* c) {
    if (auto* col = dynamic_cast<Collider*>(c)) colliders_.push_back(col);
}

namespace {
// Ordering by these numbers instead of by address keeps callback order independent of memory
// layout. Colliders on one object need different seq_ values, or the contact set would treat them
// as the same.
std::pair<int, uint64_t> Key(const Collider* c) { return {c->gameObject().InstanceId(), c->seq_}; }
}  // namespace

bool Physics::PairOrder::operator()(const Pair& x, const Pair& y) const {
    const auto a = Key(x.first), b = Key(y.first);
    if (a != b) return a < b;
    return Key(x.second) < Key(y.second);
}

// The gone colliders must still exist during this call, because surviving partners receive them by
// reference in OnTriggerExit.
void Physics::Forget(const std::unordered_set<const Component*>& gone) {
    if (gone.empty()) return;
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), [&](Collider* c) { return gone.count(c) > 0; }),
                     colliders_.end());
    // Exits are collected here and sent after the loop, so no callback runs while an iterator into
    // contacts_ is in use.
    std::vector<Pair> exits;
    for (auto it = contacts_.begin(); it != contacts_.end();) {
        const bool firstGone = gone.count(it->first) > 0, secondGone = gone.count(it->second) > 0;
        if (firstGone || secondGone) {
            // Only a surviving side is told; if both are gone, the pair just disappears.
            if (!firstGone) exits.push_back({it->first, it->second});
            else if (!secondGone) exits.push_back({it->second, it->first});
            it = contacts_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [other, col] : exits)
        if (Active(other)) SendExit(other, col);
}

void Physics::SendEnter(Collider* a, Collider* b) {
    if (!a->gameObject().activeInHierarchy()) return;
    // The count is taken up front so that components added by a callback miss this event. The size
    // check and the fresh lookup on each pass cope with a list that shrinks or moves meanwhile.
    // SendExit works the same way.
    const size_t n = a->gameObject().components().size();
    for (size_t k = 0; k < n && k < a->gameObject().components().size(); ++k) {
        Component* c = a->gameObject().components()[k].get();
        Guarded(c, "OnTriggerEnter", [&] { c->OnTriggerEnter(*b); });
    }
}

void Physics::SendExit(Collider* a, Collider* b) {
    if (!a->gameObject().activeInHierarchy()) return;
    const size_t n = a->gameObject().components().size();
    for (size_t k = 0; k < n && k < a->gameObject().components().size(); ++k) {
        Component* c = a->gameObject().components()[k].get();
        Guarded(c, "OnTriggerExit", [&] { c->OnTriggerExit(*b); });
    }
}

void Physics::Step() {
    // Sweep and prune, separately for the 3-D and the 2-D world, along the axis on which the
    // colliders are spread widest: objects lined up across one axis (a column of guests, a
    // corridor) would make a sweep along it compare every pair.
    struct Item {
        Collider* c;
        Vec3 centre, half;
        float lo, hi;
    };
    std::set<Pair, PairOrder> now;
    for (int dim = 0; dim < 2; ++dim) {
        std::vector<Item> items;
        double sum[3] = {0, 0, 0}, sumSq[3] = {0, 0, 0};
        for (auto* c : colliders_) {
            if (!Active(c) || c->Is2D() != (dim == 1)) continue;
            Vec3 ce, h;
            c->Bounds(ce, h);
            items.push_back({c, ce, h, 0, 0});
            const double v[3] = {ce.x, ce.y, ce.z};
            for (int k = 0; k < 3; ++k) {
                sum[k] += v[k];
                sumSq[k] += v[k] * v[k];
            }
        }
        if (items.empty()) continue;
        const double count = static_cast<double>(items.size());
        int axis = 0;
        // Starting below zero makes the first axis win even when all centres coincide and the
        // variance is 0.
        double widest = -1;
        // The 2-D pass leaves out z, where its centres are all 0.
        for (int k = 0; k < (dim == 0 ? 3 : 2); ++k) {
            // Variance as the mean of squares minus the square of the mean: centres at 0, 2 and 4
            // give 20/3 - 4, about 2.67. Doubles limit the rounding loss when both terms are
            // large.
            const double var = sumSq[k] / count - (sum[k] / count) * (sum[k] / count);
            if (var > widest) {
                widest = var;
                axis = k;
            }
        }
        auto along = [axis](Vec3 v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
        for (auto& it : items) {
            it.lo = along(it.centre) - along(it.half);
            it.hi = along(it.centre) + along(it.half);
        }
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.lo < b.lo; });
        // With the items sorted by lo, the first one that starts beyond items[i].hi ends the inner
        // loop, since later ones start no earlier. For spans [0, 2], [1, 3] and [5, 6], the first
        // meets the second and stops at the third.
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = i + 1; j < items.size() && items[j].lo <= items[i].hi; ++j) {
                Collider* a = items[i].c;
                Collider* b = items[j].c;
                if (&a->gameObject() == &b->gameObject()) continue;
                // Contacts are tracked only when at least one side is a trigger.
                if (!a->isTrigger && !b->isTrigger) continue;
                if (!OverlapBounds(a->shape, items[i].centre, items[i].half, b->shape, items[j].centre, items[j].half))
                    continue;
                // A fixed order gives a contact the same form whichever side the sweep met first.
                // Otherwise a lasting contact could show up as one exit and one enter.
                if (a->gameObject().InstanceId() > b->gameObject().InstanceId() ||
                    (&a->gameObject() == &b->gameObject() && a > b))
                    std::swap(a, b);
                now.insert({a, b});
            }
    }
    std::vector<Pair> exits, enters;
    for (auto& p : contacts_)
        if (!now.count(p)) exits.push_back(p);
    for (auto& p : now)
        if (!contacts_.count(p)) enters.push_back(p);
    // Replaced before any callback runs, so a Forget() called from one edits the new contacts, and
    // the enter loop sees which pairs are left.
    contacts_ = std::move(now);
    for (auto& [a, b] : exits) {
        SendExit(a, b);
        SendExit(b, a);
    }
    for (auto& [a, b] : enters) {
        // An earlier callback of this step may have switched either side off.
        if (!contacts_.count({a, b})) continue;
        SendEnter(a, b);
        SendEnter(b, a);
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, const std::vector<int>& layers, float maxDistance) const {
    std::optional<RaycastHit> best;
    // Unit length makes t a distance, comparable with maxDistance and between colliders.
    const Vec3 d = ray.direction.Normalized();
    for (auto* c : colliders_) {
        if (!Active(c) || c->Is2D()) continue;
        // An empty list means no layer filter.
        if (!layers.empty() && std::find(layers.begin(), layers.end(), c->gameObject().layer) == layers.end()) continue;
        Vec3 ce, h;
        c->Bounds(ce, h);
        float t = -1;
        if (c->shape == Collider::Shape::Sphere) {
            const Vec3 oc = ray.origin - ce;
            const float r = h.x;
            const float b = Vec3::Dot(oc, d);
            // Points at distance r satisfy t = -b ± sqrt(disc). From 5 units in front of a sphere
            // of radius 1, b = -5 and disc = 25 - 24 = 1, so the ray enters at 4 and leaves at 6.
            const float disc = b * b - (Vec3::Dot(oc, oc) - r * r);
            if (disc < 0) continue;
            t = -b - std::sqrt(disc);
            // A negative near root means the origin is inside or past the sphere. Inside, the far
            // root is the exit point; past it, that root is negative too and is dropped below.
            if (t < 0) t = -b + std::sqrt(disc);
        } else {
            // The ray is inside the box between tmin and tmax, which begin as practically the
            // whole line and shrink with each axis. The box is the axis-aligned one from Bounds(),
            // also for a turned collider.
            float tmin = -1e30f, tmax = 1e30f;
            const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
            const float dir[3] = {d.x, d.y, d.z};
            const float lo[3] = {ce.x - h.x, ce.y - h.y, ce.z - h.z};
            const float hi[3] = {ce.x + h.x, ce.y + h.y, ce.z + h.z};
            bool miss = false;
            for (int k = 0; k < 3; ++k) {
                // A ray parallel to this pair of faces can hit only if it starts between them;
                // dividing by its near-zero direction would be useless.
                if (std::fabs(dir[k]) < 1e-9f) {
                    if (o[k] < lo[k] || o[k] > hi[k]) miss = true;
                    continue;
                }
                float t1 = (lo[k] - o[k]) / dir[k], t2 = (hi[k] - o[k]) / dir[k];
                // Travelling towards lower coordinates meets hi first, so the two are swapped to
                // keep t1 as the entry.
                if (t1 > t2) std::swap(t1, t2);
                tmin = std::max(tmin, t1);
                tmax = std::min(tmax, t2);
            }
            // Entering y at 6 after leaving x at 5 gives tmin > tmax, a miss. A negative tmax puts
            // the box behind the origin.
            if (miss || tmin > tmax || tmax < 0) continue;
            t = tmin >= 0 ? tmin : tmax;
        }
        if (t < 0 || t > maxDistance) continue;
        // The strict comparison keeps the collider listed earlier when two are equally far.
        if (!best || t < best->distance) best = RaycastHit{c, ray.origin + d * t, t};
    }
    return best;
}

}  // namespace nebula
