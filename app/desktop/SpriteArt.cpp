/*
 * Draws sprites by name from painter primitives instead of loading pictures. SpriteArt::Draw tries
 * the plain shapes first, then the numbered "fondo:" cards, then the icon table, and falls back to
 * a rounded rectangle. Each icon function receives an Icon, which carries the painter, the target
 * square and the tint, and paints from back to front, so the order of its calls decides what
 * covers what. SpriteArt::Known accepts the same names without painting, so a new plain shape has
 * to be added to both.
 */
#include "app/desktop/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/Log.h"

namespace nebula {
namespace {

constexpr float kPi = 3.14159265358979f;

// Icons are designed in a unit square, y down; Icon maps that square onto the target.
struct Icon {
    // Held by reference: an Icon is built for a single draw call and must not outlive its painter.
    Painter& p;
    // The target square's top left corner and its side. One scale serves both axes, so circles
    // stay round.
    float x0, y0, s;
    PaintColor tint;

    // With x0 = 10 and s = 50, a design x of 0.5 lands at 35.
    SDL_FPoint P(float x, float y) const { return {x0 + x * s, y0 + y * s}; }
    // Icon colours go through here to pick up the caller's tint; a colour passed straight to the
    // painter would ignore it.
    PaintColor C(float r, float g, float b, float a = 1) const { return PaintColor{r, g, b, a}.Times(tint); }
    void Circle(float x, float y, float r, PaintColor c) const { p.Circle(P(x, y), r * s, c); }
    // Both radii scale with the icon, but the angle is in degrees and passes through unchanged.
    void Ellipse(float x, float y, float rx, float ry, float deg, PaintColor c) const {
        p.Ellipse(P(x, y), rx * s, ry * s, deg, c);
    }
    void Round(float x, float y, float w, float h, float r, PaintColor c) const {
        p.RoundedRect({x0 + x * s, y0 + y * s, w * s, h * s}, r * s, c);
    }
    void Bar(float ax, float ay, float bx, float by, float t, PaintColor c) const {
        p.Bar(P(ax, ay), P(bx, by), t * s, c);
    }
    // The corners are joined in the order given, so they must run around the outline.
    void Poly(std::initializer_list<std::pair<float, float>> pts, PaintColor c) const {
        std::vector<SDL_FPoint> v;
        for (auto [x, y] : pts) v.push_back(P(x, y));
        p.Polygon(v, c);
    }
    // r0 and r1 bound the ring's thickness. The angles are degrees and are not scaled; 0 to 360
    // gives a closed ring.
    void Arc(float x, float y, float r0, float r1, float a0, float a1, PaintColor c) const {
        p.Arc(P(x, y), r0 * s, r1 * s, a0, a1, c);
    }
};

// Each smaller disc leaves a rim of the one below: radii 0.46, 0.40 and 0.30 show rings 0.06 and
// 0.10 wide.
void Coin(const Icon& i) {
    i.Circle(0.5f, 0.5f, 0.46f, i.C(0.72f, 0.48f, 0.08f));
    i.Circle(0.5f, 0.5f, 0.40f, i.C(1.0f, 0.78f, 0.18f));
    i.Circle(0.5f, 0.5f, 0.30f, i.C(0.93f, 0.64f, 0.12f));
    i.Round(0.44f, 0.30f, 0.12f, 0.40f, 0.05f, i.C(1.0f, 0.86f, 0.35f));
    i.Ellipse(0.36f, 0.30f, 0.08f, 0.04f, -35, i.C(1, 1, 0.9f, 0.8f));
}

// The upper and lower facets share the line y = 0.40 and, for the bright centre, the same span
// from 0.30 to 0.70. Move these corners together or gaps open between facets.
void Gem(const Icon& i) {
    i.Poly({{0.22f, 0.18f}, {0.78f, 0.18f}, {0.95f, 0.40f}, {0.05f, 0.40f}}, i.C(0.55f, 0.95f, 1.0f));
    i.Poly({{0.05f, 0.40f}, {0.95f, 0.40f}, {0.5f, 0.92f}}, i.C(0.10f, 0.55f, 0.90f));
    i.Poly({{0.30f, 0.40f}, {0.70f, 0.40f}, {0.5f, 0.92f}}, i.C(0.25f, 0.75f, 1.0f));
    i.Poly({{0.35f, 0.18f}, {0.65f, 0.18f}, {0.70f, 0.40f}, {0.30f, 0.40f}}, i.C(0.80f, 1.0f, 1.0f));
}

void Wood(const Icon& i) {
    for (int k = 0; k < 2; ++k) {
        // The first pass draws the lower log and the second the upper one, shifted right by 0.10.
        // The upper log's cut end then reaches x = 0.18 + 0.70 + 0.12 = 1.0, the edge of the
        // design square.
        const float y = k == 0 ? 0.55f : 0.25f, x = k == 0 ? 0.08f : 0.18f;
        i.Round(x, y, 0.70f, 0.24f, 0.10f, i.C(0.55f, 0.33f, 0.15f));
        i.Bar(x + 0.12f, y + 0.08f, x + 0.55f, y + 0.08f, 0.025f, i.C(0.42f, 0.24f, 0.10f));
        i.Circle(x + 0.70f, y + 0.12f, 0.12f, i.C(0.85f, 0.66f, 0.40f));
        i.Arc(x + 0.70f, y + 0.12f, 0.05f, 0.07f, 0, 360, i.C(0.62f, 0.42f, 0.20f));
    }
}

void Mineral(const Icon& i) {
    // Here `w` is half the shard's width, and the shoulders sit `w` below the tip, which makes the
    // slopes 45 degrees. The light and dark halves meet along cx.
    auto shard = [&](float cx, float base, float w, float h, PaintColor light, PaintColor dark) {
        i.Poly({{cx - w, base}, {cx - w, base - h + w}, {cx, base - h}, {cx, base}}, light);
        i.Poly({{cx, base}, {cx, base - h}, {cx + w, base - h + w}, {cx + w, base}}, dark);
    };
    shard(0.30f, 0.90f, 0.12f, 0.50f, i.C(0.80f, 0.55f, 1.0f), i.C(0.50f, 0.25f, 0.80f));
    shard(0.72f, 0.90f, 0.11f, 0.45f, i.C(0.70f, 0.45f, 0.95f), i.C(0.42f, 0.20f, 0.72f));
    // Drawn last so that it overlaps the inner sides of both smaller shards. Its tip is at 0.92 -
    // 0.82 = 0.10.
    shard(0.50f, 0.92f, 0.15f, 0.82f, i.C(0.90f, 0.70f, 1.0f), i.C(0.60f, 0.35f, 0.90f));
}

void Plant(const Icon& i) {
    i.Bar(0.5f, 0.92f, 0.5f, 0.40f, 0.06f, i.C(0.20f, 0.55f, 0.20f));
    i.Ellipse(0.32f, 0.50f, 0.20f, 0.09f, 35, i.C(0.30f, 0.75f, 0.30f));
    i.Ellipse(0.68f, 0.42f, 0.20f, 0.09f, -35, i.C(0.35f, 0.82f, 0.35f));
    i.Ellipse(0.50f, 0.22f, 0.09f, 0.18f, 0, i.C(0.45f, 0.90f, 0.40f));
    // The pot comes last to hide the foot of the stem, which runs down to 0.92 inside it.
    i.Round(0.30f, 0.80f, 0.40f, 0.14f, 0.04f, i.C(0.70f, 0.40f, 0.25f));
}

void Seed(const Icon& i) {
    i.Ellipse(0.5f, 0.60f, 0.22f, 0.30f, 20, i.C(0.60f, 0.40f, 0.18f));
    // The highlight has the same 20 degree tilt as the body, so the two stay aligned.
    i.Ellipse(0.45f, 0.55f, 0.08f, 0.16f, 20, i.C(0.78f, 0.58f, 0.30f));
    i.Bar(0.56f, 0.32f, 0.62f, 0.12f, 0.05f, i.C(0.30f, 0.70f, 0.30f));
    i.Ellipse(0.72f, 0.14f, 0.10f, 0.05f, -25, i.C(0.40f, 0.85f, 0.35f));
}

// A five-pointed star of `scale` (1 fills the icon).
void StarShape(const Icon& i, float scale, PaintColor c) {
    std::vector<SDL_FPoint> pts;
    for (int k = 0; k < 10; ++k) {
        // Even corners are the tips and odd ones the notches between them.
        const float r = ((k % 2 == 0) ? 0.48f : 0.20f) * scale;
        // Ten corners are 36 degrees apart. Starting at -90 points the first tip straight up,
        // because y grows downwards; k = 1 gives -54, the first notch.
        const float a = (-90.0f + 36.0f * static_cast<float>(k)) * kPi / 180.0f;
        // The centre is at 0.54 because the star reaches further up than down: its top lands at
        // 0.06 and its lower tips near 0.93, leaving similar margins.
        pts.push_back(i.P(0.5f + std::cos(a) * r, 0.54f + std::sin(a) * r));
    }
    i.p.Polygon(pts, c);
}

void Star(const Icon& i) {
    // A smaller lighter star inside the first for a bevel.
    StarShape(i, 1.0f, i.C(1.0f, 0.80f, 0.15f));
    StarShape(i, 0.6f, i.C(1.0f, 0.92f, 0.45f));
}

// A star not yet earned: the same outline, dim and hollowed out.
void StarEmpty(const Icon& i) {
    StarShape(i, 1.0f, i.C(0.55f, 0.45f, 0.75f));
    // The inner star is larger than the bevel in Star, so only a thin outline of the first remains
    // visible.
    StarShape(i, 0.72f, i.C(0.22f, 0.16f, 0.38f));
}

void Lock(const Icon& i) {
    i.Arc(0.5f, 0.45f, 0.15f, 0.24f, 180, 360, i.C(0.62f, 0.64f, 0.70f));
    // The two bars carry the ends of the arc from 0.45 down to 0.52. The body starts at 0.48 and
    // is drawn over them, so no gap shows.
    i.Bar(0.29f, 0.45f, 0.29f, 0.52f, 0.09f, i.C(0.62f, 0.64f, 0.70f));
    i.Bar(0.71f, 0.45f, 0.71f, 0.52f, 0.09f, i.C(0.62f, 0.64f, 0.70f));
    i.Round(0.18f, 0.48f, 0.64f, 0.44f, 0.08f, i.C(0.95f, 0.72f, 0.20f));
    i.Circle(0.5f, 0.64f, 0.07f, i.C(0.35f, 0.22f, 0.05f));
    i.Bar(0.5f, 0.66f, 0.5f, 0.80f, 0.06f, i.C(0.35f, 0.22f, 0.05f));
}

void Close(const Icon& i) {
    i.Circle(0.5f, 0.5f, 0.46f, i.C(0.60f, 0.10f, 0.15f));
    i.Circle(0.5f, 0.5f, 0.40f, i.C(0.90f, 0.25f, 0.30f));
    i.Bar(0.32f, 0.32f, 0.68f, 0.68f, 0.11f, i.C(1, 1, 1));
    i.Bar(0.68f, 0.32f, 0.32f, 0.68f, 0.11f, i.C(1, 1, 1));
}

void Bed(const Icon& i) {
    i.Round(0.06f, 0.22f, 0.12f, 0.64f, 0.04f, i.C(0.50f, 0.30f, 0.15f));
    i.Round(0.10f, 0.56f, 0.84f, 0.18f, 0.04f, i.C(0.55f, 0.34f, 0.18f));
    i.Round(0.16f, 0.44f, 0.78f, 0.16f, 0.05f, i.C(0.92f, 0.92f, 0.98f));
    // The blanket overlaps the mattress and starts at x = 0.40, leaving the head end free for the
    // pillow.
    i.Round(0.40f, 0.40f, 0.54f, 0.18f, 0.06f, i.C(0.35f, 0.55f, 0.95f));
    i.Round(0.20f, 0.36f, 0.18f, 0.10f, 0.04f, i.C(1, 1, 1));
    i.Bar(0.16f, 0.80f, 0.16f, 0.90f, 0.05f, i.C(0.40f, 0.24f, 0.10f));
    i.Bar(0.88f, 0.74f, 0.88f, 0.90f, 0.05f, i.C(0.40f, 0.24f, 0.10f));
}

// ---- menu icons ----

void ArrowUp(const Icon& i) {
    i.Circle(0.5f, 0.5f, 0.46f, i.C(0.15f, 0.55f, 0.30f));
    // One outline of seven corners, mirrored about x = 0.5; a change on one side needs its
    // counterpart on the other.
    i.Poly({{0.5f, 0.16f}, {0.82f, 0.50f}, {0.62f, 0.50f}, {0.62f, 0.82f}, {0.38f, 0.82f}, {0.38f, 0.50f},
            {0.18f, 0.50f}},
           i.C(0.75f, 1.0f, 0.75f));
}

void Info(const Icon& i) {
    i.Circle(0.5f, 0.5f, 0.46f, i.C(0.20f, 0.45f, 0.85f));
    i.Circle(0.5f, 0.27f, 0.07f, i.C(1, 1, 1));
    i.Round(0.43f, 0.40f, 0.14f, 0.38f, 0.05f, i.C(1, 1, 1));
}

void Air(const Icon& i) {
    i.Circle(0.42f, 0.58f, 0.30f, i.C(0.45f, 0.80f, 1.0f, 0.9f));
    i.Circle(0.74f, 0.30f, 0.16f, i.C(0.60f, 0.88f, 1.0f, 0.9f));
    // Both highlights lie wholly inside the large bubble. Alpha below 1 lets the colours beneath
    // show through.
    i.Circle(0.34f, 0.48f, 0.08f, i.C(1, 1, 1, 0.8f));
    i.Circle(0.62f, 0.70f, 0.06f, i.C(1, 1, 1, 0.6f));
}

void Swap(const Icon& i) {
    // Each arc covers 140 degrees, leaving 40 degree openings at the left and right for the
    // arrowheads. The second head is the first turned half way round the centre. With everything
    // white, the tint alone sets the colour.
    i.Arc(0.5f, 0.5f, 0.26f, 0.36f, 200, 340, i.C(1, 1, 1));
    i.Arc(0.5f, 0.5f, 0.26f, 0.36f, 20, 160, i.C(1, 1, 1));
    i.Poly({{0.78f, 0.30f}, {0.92f, 0.52f}, {0.66f, 0.50f}}, i.C(1, 1, 1));
    i.Poly({{0.22f, 0.70f}, {0.08f, 0.48f}, {0.34f, 0.50f}}, i.C(1, 1, 1));
}

void Clock(const Icon& i) {
    i.Circle(0.5f, 0.5f, 0.46f, i.C(0.85f, 0.85f, 0.95f));
    i.Circle(0.5f, 0.5f, 0.38f, i.C(1, 1, 1));
    i.Bar(0.5f, 0.5f, 0.5f, 0.24f, 0.06f, i.C(0.20f, 0.20f, 0.35f));
    i.Bar(0.5f, 0.5f, 0.70f, 0.60f, 0.06f, i.C(0.20f, 0.20f, 0.35f));
    // The hub is painted after the hands to cover the point where they meet.
    i.Circle(0.5f, 0.5f, 0.05f, i.C(0.90f, 0.30f, 0.30f));
}

void Chair(const Icon& i) {
    i.Round(0.26f, 0.10f, 0.12f, 0.80f, 0.04f, i.C(0.55f, 0.34f, 0.18f));
    i.Round(0.26f, 0.50f, 0.52f, 0.12f, 0.04f, i.C(0.85f, 0.45f, 0.30f));
    i.Bar(0.72f, 0.60f, 0.72f, 0.90f, 0.07f, i.C(0.55f, 0.34f, 0.18f));
    i.Round(0.30f, 0.14f, 0.06f, 0.34f, 0.02f, i.C(0.85f, 0.45f, 0.30f));
}

void Sofa(const Icon& i) {
    i.Round(0.08f, 0.30f, 0.84f, 0.34f, 0.10f, i.C(0.45f, 0.35f, 0.80f));
    i.Round(0.04f, 0.46f, 0.18f, 0.34f, 0.08f, i.C(0.35f, 0.25f, 0.65f));
    i.Round(0.78f, 0.46f, 0.18f, 0.34f, 0.08f, i.C(0.35f, 0.25f, 0.65f));
    i.Round(0.18f, 0.56f, 0.64f, 0.20f, 0.06f, i.C(0.60f, 0.50f, 0.92f));
    i.Bar(0.14f, 0.80f, 0.14f, 0.90f, 0.05f, i.C(0.25f, 0.18f, 0.40f));
    i.Bar(0.86f, 0.80f, 0.86f, 0.90f, 0.05f, i.C(0.25f, 0.18f, 0.40f));
}

// All parts share one colour so that the overlapping stems, beam and heads read as a single shape.
void Music(const Icon& i) {
    i.Bar(0.38f, 0.72f, 0.38f, 0.18f, 0.07f, i.C(0.95f, 0.55f, 0.85f));
    i.Bar(0.76f, 0.62f, 0.76f, 0.10f, 0.07f, i.C(0.95f, 0.55f, 0.85f));
    i.Poly({{0.35f, 0.16f}, {0.79f, 0.06f}, {0.79f, 0.20f}, {0.35f, 0.30f}}, i.C(0.95f, 0.55f, 0.85f));
    i.Ellipse(0.28f, 0.74f, 0.13f, 0.10f, -20, i.C(0.95f, 0.55f, 0.85f));
    i.Ellipse(0.66f, 0.64f, 0.13f, 0.10f, -20, i.C(0.95f, 0.55f, 0.85f));
}

void Wrench(const Icon& i) {
    i.Bar(0.24f, 0.80f, 0.58f, 0.44f, 0.14f, i.C(0.72f, 0.74f, 0.82f));
    // Running from 60 to 330 degrees leaves a quarter of the ring open, which forms the jaw.
    i.Arc(0.66f, 0.34f, 0.09f, 0.22f, 60, 330, i.C(0.72f, 0.74f, 0.82f));
    i.Circle(0.24f, 0.80f, 0.09f, i.C(0.95f, 0.60f, 0.20f));
}

void Cart(const Icon& i) {
    i.Round(0.16f, 0.30f, 0.68f, 0.40f, 0.08f, i.C(0.35f, 0.75f, 0.90f));
    i.Round(0.28f, 0.14f, 0.44f, 0.20f, 0.06f, i.C(0.85f, 0.90f, 0.95f));
    i.Circle(0.40f, 0.38f, 0.06f, i.C(0.10f, 0.20f, 0.30f));
    i.Circle(0.60f, 0.38f, 0.06f, i.C(0.10f, 0.20f, 0.30f));
    i.Circle(0.30f, 0.78f, 0.10f, i.C(0.20f, 0.20f, 0.30f));
    i.Circle(0.70f, 0.78f, 0.10f, i.C(0.20f, 0.20f, 0.30f));
}

void Plate(const Icon& i) {
    i.Circle(0.5f, 0.55f, 0.38f, i.C(0.92f, 0.92f, 0.98f));
    i.Circle(0.5f, 0.55f, 0.26f, i.C(1, 1, 1));
    i.Ellipse(0.5f, 0.52f, 0.16f, 0.10f, 0, i.C(0.95f, 0.55f, 0.25f));
    i.Bar(0.08f, 0.20f, 0.08f, 0.90f, 0.05f, i.C(0.70f, 0.72f, 0.80f));
    i.Bar(0.92f, 0.20f, 0.92f, 0.90f, 0.05f, i.C(0.70f, 0.72f, 0.80f));
}

void Drop(const Icon& i) {
    i.Poly({{0.5f, 0.08f}, {0.78f, 0.52f}, {0.22f, 0.52f}}, i.C(0.40f, 0.85f, 0.80f));
    // At the triangle's base, y = 0.52, the circle is about 0.27 wide on each side against the
    // triangle's 0.28, so the sides join almost without a step.
    i.Circle(0.5f, 0.62f, 0.29f, i.C(0.40f, 0.85f, 0.80f));
    i.Ellipse(0.40f, 0.60f, 0.06f, 0.11f, 20, i.C(1, 1, 1, 0.8f));
}

void Car(const Icon& i) {
    i.Round(0.06f, 0.42f, 0.88f, 0.30f, 0.10f, i.C(0.90f, 0.40f, 0.35f));
    i.Round(0.24f, 0.22f, 0.50f, 0.26f, 0.10f, i.C(0.95f, 0.55f, 0.45f));
    i.Round(0.32f, 0.27f, 0.34f, 0.14f, 0.04f, i.C(0.70f, 0.90f, 1.0f));
    // The wheels are drawn last and overlap the body, whose lower edge is at 0.72.
    i.Circle(0.26f, 0.74f, 0.11f, i.C(0.15f, 0.15f, 0.22f));
    i.Circle(0.74f, 0.74f, 0.11f, i.C(0.15f, 0.15f, 0.22f));
}

void Safe(const Icon& i) {
    i.Round(0.10f, 0.12f, 0.80f, 0.76f, 0.08f, i.C(0.50f, 0.55f, 0.65f));
    i.Round(0.18f, 0.20f, 0.64f, 0.60f, 0.05f, i.C(0.65f, 0.70f, 0.80f));
    i.Circle(0.5f, 0.5f, 0.16f, i.C(0.35f, 0.38f, 0.48f));
    i.Bar(0.5f, 0.5f, 0.60f, 0.42f, 0.05f, i.C(1.0f, 0.85f, 0.30f));
}

void Box(const Icon& i) {
    i.Round(0.12f, 0.30f, 0.76f, 0.58f, 0.05f, i.C(0.78f, 0.56f, 0.30f));
    i.Round(0.08f, 0.18f, 0.84f, 0.18f, 0.04f, i.C(0.88f, 0.66f, 0.38f));
    // The strip runs from the lid's top at 0.18 to the box's bottom at 0.88, so it must be drawn
    // over both.
    i.Round(0.42f, 0.18f, 0.16f, 0.70f, 0.02f, i.C(0.62f, 0.42f, 0.20f));
}

void Battery(const Icon& i) {
    i.Round(0.16f, 0.24f, 0.64f, 0.52f, 0.08f, i.C(0.30f, 0.32f, 0.40f));
    i.Round(0.80f, 0.40f, 0.08f, 0.20f, 0.03f, i.C(0.30f, 0.32f, 0.40f));
    // The charge has a fixed width; the icon does not show a real battery level.
    i.Round(0.22f, 0.30f, 0.40f, 0.40f, 0.05f, i.C(0.35f, 0.90f, 0.45f));
    i.Poly({{0.48f, 0.30f}, {0.36f, 0.52f}, {0.48f, 0.52f}, {0.42f, 0.70f}, {0.58f, 0.46f}, {0.46f, 0.46f}},
           i.C(1, 1, 0.6f));
}

void Ship(const Icon& i) {
    // The fins and flame below reuse the hull's edges at x = 0.32 and 0.68 and y = 0.74, so they
    // have to move with it.
    i.Poly({{0.5f, 0.06f}, {0.68f, 0.40f}, {0.68f, 0.74f}, {0.32f, 0.74f}, {0.32f, 0.40f}}, i.C(0.85f, 0.88f, 0.95f));
    i.Circle(0.5f, 0.40f, 0.09f, i.C(0.35f, 0.70f, 1.0f));
    i.Poly({{0.32f, 0.52f}, {0.14f, 0.80f}, {0.32f, 0.74f}}, i.C(0.90f, 0.35f, 0.35f));
    i.Poly({{0.68f, 0.52f}, {0.86f, 0.80f}, {0.68f, 0.74f}}, i.C(0.90f, 0.35f, 0.35f));
    i.Poly({{0.40f, 0.74f}, {0.5f, 0.96f}, {0.60f, 0.74f}}, i.C(1.0f, 0.70f, 0.20f));
}

void Hotel(const Icon& i) {
    i.Round(0.14f, 0.20f, 0.72f, 0.70f, 0.04f, i.C(0.55f, 0.45f, 0.85f));
    i.Poly({{0.08f, 0.24f}, {0.5f, 0.04f}, {0.92f, 0.24f}}, i.C(0.40f, 0.30f, 0.70f));
    // Windows start at x = 0.22, 0.42 and 0.62 in two rows. The lower row ends at 0.52 + 0.12 =
    // 0.64, clear of the door at 0.72.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            i.Round(0.22f + 0.2f * static_cast<float>(c), 0.32f + 0.2f * static_cast<float>(r), 0.14f, 0.12f, 0.02f,
                    i.C(1.0f, 0.90f, 0.50f));
    i.Round(0.42f, 0.72f, 0.16f, 0.18f, 0.02f, i.C(0.30f, 0.20f, 0.50f));
}

// Row backgrounds: a card with a lighter band, in one of ten hues ("fondo:0" … "fondo:9").
void Fondo(Painter& p, PaintRect r, int n, PaintColor tint) {
    static const PaintColor hues[10] = {
        {0.36f, 0.28f, 0.62f, 1}, {0.22f, 0.42f, 0.66f, 1}, {0.50f, 0.30f, 0.58f, 1}, {0.20f, 0.50f, 0.52f, 1},
        {0.58f, 0.34f, 0.40f, 1}, {0.30f, 0.48f, 0.34f, 1}, {0.56f, 0.44f, 0.24f, 1}, {0.28f, 0.34f, 0.58f, 1},
        {0.46f, 0.24f, 0.50f, 1}, {0.24f, 0.44f, 0.60f, 1}};
    // Higher numbers wrap round, so "fondo:12" gets hue 2. `n` must not be negative, which Draw
    // checks before calling.
    const PaintColor c = hues[n % 10].Times(tint);
    const float radius = std::min(r.w, r.h) * 0.10f;
    p.RoundedRect(r, radius, c.Scaled(0.6f));
    // The radius shrinks by the same 3 as the inset, which keeps the dark rim even around the
    // corners.
    p.RoundedRect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, radius - 3, c);
    // The band is mixed 18% towards white. The white takes the card's own alpha, so a faded card
    // keeps a matching band.
    p.RoundedRect({r.x + 8, r.y + 8, r.w - 16, r.h * 0.42f}, radius * 0.8f, c.Mix({1, 1, 1, c.a}, 0.18f));
}

