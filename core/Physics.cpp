#include "core/Physics.h"

#include <algorithm>
#include <bit>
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
    if (auto* col = dynamic_cast<Collider*>(c)) {
        colliders_.push_back(col);
        worlds_[col->Is2D() ? 1 : 0].colliders.push_back(col);
    }
}

void Physics::Wake(Component* c) {
    auto* col = static_cast<Collider*>(c);
    if (!col->step_.idle) return;
    col->step_.idle = false;
    auto& list = worlds_[col->Is2D() ? 1 : 0].colliders;
    list.insert(std::lower_bound(list.begin(), list.end(), col, [](const Collider* a, const Collider* b) { return a->seq_ < b->seq_; }),
                col);
}

namespace {
bool SameBits(const Vec3& a, const Vec3& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}
bool SameBits(const Collider::Params& a, const Collider::Params& b) {
    for (size_t k = 0; k < a.size(); ++k)
        if (std::bit_cast<uint32_t>(a[k]) != std::bit_cast<uint32_t>(b[k])) return false;
    return true;
}
bool LowerFirst(const Collider* a, const Collider* b) { return a->step_.lo < b->step_.lo; }
}  // namespace

Physics::Contact Physics::MakeContact(Collider* a, Collider* b) {
    if (a->gameObject().InstanceId() > b->gameObject().InstanceId()) std::swap(a, b);
    return {{a->gameObject().InstanceId(), a->seq_}, {b->gameObject().InstanceId(), b->seq_}, a, b};
}

bool Physics::HasContact(const Contact& c) const { return std::binary_search(contacts_.begin(), contacts_.end(), c); }

void Physics::Forget(const std::unordered_set<const Component*>& gone) {
    if (gone.empty()) return;
    auto isGone = [&](Collider* c) { return gone.count(c) > 0; };
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), isGone), colliders_.end());
    for (auto& w : worlds_) {
        std::erase_if(w.colliders, isGone);
        std::erase_if(w.sweep, [&](Collider* c) {
            if (!isGone(c)) return false;
            w.Count(c->step_.centre, -1);
            return true;
        });
        std::erase_if(w.big, isGone);
    }
    std::vector<std::pair<Collider*, Collider*>> exits;
    std::erase_if(contacts_, [&](const Contact& c) {
        const bool firstGone = isGone(c.a), secondGone = isGone(c.b);
        if (!firstGone && !secondGone) return false;
        if (!firstGone) exits.push_back({c.a, c.b});
        else if (!secondGone) exits.push_back({c.b, c.a});
        return true;
    });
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

