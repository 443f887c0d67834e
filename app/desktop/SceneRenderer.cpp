#include "app/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "app/desktop/MeshLibrary.h"
#include "app/desktop/Painter.h"
#include "core/Camera.h"
#include "core/Engine.h"
#include "core/Shape.h"

namespace nebula {

Vec3 SceneRenderer::LightDirection() {
    return Vec3{0.45f, -1.0f, 0.3f}.Normalized();
}

float SceneRenderer::Shade(Vec3 n) {
    const float diffuse = std::max(0.0f, Vec3::Dot(n, -LightDirection()));
    return 0.42f + 0.6f * diffuse;
}

void SceneRenderer::Draw(Engine& engine, Rasteriser& raster) {
    Collect(engine, raster.w(), raster.h());
    Fill(raster);
}

void SceneRenderer::Fill(Rasteriser& raster) const {
    // The faces' spans were found for the collected size and are drawn without bounds checks across.
    if (static_cast<float>(raster.w()) != cachedView_.w || static_cast<float>(raster.h()) != cachedView_.h) return;
    // The spans lie in each shape's own cache entry, so in drawing order they are scattered:
    // they are fetched a few faces ahead of their turn.
    constexpr size_t kAhead = 8;
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(order_[i + kAhead].spans);
        const Placed& f = order_[i];
        raster.FillSpans(f.y0, f.spans, f.rows, f.color);
    }
}

void SceneRenderer::Collect(Engine& engine, int w, int h) {
    CameraRig* cam = engine.mainCamera;
    View view;
    // Spans hold pixel positions in 16 bits: no frame is that large.
    if (cam != nullptr && cam->isActiveAndEnabled() && w > 0 && h > 0 && w <= 65535 && h <= 65535) {
        view.eye = cam->gameObject().position();
        view.right = cam->Right();
        view.up = cam->Up();
        view.forward = cam->Forward();
        view.halfH = cam->lensSize;
        view.halfW = cam->lensSize * static_cast<float>(w) / static_cast<float>(h);
        view.w = static_cast<float>(w);
        view.h = static_cast<float>(h);
    }
    if (view.halfH <= 0) {
        changed_ = !order_.empty();
        order_.clear();
        cache_.clear();
        slots_.clear();
        freeSlots_.clear();
        cachedView_ = View{};
        return;
    }

    // Faces are kept per shape while the view stays: a shape that did not move or change is
    // not transformed, lit and projected again.
    changed_ = false;
    if (std::memcmp(&view, &cachedView_, sizeof view) != 0) {
        changed_ = true;
        order_.clear();
        cache_.clear();
        slots_.clear();
        freeSlots_.clear();
        cachedView_ = view;
    }
    ++frame_;
    seq_ = 0;
    lastKeptSeq_ = 0;
    reordered_ = false;
    seen_ = 0;
    fresh_.clear();
    for (Slot& s : slots_) s.kept = false;
    for (GameObject* root : engine.Roots()) CollectObject(*root, nullptr, view);

    // Painter's algorithm: the farthest faces first; equal depths in the order of the walk, and
    // within a shape in the order of its faces (their spans lie in that order).
    const auto farFirst = [](const Placed& a, const Placed& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.seq != b.seq) return a.seq < b.seq;
        return std::less<const uint16_t*>()(a.spans, b.spans);
    };
    const size_t before = order_.size();
    if (reordered_) {
        // The hierarchy was walked in another order: the standing faces' ties may fall otherwise.
        order_.clear();
        for (const auto& [shape, cached] : cache_)
            if (cached.frame == frame_ && slots_[cached.slot].kept) Place(cached, slots_[cached.slot].seq, fresh_);
    } else {
        size_t n = 0;
        for (Placed& f : order_) {
            const Slot& s = slots_[f.slot];
            if (!s.kept) continue;
            f.seq = s.seq;
            order_[n++] = f;
        }
        order_.resize(n);
    }
    // Shapes no longer seen give their entries back; most frames, every entry was seen.
    if (seen_ != cache_.size())
        std::erase_if(cache_, [this](const auto& entry) {
            if (entry.second.frame == frame_) return false;
            freeSlots_.push_back(entry.second.slot);
            return true;
        });
    changed_ = changed_ || reordered_ || order_.size() != before || !fresh_.empty();
    std::sort(fresh_.begin(), fresh_.end(), farFirst);
    merged_.resize(order_.size() + fresh_.size());
    std::merge(order_.begin(), order_.end(), fresh_.begin(), fresh_.end(), merged_.begin(), farFirst);
    order_.swap(merged_);
}

void SceneRenderer::Place(const CachedShape& shape, uint32_t seq, std::vector<Placed>& into) const {
    for (const Face& f : shape.faces)
        into.push_back({f.depth, seq, shape.slot, f.color, &shape.spans[f.first], f.y0, f.rows});
}