// Known and Draw both look icons up here, so a new icon needs only its function and one entry. The
// table is built on first use and kept.
const std::map<std::string, void (*)(const Icon&)>& Icons() {
    static const std::map<std::string, void (*)(const Icon&)> icons{
        {"icon:coin", Coin},   {"icon:gem", Gem},   {"icon:wood", Wood}, {"icon:mineral", Mineral},
        {"icon:plant", Plant}, {"icon:seed", Seed}, {"icon:star", Star}, {"icon:starempty", StarEmpty}, {"icon:lock", Lock},
        {"icon:close", Close}, {"icon:bed", Bed},
        {"icon:arrowup", ArrowUp}, {"icon:info", Info}, {"icon:air", Air}, {"icon:swap", Swap},
        {"icon:clock", Clock}, {"icon:chair", Chair}, {"icon:sofa", Sofa}, {"icon:music", Music},
        {"icon:wrench", Wrench}, {"icon:cart", Cart}, {"icon:plate", Plate}, {"icon:drop", Drop},
        {"icon:car", Car}, {"icon:safe", Safe}, {"icon:box", Box}, {"icon:battery", Battery},
        {"icon:ship", Ship}, {"icon:hotel", Hotel}};
    return icons;
}

// The number of a "fondo:N" background, or −1.
int FondoNumero(const std::string& s) {
    // The prefix is 6 characters long; a name with nothing after it has no number and is refused.
    if (s.rfind("fondo:", 0) != 0 || s.size() == 6) return -1;
    int n = 0;
    // One character other than a digit rejects the whole name, so "fondo:-1" and "fondo:2x" both
    // give -1. For "fondo:12", n goes 0, 1, 12.
    for (size_t k = 6; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return -1;
        n = n * 10 + (s[k] - '0');
    }
    return n;
}

