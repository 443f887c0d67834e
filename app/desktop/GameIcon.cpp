/*
 * Holds one list of flat shapes and turns it into either pixels or SVG text. IconPixels paints the
 * list through Painter and Rasteriser onto an enlarged canvas and averages that down, while
 * IconSvg writes one element per shape. Both walk the list in order, so a later shape covers an
 * earlier one and moving an entry changes the picture. A new kind of shape needs a case in both
 * Paint and IconSvg, or the two outputs drift apart.
 */
#include "app/desktop/GameIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/desktop/Painter.h"
#include "app/desktop/Rasteriser.h"

namespace nebula {
namespace {

// Shapes are laid out in a unit square, y down, drawn in order.
struct Shape {
    enum class Kind { Ellipse, Round, Poly } kind;
    PaintColor color;
    float x = 0, y = 0, w = 0, h = 0;  // ellipse: centre and radii; round: corner and size
    float r = 0;                       // ellipse: turn in degrees (clockwise); round: corner radius
    std::vector<SDL_FPoint> points;    // poly: a convex outline
};

// rx and ry are radii, not widths: 0.11 gives a shape 0.22 across.
Shape Ellipse(float cx, float cy, float rx, float ry, float deg, PaintColor c) {
    return {Shape::Kind::Ellipse, c, cx, cy, rx, ry, deg, {}};
}
Shape Circle(float cx, float cy, float radius, PaintColor c) { return Ellipse(cx, cy, radius, radius, 0, c); }
Shape Round(float x, float y, float w, float h, float radius, PaintColor c) {
    return {Shape::Kind::Round, c, x, y, w, h, radius, {}};
}
Shape Poly(std::vector<SDL_FPoint> pts, PaintColor c) { return {Shape::Kind::Poly, c, 0, 0, 0, 0, 0, std::move(pts)}; }

// The colours of the settings panel, the rooms' blue-violet and the gold of the counters.
const std::vector<Shape>& Shapes() {
    // The list is built on the first call and shared by reference afterwards, so it must stay
    // constant.
    static const std::vector<Shape> shapes = [] {
        const PaintColor night{0.13f, 0.10f, 0.32f, 1}, panel{0.2f, 0.16f, 0.42f, 1};
        // The fourth number is alpha. These two are translucent and tint whatever was drawn before
        // them.
        const PaintColor violet{0.55f, 0.30f, 0.80f, 0.55f}, teal{0, 1, 0.873f, 0.30f};
        const PaintColor star{1, 1, 0.92f, 1}, gold{1, 0.86f, 0.35f, 1};
        const PaintColor planet{1, 0.55f, 0.2f, 1}, planetShade{0.80f, 0.36f, 0.12f, 1};
        const PaintColor walls{0.42f, 0.38f, 0.85f, 1}, wallsLit{0.56f, 0.52f, 0.95f, 1};
        const PaintColor roof{0.30f, 0.24f, 0.62f, 1}, door{0.18f, 0.14f, 0.40f, 1};
        const PaintColor ground{0.10f, 0.62f, 0.55f, 1}, red{1, 0.42f, 0.42f, 1};
        std::vector<Shape> s;
        // The backing plate. The 0.03 margin and the area outside its rounded corners stay
        // transparent.
        s.push_back(Round(0.03f, 0.03f, 0.94f, 0.94f, 0.2f, night));
        s.push_back(Ellipse(0.5f, 0.34f, 0.40f, 0.24f, 0, panel));
        s.push_back(Ellipse(0.36f, 0.30f, 0.30f, 0.13f, -18, violet));
        s.push_back(Ellipse(0.64f, 0.40f, 0.26f, 0.10f, 14, teal));
        const SDL_FPoint stars[] = {{0.18f, 0.17f}, {0.44f, 0.12f}, {0.86f, 0.52f}, {0.12f, 0.50f}, {0.58f, 0.22f}};
        // The first two stars are larger than the rest.
        for (size_t i = 0; i < std::size(stars); ++i)
            s.push_back(Circle(stars[i].x, stars[i].y, i < 2 ? 0.02f : 0.014f, star));
        s.push_back(Circle(0.76f, 0.24f, 0.11f, planet));
        // A smaller, darker disc moved 0.03 right and down, which leaves the planet lit at its
        // upper left.
        s.push_back(Ellipse(0.79f, 0.27f, 0.075f, 0.075f, 0, planetShade));
        // The ring is wider than the planet (radius 0.19 against 0.11) and drawn after it, so it
        // passes in front. The negative turn raises its right end.
        s.push_back(Ellipse(0.76f, 0.24f, 0.19f, 0.035f, -20, gold.WithAlpha(0.8f)));
        s.push_back(Round(0.10f, 0.80f, 0.80f, 0.12f, 0.06f, ground));
        // The roof spans y 0.37 to 0.63, but the walls drawn next start at 0.48 and hide the lower
        // part, leaving a dome.
        s.push_back(Ellipse(0.5f, 0.50f, 0.30f, 0.13f, 0, roof));
        s.push_back(Round(0.20f, 0.48f, 0.60f, 0.38f, 0.05f, walls));
        s.push_back(Round(0.20f, 0.48f, 0.60f, 0.06f, 0.03f, wallsLit));
        // Windows start at x 0.27, 0.44 and 0.61 and the last ends at 0.73, which leaves 0.07 of
        // wall on either side. The rows start at y 0.58 and 0.70.
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 3; ++col)
                s.push_back(Round(0.27f + 0.17f * static_cast<float>(col), 0.58f + 0.12f * static_cast<float>(row), 0.12f,
                                  0.08f, 0.02f, gold));
        // The door shares the middle column's x range and starts at 0.76, so it covers the bottom
        // 0.02 of the lower middle window; it ends level with the walls at 0.86.
        s.push_back(Round(0.44f, 0.76f, 0.12f, 0.10f, 0.03f, door));
        s.push_back(Poly({{0.49f, 0.37f}, {0.51f, 0.37f}, {0.51f, 0.48f}, {0.49f, 0.48f}}, roof));
        s.push_back(Circle(0.5f, 0.36f, 0.028f, red));
        return s;
    }();
    return shapes;
}

// scale is the side of the canvas in pixels. Positions, sizes and corner radii are multiplied by
// it, but an ellipse's turn is an angle and is passed as it is.
void Paint(Painter& p, const Shape& s, float scale) {
    switch (s.kind) {
        case Shape::Kind::Ellipse:
            p.Ellipse({s.x * scale, s.y * scale}, s.w * scale, s.h * scale, s.r, s.color);
            break;
        case Shape::Kind::Round:
            p.RoundedRect({s.x * scale, s.y * scale, s.w * scale, s.h * scale}, s.r * scale, s.color);
            break;
        case Shape::Kind::Poly: {
            std::vector<SDL_FPoint> pts;
            for (const SDL_FPoint& q : s.points) pts.push_back({q.x * scale, q.y * scale});
            p.Convex(pts.data(), pts.size(), s.color);
            break;
        }
    }
}

// Two decimals with trailing zeros cut: 0.50 becomes "0.5" and 256.00 becomes "256". The point
// stops the loop, so zeros of the whole part survive, as in "100".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    std::string t = buf;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
}