// Sweep and prune, separately for the 3-D and the 2-D world, along the axis on which the colliders
// are spread widest: objects lined up across one axis (a column of guests, a corridor) would make a
// sweep along it compare every pair. Two colliders touch when their bounds meet along that axis and
// overlap. A pair in which neither collider changed (same bounds bit for bit, same activity and
// trigger flag) and the axis stayed keeps what it had; only the pairs of colliders that changed
// are looked at again, and the sorted sweep is kept from step to step.
void Physics::Sweep(int dim, std::vector<Contact>& found) {
    World& w = worlds_[dim];
    bool left = false, changed = false, anyIdle = false;
    std::vector<Collider*> entered;
    const size_t count = w.colliders.size();
    for (size_t i = 0; i < count; ++i) {
        // Each collider lives apart: its fields are fetched a few colliders ahead of their turn.
        if (i + 4 < count) {
            const Collider* ahead = w.colliders[i + 4];
            __builtin_prefetch(ahead);
            __builtin_prefetch(&ahead->step_);
            __builtin_prefetch(reinterpret_cast<const char*>(&ahead->step_) + sizeof(Collider::StepState));
        }
        Collider* c = w.colliders[i];
        auto& s = c->step_;
        if (!Active(c)) {
            if (!s.in) {
                // Out of the sweep since the last step and still off: left alone until woken.
                s.idle = true;
                anyIdle = true;
            }
            if (s.in) w.Count(s.centre, -1);
            s.moved = s.in;
            left |= s.in;
            s.in = false;
            continue;
        }
        // The object tells its colliders when its world matrix changes, so unmoved ones are not reached.
        const Collider::Params params = c->ShapeParams();
        Vec3 ce = s.centre, h = s.half;
        if (!s.in || c->transformChanged_ || !SameBits(params, s.params)) {
            c->Bounds(ce, h);
            c->transformChanged_ = false;
            s.params = params;
        }
        s.moved = !s.in || !SameBits(ce, s.centre) || !SameBits(h, s.half) || s.trigger != c->isTrigger;
        changed |= s.moved;
        if (s.moved) {
            if (s.in) w.Count(s.centre, -1);
            w.Count(ce, 1);
        }
        if (!s.in) entered.push_back(c);
        s.in = true;
        s.centre = ce;
        s.half = h;
        s.trigger = c->isTrigger;
    }
    if (anyIdle) std::erase_if(w.colliders, [](const Collider* c) { return c->step_.idle; });
    if (left) std::erase_if(w.sweep, [](const Collider* c) { return !c->step_.in; });
    // Nothing moved, came or went: the axis, the order, the big ones and every pair stay as they are.
    if (!changed && !left) return;
    if (w.count <= 0) return;
    const double n = static_cast<double>(w.count);
    const double* sum = w.sum;
    const double* sumSq = w.sumSq;
    int axis = 0;
    double widest = -1;
    for (int k = 0; k < (dim == 0 ? 3 : 2); ++k) {
        const double var = sumSq[k] / n - (sum[k] / n) * (sum[k] / n);
        if (var > widest) {
            widest = var;
            axis = k;
        }
    }
    auto along = [axis](Vec3 v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    const bool rebuild = axis != w.axis;
    w.axis = axis;
    w.sweep.insert(w.sweep.end(), entered.begin(), entered.end());
    for (auto* c : w.sweep) {
        auto& s = c->step_;
        if (rebuild) s.moved = true;
        if (!s.moved) continue;
        s.lo = along(s.centre) - along(s.half);
        s.hi = along(s.centre) + along(s.half);
    }
    if (rebuild) std::sort(w.sweep.begin(), w.sweep.end(), LowerFirst);
    else {
        // Nearly sorted already: an insertion sort moves only what moved.
        for (size_t i = 1; i < w.sweep.size(); ++i)
            for (size_t j = i; j > 0 && LowerFirst(w.sweep[j], w.sweep[j - 1]); --j) std::swap(w.sweep[j], w.sweep[j - 1]);
    }
    const bool resized = rebuild || w.sweep.size() > 2 * w.sizedFor || 2 * w.sweep.size() < w.sizedFor;
    changed |= rebuild;
    if (resized) {
        // The running sums are added up afresh now and then, so that rounding cannot pile up.
        w.count = 0;
        std::fill(std::begin(w.sum), std::end(w.sum), 0.0);
        std::fill(std::begin(w.sumSq), std::end(w.sumSq), 0.0);
        for (auto* c : w.sweep) w.Count(c->step_.centre, 1);
        // Colliders far longer than the usual one are tried against each moved collider instead,
        // so that one large trigger does not widen every collider's search.
        std::vector<float> lengths;
        for (auto* c : w.sweep) lengths.push_back(c->step_.hi - c->step_.lo);
        std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
        w.bigLength = std::max(lengths[lengths.size() / 2] * 8, 1e-6f);
        w.sizedFor = w.sweep.size();
    }
    auto isBig = [&w](const Collider::StepState& s) {
        return static_cast<double>(s.hi) - static_cast<double>(s.lo) > w.bigLength;
    };
    // Only a moved collider's length changes: the big list is made again when one crosses the bound
    // (or colliders came or went), and `longest` only grows in between, which keeps it a bound.
    bool regroup = resized || left || !entered.empty();
    if (!regroup)
        for (auto* c : w.sweep) {
            auto& s = c->step_;
            if (!s.moved) continue;
            if (isBig(s) != s.big) {
                regroup = true;
                break;
            }
            if (!s.big) w.longest = std::max(w.longest, static_cast<double>(s.hi) - static_cast<double>(s.lo));
        }
    if (regroup) {
        w.big.clear();
        w.longest = 0;
        for (auto* c : w.sweep) {
            auto& s = c->step_;
            s.big = isBig(s);
            if (s.big) w.big.push_back(c);
            else w.longest = std::max(w.longest, static_cast<double>(s.hi) - static_cast<double>(s.lo));
        }
    }
    if (!changed) return;
    const double longest = w.longest;  // of the colliders that are not big, or more

    auto test = [&](Collider* a, Collider* b) {
        // A pair of moved colliders is looked at from one side only.
        if (b == a || (b->step_.moved && b < a)) return;
        const auto &sa = a->step_, &sb = b->step_;
        // Bounds meet along the axis: the later low end is at most the earlier one's high end.
        const bool meet = sa.lo < sb.lo ? sb.lo <= sa.hi : sb.lo < sa.lo ? sa.lo <= sb.hi : (sa.lo <= sa.hi || sa.lo <= sb.hi);
        if (!meet) return;
        if (&a->gameObject() == &b->gameObject()) return;
        if (!a->isTrigger && !b->isTrigger) return;
        // Pairs that meet along the sweep's axis but lie far apart across it (a row of walkers
        // along the other axis) are turned away by their bounds before the exact test. The margin
        // keeps this a rejection of pairs the exact test would refuse too, rounding and all.
        auto apart = [](float ca, float cb, float ha, float hb) { return std::fabs(ca - cb) > (ha + hb) * 1.0001f + 1e-30f; };
        if (apart(sa.centre.x, sb.centre.x, sa.half.x, sb.half.x) || apart(sa.centre.y, sb.centre.y, sa.half.y, sb.half.y) ||
            apart(sa.centre.z, sb.centre.z, sa.half.z, sb.half.z))
            return;
        if (!OverlapBounds(a->shape, sa.centre, sa.half, b->shape, sb.centre, sb.half)) return;
        found.push_back(MakeContact(a, b));
    };
    const size_t swept = w.sweep.size();
    for (size_t i = 0; i < swept; ++i) {
        Collider* m = w.sweep[i];
        if (!m->step_.moved) continue;
        // A collider that is not big and ends at or after m's low end starts at most `longest` before it.
        double from = static_cast<double>(m->step_.lo) - longest;
        from -= 1e-6 * std::max(1.0, std::fabs(from));
        // The first that starts at or after `from`: found by stepping back from m itself, which
        // stays near the candidates instead of searching the whole sweep.
        size_t k = i;
        while (k > 0 && !(static_cast<double>(w.sweep[k - 1]->step_.lo) < from)) --k;
        for (; k < swept && w.sweep[k]->step_.lo <= m->step_.hi; ++k)
            if (!w.sweep[k]->step_.big) test(m, w.sweep[k]);
        for (auto* b : w.big) test(m, b);
    }
}

void Physics::Step() {
    std::vector<Contact> found;
    for (int dim = 0; dim < 2; ++dim) Sweep(dim, found);
    std::sort(found.begin(), found.end());
    // Contacts of a collider that moved and are not found again end; those found and not held begin.
    std::vector<Contact> exits, enters;
    size_t j = 0;
    for (const Contact& c : contacts_) {
        while (j < found.size() && found[j] < c) enters.push_back(found[j++]);
        if (j < found.size() && !(c < found[j])) {
            ++j;
            continue;
        }
        if (c.a->step_.moved || c.b->step_.moved) exits.push_back(c);
    }
    enters.insert(enters.end(), found.begin() + static_cast<std::ptrdiff_t>(j), found.end());
    if (exits.empty() && enters.empty()) return;
    std::vector<Contact> now;
    now.reserve(contacts_.size() - exits.size() + enters.size());
    size_t x = 0, e = 0;
    for (const Contact& c : contacts_) {
        if (x < exits.size() && !(c < exits[x]) && !(exits[x] < c)) {
            ++x;
            continue;
        }
        while (e < enters.size() && enters[e] < c) now.push_back(enters[e++]);
        now.push_back(c);
    }
    now.insert(now.end(), enters.begin() + static_cast<std::ptrdiff_t>(e), enters.end());
    contacts_ = std::move(now);
    for (auto& c : exits) {
        SendExit(c.a, c.b);
        SendExit(c.b, c.a);
    }
    for (auto& c : enters) {
        // An earlier callback of this step may have switched either side off.
        if (!HasContact(c)) continue;
        SendEnter(c.a, c.b);
        SendEnter(c.b, c.a);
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