void SceneRenderer::AddFace(const Vec3* points, size_t count, uint32_t color, const View& view, CachedShape& out) {
    if ((color >> 24) == 0) return;  // drawn, it would leave every pixel as it was
    // A face sorts by its farthest point: what stands on a floor cell is drawn after the cell,
    // and a wall's cells before what stands in front of the wall.
    Face f;
    f.depth = -1e30f;
    for (size_t i = 0; i < count; ++i)
        f.depth = std::max(f.depth, Vec3::Dot(points[i] - view.eye, view.forward));
    f.color = color;
    screen_.clear();
    float left = view.w, right = 0, top = view.h, bottom = 0;
    for (size_t i = 0; i < count; ++i) {
        const SDL_FPoint p = view.Project(points[i]);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
        screen_.push_back(p);
    }
    // A face wholly off the frame is not kept: it would only cost its sort and its scan.
    if (right < 0 || left > view.w || bottom < 0 || top > view.h) return;
    // Nor one with no pixel centre between its leftmost and rightmost points (most faces of
    // the guests' eyes), found without walking its edges. A row's ends are found along the
    // edges and may stray from those points by rounding, far less than the margin on a frame.
    constexpr float kMargin = 1.0f / 16;
    if (std::ceil(left - 0.5f - kMargin) >= std::ceil(right - 0.5f + kMargin)) return;
    const int w = static_cast<int>(view.w), h = static_cast<int>(view.h);
    if (left_.size() < static_cast<size_t>(h)) {
        left_.resize(static_cast<size_t>(h));
        right_.resize(static_cast<size_t>(h));
    }
    int y0 = 0, y1 = 0;
    const SDL_Rect frame{0, 0, w, h};
    if (!Rasteriser::ConvexSpans(screen_.data(), count, frame, left_.data(), right_.data(), y0, y1)) return;
    // Rows without pixels at either end are left out; a face with none at all (a sliver, or
    // smaller than a pixel between the centres) is not kept.
    while (y0 < y1 && left_[static_cast<size_t>(y0)] >= right_[static_cast<size_t>(y0)]) ++y0;
    while (y1 > y0 && left_[static_cast<size_t>(y1 - 1)] >= right_[static_cast<size_t>(y1 - 1)]) --y1;
    if (y0 >= y1) return;
    f.first = static_cast<uint32_t>(out.spans.size());
    f.y0 = static_cast<uint16_t>(y0);
    f.rows = static_cast<uint16_t>(y1 - y0);
    for (int y = y0; y < y1; ++y) {
        out.spans.push_back(static_cast<uint16_t>(left_[static_cast<size_t>(y)]));
        out.spans.push_back(static_cast<uint16_t>(right_[static_cast<size_t>(y)]));
    }
    out.faces.push_back(f);
}

SDL_FPoint SceneRenderer::View::Project(Vec3 world) const {
    const Vec3 rel = world - eye;
    const float sx = (Vec3::Dot(rel, right) / halfW + 1.0f) * 0.5f * w;
    const float sy = (Vec3::Dot(rel, up) / halfH + 1.0f) * 0.5f * h;
    return {sx, h - sy};
}

bool SceneRenderer::View::Sees(Vec3 centre, float radius) const {
    const Vec3 rel = centre - eye;
    const float x = Vec3::Dot(rel, right), y = Vec3::Dot(rel, up);
    return std::fabs(x) <= halfW + radius && std::fabs(y) <= halfH + radius;
}

