#include "app/desktop/Rasteriser.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

namespace nebula::test {
namespace {

// A small frame with a border of guard pixels around the part the rasteriser is given.
struct Frame {
    static constexpr int kW = 24, kH = 16, kGuard = 4, kPitch = kW + 2 * kGuard;
    // With the guard on both sides this is 32 by 24, or 768 pixels. The pitch counts pixels, not
    // bytes.
    std::vector<uint32_t> px = std::vector<uint32_t>(static_cast<size_t>(kPitch * (kH + 2 * kGuard)), 0xFF000000u);
    Rasteriser r;
    // Frame pixel (0, 0) is px[4 * 32 + 4], which is px[132]. The rasteriser draws through this
    // pointer, so px must not be resized, and a copied Frame would still draw into the first one's
    // pixels.
    Frame() { r.Begin(&px[kGuard * kPitch + kGuard], kPitch, kW, kH); }
    uint32_t At(int x, int y) const { return px[static_cast<size_t>((y + kGuard) * kPitch + x + kGuard)]; }
    // Guard pixels are counted too, so a total also shows what leaked over the border.
    int Count(uint32_t c) const {
        int n = 0;
        for (uint32_t v : px) n += v == c;
        return n;
    }
    // A stray write is noticed only if it changes the colour, so callers must draw in something
    // other than opaque black.
    bool GuardUntouched() const {
        for (int y = -kGuard; y < kH + kGuard; ++y)
            for (int x = -kGuard; x < kW + kGuard; ++x)
                if ((x < 0 || y < 0 || x >= kW || y >= kH) && At(x, y) != 0xFF000000u) return false;
        return true;
    }
};

// Shapes cut into convex pieces, at whole and fractional positions: drawn with a translucent
// colour, a pixel covered twice would come out brighter and a gap would stay black.
TEST(Rasteriser, PiecesThatShareEdgesCoverEachPixelOnce) {
    const uint32_t half = 0x80FFFFFFu;
    struct Case {
        const char* name;
        std::vector<std::vector<SDL_FPoint>> pieces;
        // A negative value skips the count, for the quad whose slanted edges give no simple
        // number.
        int pixels;  // what the whole shape covers
    };
    // The square off the grid still holds the pixel centres 2.5 to 9.5 both ways, so it covers 8 *
    // 8 = 64 like the first. The strip is three cells of 8 * 4, which makes 96.
    const Case cases[] = {
        {"square on pixel edges, cut on its diagonal", {{{2, 2}, {10, 2}, {10, 10}}, {{2, 2}, {10, 10}, {2, 10}}}, 64},
        {"square off the pixel grid, cut on its diagonal",
         {{{2.3f, 1.7f}, {10.3f, 1.7f}, {10.3f, 9.7f}}, {{2.3f, 1.7f}, {10.3f, 9.7f}, {2.3f, 9.7f}}}, 64},
        {"quad as a fan from its centre",
         {{{6, 6}, {1.2f, 1.4f}, {11.6f, 2.1f}}, {{6, 6}, {11.6f, 2.1f}, {10.8f, 11.3f}},
          {{6, 6}, {10.8f, 11.3f}, {1.5f, 9.9f}}, {{6, 6}, {1.5f, 9.9f}, {1.2f, 1.4f}}}, -1},
        {"strip of cells", {{{0, 0}, {8, 0}, {8, 4}, {0, 4}}, {{8, 0}, {16, 0}, {16, 4}, {8, 4}}, {{16, 0}, {24, 0}, {24, 4}, {16, 4}}}, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame f;
        for (const auto& piece : c.pieces) f.r.FillConvex(piece.data(), piece.size(), half);
        // The reference is a pixel inside the shape, (5, 3) for the first square. Over black, one
        // coat of half gives about 128 per channel and two give about 191, so a doubled pixel
        // differs from its neighbours.
        const uint32_t once = f.At(static_cast<int>(c.pieces[0][0].x + 3), static_cast<int>(c.pieces[0][0].y + 1));
        int covered = 0;
        for (int y = 0; y < Frame::kH; ++y)
            for (int x = 0; x < Frame::kW; ++x) {
                const uint32_t v = f.At(x, y);
                if (v == 0xFF000000u) continue;
                EXPECT_EQ(v, once) << x << "," << y;
                ++covered;
            }
        if (c.pixels >= 0) {
            EXPECT_EQ(covered, c.pixels);
        }
    }
}

TEST(Rasteriser, NothingLandsOutsideTheFrameOrTheClip) {
    Frame f;
    // The quad surrounds the frame and its guard, so only clipping keeps the border black.
    const SDL_FPoint huge[] = {{-50, -40}, {90, -30}, {70, 60}, {-30, 50}};
    f.r.FillConvex(huge, 4, 0xFF00FF00u);
    EXPECT_TRUE(f.GuardUntouched());
    EXPECT_EQ(f.Count(0xFF00FF00u), Frame::kW * Frame::kH);

    Frame g;
    // Covers x 4 to 8 and y 3 to 4, so 5 * 2 = 10 pixels, and (3, 3) lies just left of it.
    const SDL_Rect clip{4, 3, 5, 2};
    g.r.SetClip(&clip);
    g.r.FillConvex(huge, 4, 0xFF00FF00u);
    EXPECT_EQ(g.Count(0xFF00FF00u), 10);
    EXPECT_EQ(g.At(4, 3), 0xFF00FF00u);
    EXPECT_EQ(g.At(3, 3), 0xFF000000u);
    const SDL_Rect outside{100, 100, 5, 5};
    g.r.SetClip(&outside);
    g.r.FillConvex(huge, 4, 0xFFFF0000u);
    EXPECT_EQ(g.Count(0xFFFF0000u), 0);
    EXPECT_TRUE(g.GuardUntouched());
}

// Spans found once for the whole frame and filled later, under any clip, cover exactly what the
// polygon drawn directly would: the 3-D pass keeps its faces' spans from frame to frame.
TEST(Rasteriser, SpansFoundOnceFillWhatThePolygonWould) {
    const std::vector<std::vector<SDL_FPoint>> polygons = {
        {{2.3f, 1.7f}, {21.6f, 2.2f}, {19.1f, 14.8f}, {0.4f, 12.5f}},  // rows of 1 to 21 pixels
        {{5, 0.2f}, {5.9f, 15.7f}, {4.4f, 9}},                          // a sliver
        {{-9, -3}, {30, 4}, {12, 25}},                                  // past every edge of the frame
        {{3.5f, 4.5f}, {14.5f, 4.5f}, {14.5f, 7.5f}, {3.5f, 7.5f}},     // on pixel centres
    };
    const SDL_Rect clips[] = {{0, 0, Frame::kW, Frame::kH}, {3, 2, 9, 7}, {15, 0, 9, 16}, {30, 30, 4, 4}};
    for (const uint32_t color : {0xFF40C020u, 0x80FFFFFFu})
        for (size_t i = 0; i < polygons.size(); ++i)
            for (const SDL_Rect& clip : clips) {
                SCOPED_TRACE(testing::Message() << "polygon " << i << ", clip at " << clip.x << "," << clip.y
                                                << ", colour " << std::hex << color);
                const auto& poly = polygons[i];
                Frame direct, kept;
                direct.r.SetClip(&clip);
                direct.r.FillConvex(poly.data(), poly.size(), color);
                std::vector<int> left(Frame::kH), right(Frame::kH);
                int y0 = 0, y1 = 0;
                const SDL_Rect whole{0, 0, Frame::kW, Frame::kH};
                std::vector<uint16_t> spans;
                if (Rasteriser::ConvexSpans(poly.data(), poly.size(), whole, left.data(), right.data(), y0, y1))
                    for (int y = y0; y < y1; ++y) {
                        spans.push_back(static_cast<uint16_t>(left[static_cast<size_t>(y)]));
                        spans.push_back(static_cast<uint16_t>(right[static_cast<size_t>(y)]));
                    }
                kept.r.SetClip(&clip);
                kept.r.FillSpans(y0, spans.data(), static_cast<int>(spans.size() / 2), color);
                EXPECT_EQ(direct.px, kept.px);
                EXPECT_TRUE(kept.GuardUntouched());
            }
}

TEST(Rasteriser, PointsThatAreNotFiniteDrawNothing) {
    Frame f;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // One bad coordinate is enough to drop the whole triangle, even where its finite corners lie
    // on the frame.
    const SDL_FPoint bad[][3] = {{{0, 0}, {inf, 5}, {5, 10}}, {{0, 0}, {10, 0}, {nan, nan}}, {{-inf, -inf}, {inf, 0}, {0, inf}}};
    for (const auto& tri : bad) f.r.FillConvex(tri, 3, 0xFFFFFFFFu);
    EXPECT_EQ(f.Count(0xFF000000u), static_cast<int>(f.px.size()));
}

// The translucent result is SDL's own "blend" mode, so a frame looks as it did when SDL blended
// (SDL truncates its two products where we round their sum: a channel may differ by up to 2).
TEST(Rasteriser, BlendingMatchesSdl) {
    const SDL_Color under[] = {{0, 0, 0, 255}, {200, 40, 90, 255}, {255, 255, 255, 255}, {10, 200, 30, 120}};
    const SDL_Color over[] = {{255, 128, 0, 1}, {30, 60, 250, 77}, {255, 255, 255, 128}, {90, 10, 200, 254}};
    for (const SDL_Color& u : under)
        for (const SDL_Color& o : over) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(s, nullptr);
            SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, u.r, u.g, u.b, u.a));
            std::vector<uint32_t> mine(16, Rasteriser::Pack(u));
            SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s);
            // SDL's default draw mode overwrites, which would ignore the alpha under test.
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, o.r, o.g, o.b, o.a);
            SDL_RenderFillRect(sdl, nullptr);
            // SDL may queue draw calls; presenting carries them out before the surface is read.
            SDL_RenderPresent(sdl);
            Rasteriser r;
            r.Begin(mine.data(), 4, 4, 4);
            const SDL_FPoint quad[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
            r.FillConvex(quad, 4, Rasteriser::Pack(o));
            // Index 5 is pixel (1, 1) in both buffers, as a row is four pixels with no padding.
            const uint32_t theirs = static_cast<const uint32_t*>(s->pixels)[5];
            for (int shift : {0, 8, 16, 24})
                EXPECT_NEAR(static_cast<int>((mine[5] >> shift) & 0xFF), static_cast<int>((theirs >> shift) & 0xFF), 2)
                    << "channel at bit " << shift << ", alpha " << int{o.a} << " over " << int{u.r};
            SDL_DestroyRenderer(sdl);
            SDL_FreeSurface(s);
        }
}