float CornerRadius(PaintRect r) {
    // Taking the shorter side keeps long bars from getting oversized corners: 200 by 50 gives 11.
    return std::min(r.w, r.h) * 0.22f;
}

}  // namespace

bool SpriteArt::Known(const std::string& s) {
    return s.empty() || s == "rounded" || s == "circle" || s == "panel" || s == "gradient" || s == "marco" ||
           s == "tarjeta" ||
           Icons().contains(s) || FondoNumero(s) >= 0;
}

// Returns false only for a name it does not recognise, and even then something is drawn.
bool SpriteArt::Draw(Painter& p, const std::string& sprite, PaintRect r, PaintColor tint) {
    if (sprite.empty()) {
        p.Rect(r, tint);
    } else if (sprite == "rounded") {
        p.RoundedRect(r, CornerRadius(r), tint);
    } else if (sprite == "circle") {
        // Fills the whole rectangle, so it is a true circle only when the width equals the height.
        p.Ellipse({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, r.w * 0.5f, r.h * 0.5f, 0, tint);
    } else if (sprite == "panel") {
        // The border is 3.5% of the shorter side but at least 2: a side of 100 gives 3.5, while 40
        // would give 1.4 and is raised to 2.
        const float border = std::max(2.0f, std::min(r.w, r.h) * 0.035f);
        p.RoundedRect(r, CornerRadius(r), tint.Scaled(0.55f));
        p.RoundedRect({r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border},
                      CornerRadius(r) - border, tint);
    } else if (sprite == "marco" || sprite == "tarjeta") {
        // Large windows: a corner that stays small however big the window is; "marco" has a border.
        const float radius = std::min(std::min(r.w, r.h) * 0.22f, sprite == "marco" ? 22.0f : 14.0f);
        // The cap on the radius takes over once the shorter side passes 100 for "marco", or about
        // 64 for "tarjeta".
        if (sprite == "marco") {
            const float border = 3;
            p.RoundedRect(r, radius, tint.Scaled(0.55f));
            p.RoundedRect({r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border}, radius - border, tint);
        } else {
            p.RoundedRect(r, radius, tint);
        }
    } else if (sprite == "gradient") {
        p.VerticalGradient(r, tint, tint.Scaled(0.6f));
    } else if (const int n = FondoNumero(sprite); n >= 0) {
        Fondo(p, r, n, tint);
    } else if (auto it = Icons().find(sprite); it != Icons().end()) {
        // Icons keep their proportions in the largest centred square: in a 200 by 80 rectangle the
        // side is 80 and the icon starts 60 from the left.
        const float side = std::min(r.w, r.h);
        it->second(Icon{p, r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, tint});
    } else {
        // The insert succeeds only the first time a name is seen, so a sprite drawn every frame
        // does not flood the log.
        if (reported_.insert(sprite).second)
            Log::Warn("render: unknown sprite \"" + sprite + "\"; drawn as a rounded rectangle");
        p.RoundedRect(r, CornerRadius(r), tint);
        return false;
    }
    return true;
}

}  // namespace nebula
