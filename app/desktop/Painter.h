#pragma once
// Collects flat-coloured triangles in SDL's pixel space (origin top-left, y down) and fills them
// into the frame in one go. Every vector drawing of the program (sprites, icons, widgets, the 3-D faces) is
// built from these few shapes.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "app/desktop/Rasteriser.h"

namespace nebula {

struct PaintColor {
    float r = 1, g = 1, b = 1, a = 1;
    PaintColor Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    PaintColor WithAlpha(float alpha) const { return {r, g, b, a * alpha}; }
    PaintColor Times(PaintColor o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    PaintColor Mix(PaintColor o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

struct PaintRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size, pixels
};

class Painter final {
public:
    void Clear() {
        vertices_.clear();
        shapes_.clear();
    }
    bool Empty() const { return shapes_.empty(); }
    // The triangles the collected shapes amount to (a convex polygon of n corners is n − 2).
    size_t TriangleCount() const;

    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, PaintColor ca, PaintColor cb, PaintColor cc);
    void Triangle(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, PaintColor col) {
        Triangle(a, b, c, col, col, col);
    }
    void Rect(PaintRect r, PaintColor col);
    void VerticalGradient(PaintRect r, PaintColor top, PaintColor bottom);
    void RoundedRect(PaintRect r, float radius, PaintColor col);
    void Ellipse(SDL_FPoint centre, float rx, float ry, float angleDeg, PaintColor col, int segments = 0);
    void Circle(SDL_FPoint centre, float radius, PaintColor col) { Ellipse(centre, radius, radius, 0, col); }
    // A band between two radii from angle a0 to a1 (degrees, 0 = right, clockwise on screen).
    void Arc(SDL_FPoint centre, float innerR, float outerR, float a0, float a1, PaintColor col);
    // A polygon that every point sees from its centroid (convex shapes, stars).
    void Polygon(const std::vector<SDL_FPoint>& points, PaintColor col);
    // A convex polygon, filled as one shape (either winding).
    void Convex(const SDL_FPoint* points, size_t count, PaintColor col);
    void Bar(SDL_FPoint from, SDL_FPoint to, float thickness, PaintColor col);

    // Draws what was collected and starts afresh.
    void Flush(Rasteriser& raster);

    // The corners of every collected shape, in order.
    const std::vector<SDL_Vertex>& Vertices() const { return vertices_; }

private:
    // Corners [first, first + count) of vertices_; one colour, or (shaded) a triangle whose
    // corners each have their own.
    struct Shape {
        uint32_t first, count;
        bool shaded;
    };
    std::vector<SDL_Vertex> vertices_;
    std::vector<Shape> shapes_;
    std::vector<SDL_FPoint> points_;  // scratch of Flush
};

SDL_Color ToSdl(PaintColor c);

}  // namespace nebula