// A long span is blended several pixels at a time: each pixel comes out as it does alone.
TEST(Rasteriser, AWideSpanBlendsEachPixelAsANarrowOneDoes) {
    for (const uint32_t color : {0x01FF8000u, 0x4D1E3CFAu, 0x80FFFFFFu, 0xFE5A0AC8u}) {
        SCOPED_TRACE(testing::Message() << std::hex << color);
        Frame wide, narrow;
        for (size_t i = 0; i < wide.px.size(); ++i)
            wide.px[i] = narrow.px[i] = static_cast<uint32_t>(i * 0x9E3779B9u);  // every kind of pixel under it
        const SDL_FPoint row[] = {{1, 2}, {Frame::kW - 2, 2}, {Frame::kW - 2, 5}, {1, 5}};
        wide.r.FillConvex(row, 4, color);
        for (int x = 1; x < Frame::kW - 2; ++x) {
            const auto fx = static_cast<float>(x);
            const SDL_FPoint one[] = {{fx, 2}, {fx + 1, 2}, {fx + 1, 5}, {fx, 5}};
            narrow.r.FillConvex(one, 4, color);
        }
        EXPECT_EQ(wide.px, narrow.px);
    }
}

TEST(Rasteriser, ShadedTrianglesRunFromCornerToCorner) {
    Frame f;
    // A vertical gradient as the painter makes one: white at the top, black at the bottom.
    const SDL_FPoint tri[] = {{0, 0}, {24, 0}, {24, 16}};
    // Brightness depends on y alone, 255 * (1 - y / 16): about 247 at the centre of row 0 and 8 at
    // row 15. Column 23 is probed because it is inside the triangle on every row.
    const SDL_Color c[] = {{255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}};
    f.r.FillShaded(tri, c);
    const auto red = [&](int x, int y) { return static_cast<int>((f.At(x, y) >> 16) & 0xFF); };
    EXPECT_GT(red(20, 0), 240);
    EXPECT_LT(red(23, 15), 16);
    for (int y = 1; y < 15; ++y) EXPECT_LT(red(23, y), red(23, y - 1));  // darker row by row
    EXPECT_EQ(red(22, 5), red(23, 5));  // and the same across a row
    EXPECT_TRUE(f.GuardUntouched());
}

