/*
 * Turns simple shapes into convex polygons and shaded triangles, and queues them until Flush fills
 * them through the Rasteriser. Corners lie one after another in a shared vertex list, and each
 * shape notes where its own begin. The curved outlines go through Polygon, which queues one convex
 * shape or a fan of triangles. Shapes are filled in the order they were added, so later ones cover
 * earlier ones.
 */
#include "app/desktop/Painter.h"

#include <algorithm>
#include <cmath>

namespace nebula {
namespace {

constexpr float kPi = 3.14159265358979f;

Uint8 Channel(float v) {
    // Clamping comes first, so 1.2 gives 255 instead of wrapping round; 0.5 gives 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Enough segments for a curve of this radius to look round without wasting triangles.
int SegmentsFor(float radius) {
    // A radius of 10 would give 6 and is raised to 8, 50 gives 30, and from 80 up it stays at 48.
    return std::clamp(static_cast<int>(radius * 0.6f), 8, 48);
}

}  // namespace

SDL_Color ToSdl(PaintColor c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

size_t Painter::TriangleCount() const {
    size_t n = 0;
    // Cannot underflow: a shape is queued with at least 3 corners, since Convex turns away fewer.
    for (const Shape& s : shapes_) n += s.count - 2;
    return n;
}

void Painter::Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, PaintColor ca, PaintColor cb,
                       PaintColor cc) {
    const SDL_Color sa = ToSdl(ca), sb = ToSdl(cb), sc = ToSdl(cc);
    auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    // Queued before its corners, so that the vertex count is still the index of the first. Colours
    // are compared as 8-bit values, so a difference too small to show takes the cheaper flat fill.
    shapes_.push_back({static_cast<uint32_t>(vertices_.size()), 3, !same(sa, sb) || !same(sb, sc)});
    vertices_.push_back({a, sa, {0, 0}});
    vertices_.push_back({b, sb, {0, 0}});
    vertices_.push_back({c, sc, {0, 0}});
}

void Painter::Convex(const SDL_FPoint* pts, size_t count, PaintColor col) {
    if (count < 3) return;
    const SDL_Color c = ToSdl(col);
    shapes_.push_back({static_cast<uint32_t>(vertices_.size()), static_cast<uint32_t>(count), false});
    for (size_t i = 0; i < count; ++i) vertices_.push_back({pts[i], c, {0, 0}});
}

void Painter::Rect(PaintRect r, PaintColor col) {
    if (r.w <= 0 || r.h <= 0) return;
    const SDL_FPoint q[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    Convex(q, 4, col);
}

void Painter::VerticalGradient(PaintRect r, PaintColor top, PaintColor bottom) {
    if (r.w <= 0 || r.h <= 0) return;
    const SDL_FPoint tl{r.x, r.y}, tr{r.x + r.w, r.y}, br{r.x + r.w, r.y + r.h}, bl{r.x, r.y + r.h};
    // The two halves share the diagonal from top left to bottom right. Colour changes only with y
    // in both, which lets FillShaded use one colour per row.
    Triangle(tl, tr, br, top, top, bottom);
    Triangle(tl, br, bl, top, bottom, bottom);
}

void Painter::RoundedRect(PaintRect r, float radius, PaintColor col) {
    if (r.w <= 0 || r.h <= 0) return;
    // At most half the shorter side, or the corner arcs would overlap: a 100 x 20 box asked for 28
    // gets 10.
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    if (radius < 0.75f) return Rect(r, col);
    // The outline of the rounded rectangle, corner by corner, filled as one convex polygon.
    const int seg = std::max(3, SegmentsFor(radius) / 4);
    std::vector<SDL_FPoint> pts;
    pts.reserve(static_cast<size_t>(4 * (seg + 1)));
    const SDL_FPoint centres[4] = {{r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // With y down, -90 degrees points up. Starting at the top right corner and going
        // clockwise, each arc ends where the next side begins, which keeps the outline convex.
        const float start = -90.0f + 90.0f * static_cast<float>(corner);
        for (int i = 0; i <= seg; ++i) {
            const float a = (start + 90.0f * static_cast<float>(i) / static_cast<float>(seg)) * kPi / 180.0f;
            pts.push_back(
                {centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
        }
    }
    Polygon(pts, col);
}

void Painter::Ellipse(SDL_FPoint c, float rx, float ry, float angleDeg, PaintColor col, int segments) {
    if (rx <= 0 || ry <= 0) return;
    const int n = segments > 0 ? segments : SegmentsFor(std::max(rx, ry));
    const float rot = angleDeg * kPi / 180.0f, cr = std::cos(rot), sr = std::sin(rot);
    std::vector<SDL_FPoint> pts;
    pts.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Stops one step short of the full turn, as Polygon joins the last point to the first.
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float x = std::cos(a) * rx, y = std::sin(a) * ry;
        pts.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
    Polygon(pts, col);
}

void Painter::Arc(SDL_FPoint c, float innerR, float outerR, float a0, float a1, PaintColor col) {
    if (outerR <= innerR) return;
    // The segment count of a full circle, cut to the angle covered: outer radius 50 over 90
    // degrees gives 30 x 90 / 360, so 7 pieces.
    const int n = std::max(2, static_cast<int>(SegmentsFor(outerR) * std::fabs(a1 - a0) / 360.0f));
    auto at = [&](float r, int i) {
        const float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180.0f;
        return SDL_FPoint{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
    };
    for (int i = 0; i < n; ++i) {
        // A curved band is not convex, so it is queued as quads. Neighbours compute their common
        // edge from the same index and so meet exactly.
        const SDL_FPoint q[4] = {at(innerR, i), at(outerR, i), at(outerR, i + 1), at(innerR, i + 1)};
        Convex(q, 4, col);
    }
}

void Painter::Polygon(const std::vector<SDL_FPoint>& pts, PaintColor col) {
    if (pts.size() < 3) return;
    // Turning the same way at every corner: convex, one shape. A star is a fan from its centre.
    bool left = false, right = false;
    for (size_t i = 0; i < pts.size(); ++i) {
        const SDL_FPoint a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
        // The cross product of two successive edges; its sign is the direction of the turn.
        // Corners on a straight line give 0 and count for neither side.
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        left = left || turn > 0;
        right = right || turn < 0;
    }
    if (!(left && right)) return Convex(pts.data(), pts.size(), col);
    // The fan starts from the mean of the corners, which must see every edge. A star with 10
    // corners becomes 10 triangles.
    SDL_FPoint centre{0, 0};
    for (const auto& p : pts) {
        centre.x += p.x;
        centre.y += p.y;
    }
    centre.x /= static_cast<float>(pts.size());
    centre.y /= static_cast<float>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) Triangle(centre, pts[i], pts[(i + 1) % pts.size()], col);
}

void Painter::Bar(SDL_FPoint from, SDL_FPoint to, float thickness, PaintColor col) {
    const float dx = to.x - from.x, dy = to.y - from.y, len = std::sqrt(dx * dx + dy * dy);
    // A bar without length has no direction, and the next line would divide by zero.
    if (len <= 0) return;
    // The unit normal times half the thickness: from (0, 0) to (10, 0) with thickness 4 it is (0,
    // 2), so the bar spans y from -2 to 2.
    const float nx = -dy / len * thickness * 0.5f, ny = dx / len * thickness * 0.5f;
    const SDL_FPoint q[4] = {{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny},
                             {from.x - nx, from.y - ny}};
    Convex(q, 4, col);
}

void Painter::Flush(Rasteriser& raster) {
    for (const Shape& s : shapes_) {
        const SDL_Vertex* v = &vertices_[s.first];
        // Only Triangle sets this flag, so there are exactly three corners to read.
        if (s.shaded) {
            const SDL_FPoint p[3] = {v[0].position, v[1].position, v[2].position};
            const SDL_Color c[3] = {v[0].color, v[1].color, v[2].color};
            raster.FillShaded(p, c);
            continue;
        }
        // The Rasteriser takes bare positions, so they are copied out of the vertices into a
        // buffer reused from shape to shape.
        points_.clear();
        for (uint32_t i = 0; i < s.count; ++i) points_.push_back(v[i].position);
        raster.FillConvex(points_.data(), points_.size(), Rasteriser::Pack(v[0].color));
    }
    Clear();
}

}  // namespace nebula