std::string Fill(PaintColor c) {
    // Clamped before scaling, so the result stays within 0 to 255; 0.55 gives 140.
    auto byte = [](float v) { return std::to_string(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    std::string f = "fill=\"rgb(" + byte(c.r) + "," + byte(c.g) + "," + byte(c.b) + ")\"";
    // Left out for opaque colours, since SVG's default opacity is 1.
    if (c.a < 1) f += " fill-opacity=\"" + Number(c.a) + "\"";
    return f;
}

}  // namespace

size_t IconShapeCount() { return Shapes().size(); }

std::vector<uint32_t> IconPixels(int size) {
    constexpr int kSamples = 4;
    const int big = size * kSamples;
    // Starts as fully transparent, which is what remains wherever no shape is drawn.
    std::vector<uint32_t> canvas(static_cast<size_t>(big) * static_cast<size_t>(big), 0);
    Rasteriser raster;
    raster.Begin(canvas.data(), big, big, big);
    Painter painter;
    for (const Shape& s : Shapes()) Paint(painter, s, static_cast<float>(big));
    // The painter has to be flushed before the canvas is read below.
    painter.Flush(raster);

    // Each pixel is the mean of its samples, weighted by their alpha so that the transparent
    // outside does not darken the edge.
    std::vector<uint32_t> out(static_cast<size_t>(size) * static_cast<size_t>(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double a = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // At size 64 the canvas is 256 wide, and output pixel (1, 0) reads columns 4
                    // to 7 of rows 0 to 3.
                    const uint32_t v = canvas[static_cast<size_t>((y * kSamples + sy) * big + x * kSamples + sx)];
                    const double va = (v >> 24) / 255.0;
                    a += va;
                    r += va * ((v >> 16) & 0xff);
                    g += va * ((v >> 8) & 0xff);
                    b += va * (v & 0xff);
                }
            uint32_t px = 0;
            // With no coverage the pixel stays 0, which also avoids dividing by zero.
            if (a > 0) {
                // Colour is divided by the summed alpha, but alpha by the sample count. If 8 of 16
                // samples are opaque with red 200, red is 1600 / 8 = 200 and alpha is 8 / 16 *
                // 255, rounded to 128.
                auto ch = [a](double sum) { return static_cast<uint32_t>(std::lround(std::min(255.0, sum / a))); };
                const auto alpha = static_cast<uint32_t>(std::lround(a / (kSamples * kSamples) * 255));
                px = (alpha << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
            }
            out[static_cast<size_t>(y * size + x)] = px;
        }
    return out;
}

std::string IconSvg() {
    // Has to match the width, height and viewBox written in the header below.
    constexpr float k = 256;
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    for (const Shape& s : Shapes()) {
        switch (s.kind) {
            case Shape::Kind::Ellipse:
                svg += "  <ellipse cx=\"" + Number(s.x * k) + "\" cy=\"" + Number(s.y * k) + "\" rx=\"" + Number(s.w * k) +
                       "\" ry=\"" + Number(s.h * k) + "\"";
                // Turned about the ellipse's own centre; without those coordinates SVG would turn
                // it about the canvas origin and move it.
                if (s.r != 0)
                    svg += " transform=\"rotate(" + Number(s.r) + " " + Number(s.x * k) + " " + Number(s.y * k) + ")\"";
                break;
            case Shape::Kind::Round:
                // Only rx is written, as SVG uses it for ry too when ry is absent. A radius of 0.2
                // becomes 51.2.
                svg += "  <rect x=\"" + Number(s.x * k) + "\" y=\"" + Number(s.y * k) + "\" width=\"" + Number(s.w * k) +
                       "\" height=\"" + Number(s.h * k) + "\" rx=\"" + Number(s.r * k) + "\"";
                break;
            case Shape::Kind::Poly: {
                svg += "  <polygon points=\"";
                for (size_t i = 0; i < s.points.size(); ++i)
                    svg += (i ? " " : "") + Number(s.points[i].x * k) + "," + Number(s.points[i].y * k);
                svg += "\"";
                break;
            }
        }
        // Each case above leaves its tag open so that the fill and the closing are added here
        // once.
        svg += " " + Fill(s.color) + "/>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace nebula