TEST(Rasteriser, AnImageBlendsByItsOwnAlphaTimesTheFade) {
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(img, nullptr);
    auto* p = static_cast<uint32_t*>(img->pixels);
    p[0] = 0xFFFFFFFFu;  // solid
    p[1] = 0x80FFFFFFu;  // half covered
    p[2] = 0x00FFFFFFu;  // empty
    struct Case {
        Uint8 fade;
        int solid, half;  // expected red channel over black
    };
    // At fade 128 the solid pixel gives 255 * 128 / 255 = 128 and the half covered one 128 * 128 /
    // 255, about 64.
    for (const Case c : {Case{255, 255, 128}, Case{128, 128, 64}}) {
        Frame f;
        f.r.Blend(img, 2, 3, c.fade);
        EXPECT_NEAR(static_cast<int>((f.At(2, 3) >> 16) & 0xFF), c.solid, 1);
        EXPECT_NEAR(static_cast<int>((f.At(3, 3) >> 16) & 0xFF), c.half, 1);
        EXPECT_EQ(f.At(4, 3), 0xFF000000u);
    }
    Frame edge;
    // Only the first of the three pixels fits; the other two would land in the guard.
    edge.r.Blend(img, Frame::kW - 1, Frame::kH - 1, 255);  // mostly off the frame
    EXPECT_EQ(edge.At(Frame::kW - 1, Frame::kH - 1), 0xFFFFFFFFu);
    EXPECT_TRUE(edge.GuardUntouched());
    SDL_FreeSurface(img);
}

}  // namespace
}  // namespace nebula::test