void SceneRenderer::CollectObject(const GameObject& o, const Mat4* parentWorld, const View& view) {
    if (!o.activeSelf() || o.IsDestroyed()) return;
    // The same product as GameObject::WorldMatrix, made once per object instead of once per
    // shape up the whole chain of parents.
    const Mat4 m = parentWorld != nullptr ? *parentWorld * o.LocalMatrix() : o.LocalMatrix();
    const ComponentTypeTag shapeTag = TypeTagOf<MeshShape>();
    for (const auto& c : o.components()) {
        if (c->typeTag_ != shapeTag || !c->enabled()) continue;
        const auto* shape = static_cast<const MeshShape*>(c.get());
        // A shape drawn last frame from the same matrix and values is seen as it was then.
        auto it = cache_.find(shape);
        const bool stands = it != cache_.end() && it->second.frame + 1 == frame_ && it->second.Matches(m, *shape);
        if (!stands) {
            // Every unit shape lies inside the box of its extents; the box's corners reach at most
            // the sum of its half-extents along the matrix's (scaled) axes from the centre.
            const Vec3 axisX{m.m[0], m.m[1], m.m[2]}, axisY{m.m[4], m.m[5], m.m[6]}, axisZ{m.m[8], m.m[9], m.m[10]};
            const float reach = 0.5f * (std::fabs(shape->size.x) * axisX.Length() +
                                        std::fabs(shape->size.y) * axisY.Length() + std::fabs(shape->size.z) * axisZ.Length());
            if (!view.Sees(m.TransformPoint(shape->offset), reach)) continue;
            if (it == cache_.end()) {
                it = cache_.try_emplace(shape).first;
                if (freeSlots_.empty()) {
                    it->second.slot = static_cast<uint32_t>(slots_.size());
                    slots_.emplace_back();
                } else {
                    it->second.slot = freeSlots_.back();
                    freeSlots_.pop_back();
                }
            }
        }
        const uint32_t seq = seq_++;
        CachedShape& cached = it->second;
        Slot& slot = slots_[cached.slot];
        // A shape met twice in one walk (a component seen again) is made again, like a new one.
        if (stands) {
            if (slot.seq < lastKeptSeq_) reordered_ = true;
            lastKeptSeq_ = slot.seq;
        } else {
            cached.world = m;
            cached.kind = shape->kind;
            cached.size = shape->size;
            cached.offset = shape->offset;
            cached.color = shape->color;
            cached.faces.clear();
            cached.spans.clear();
            ShapeFaces(*shape, m, view, cached);
        }
        if (cached.frame != frame_) ++seen_;
        cached.frame = frame_;
        slot.seq = seq;
        slot.kept = stands;
        if (!stands) Place(cached, seq, fresh_);
    }
    for (const GameObject* child : o.children()) CollectObject(*child, &m, view);
}

void SceneRenderer::ShapeFaces(const MeshShape& shape, const Mat4& m, const View& view, CachedShape& out) {
    const UnitMesh& mesh = MeshFor(shape.kind, shape.size);
    const Vec3 centre = m.TransformPoint(shape.offset);
    vertices_.clear();
    for (const Vec3& v : mesh.vertices) {
        const Vec3 local{shape.offset.x + v.x * shape.size.x, shape.offset.y + v.y * shape.size.y,
                         shape.offset.z + v.z * shape.size.z};
        vertices_.push_back(m.TransformPoint(local));
    }
    for (const std::vector<uint16_t>& corners : mesh.corners) {
        world_.clear();
        Vec3 mid;
        for (const uint16_t corner : corners) {
            world_.push_back(vertices_[corner]);
            mid += world_.back();
        }
        mid = mid * (1.0f / static_cast<float>(world_.size()));
        Vec3 n = Vec3::Cross(world_[1] - world_[0], world_[2] - world_[0]).Normalized();
        if (mesh.closed) {
            // Faces of a convex shape point away from its centre, whatever the winding or scale.
            if (Vec3::Dot(n, mid - centre) < 0) n = -n;
            if (Vec3::Dot(n, view.forward) >= 0) continue;  // turned away from the camera
        } else if (Vec3::Dot(n, view.forward) > 0) {
            n = -n;  // a quad is lit on the side we see
        }
        const Color& col = shape.color;
        const float k = Shade(n);
        const uint32_t shaded = Rasteriser::Pack(ToSdl({col.r * k, col.g * k, col.b * k, col.a}));
        if (world_.size() == 4) {
            // Large quads are cut into cells, so that each cell sorts near what stands on it.
            const auto cells = [](float len) {
                return std::clamp(static_cast<int>(std::ceil(len / kCellSize)), 1, kMaxCells);
            };
            const int nu = cells(Vec3::Distance(world_[0], world_[1]));
            const int nv = cells(Vec3::Distance(world_[0], world_[3]));
            auto at = [&](int i, int j) {
                const float u = static_cast<float>(i) / static_cast<float>(nu);
                const float v = static_cast<float>(j) / static_cast<float>(nv);
                return Vec3::Lerp(Vec3::Lerp(world_[0], world_[1], u),
                                  Vec3::Lerp(world_[3], world_[2], u), v);
            };
            for (int j = 0; j < nv; ++j)
                for (int i = 0; i < nu; ++i) {
                    const Vec3 cell[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
                    AddFace(cell, 4, shaded, view, out);
                }
        } else {
            AddFace(world_.data(), world_.size(), shaded, view, out);
        }
    }
}

bool SceneRenderer::CachedShape::Matches(const Mat4& m, const MeshShape& s) const {
    // Compared bit for bit: what a face looks like depends on nothing else while the view stays.
    return std::memcmp(world.m, m.m, sizeof world.m) == 0 && kind == s.kind &&
           std::memcmp(&size, &s.size, sizeof size) == 0 && std::memcmp(&offset, &s.offset, sizeof offset) == 0 &&
           std::memcmp(&color, &s.color, sizeof color) == 0;
}

}  // namespace nebula
