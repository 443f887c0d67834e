#pragma once
// Draws a frame on the CPU into a 32-bit ARGB pixel buffer: flat and shaded polygons one span per
// row, and text images blended in. The 3-D pass alone is tens of thousands of small faces, and
// the UI has large translucent panels: handed to SDL as triangles, each costs a bounding-box scan
// (and a scratch surface when blended) in software, and a vertex stream every frame on a GPU.
// Spans cost only the pixels they cover, and the frame reaches SDL as one texture.
//
// Coverage follows pixel centres with half-open edges (a centre on the left or top edge is in, on
// the right or bottom edge is out), so faces that share an edge leave no gap and no pixel twice.
// Blending is SDL's "blend" mode: colour = src × a + dst × (1 − a), alpha = a + dst × (1 − a).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace nebula {

class Rasteriser final {
public:
    // Draws into `pixels` (rows of `pitch` pixels) of w × h until the next Begin, unclipped.
    // The buffer is not cleared.
    void Begin(uint32_t* pixels, int pitch, int w, int h);
    int w() const { return w_; }
    int h() const { return h_; }

    // Drawing stays inside `r` (null: the whole buffer).
    void SetClip(const SDL_Rect* r);
    // Fills a rectangle of whole pixels inside the clip. Drawn at once, even while recording.
    void FillRect(const SDL_Rect& r, uint32_t color);

    // A convex polygon (either winding) in pixel space, origin top-left, y down. `color` is
    // 0xAARRGGBB; below full alpha it blends over what is there.
    void FillConvex(const SDL_FPoint* points, size_t count, uint32_t color);
    // The rows a convex polygon covers inside `clip`, as FillConvex finds them: rows [y0, y1),
    // row y from left[y] to right[y] (empty where left ≥ right). False when it covers no row.
    // The arrays must reach row clip.y + clip.h.
    static bool ConvexSpans(const SDL_FPoint* points, size_t count, const SDL_Rect& clip, int* left, int* right,
                            int& y0, int& y1);
    // Fills rows of spans found earlier for the whole of a frame this size: row y0 + i from
    // spans[2i] to spans[2i + 1]. Within the clip it covers what FillConvex of the polygon
    // would. Drawn at once, even while recording.
    void FillSpans(int y0, const uint16_t* spans, int rows, uint32_t color);
    // A triangle whose colour runs smoothly between its corners' colours.
    void FillShaded(const SDL_FPoint p[3], const SDL_Color c[3]);
    // An ARGB8888 image with its own alpha, blended at (x, y) with its alpha scaled by `alpha`.
    void Blend(const SDL_Surface* image, int x, int y, Uint8 alpha);

    // While recording, the drawing calls (and clips) are kept as a list instead of drawn, so that
    // a frame can be compared with the last one before any pixel is touched. Replay draws the
    // list as the calls would have; it needs Begin with a buffer first.
    void StartRecording();
    void StopRecording() { recording_ = false; }
    // Whether the calls recorded last equal the ones recorded before them.
    bool SameAsLastRecording() const { return log_ == lastLog_; }
    void Replay();

    static uint32_t Pack(SDL_Color c) {
        return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    }

private:
    // Marks, per row, the spans of the convex polygon: rows [y0, y1) with pixels [left, right).
    bool Spans(const SDL_FPoint* pts, size_t count, int& y0, int& y1);

    enum Op : uint32_t { kClip, kNoClip, kConvex, kShaded, kBlend };
    void Log(Op op, const void* data, size_t bytes);

    uint32_t* pixels_ = nullptr;
    int pitch_ = 0, w_ = 0, h_ = 0;
    SDL_Rect clip_{0, 0, 0, 0};
    std::vector<int> left_, right_;
    bool recording_ = false;
    std::vector<uint32_t> log_, lastLog_;  // each call: its Op, its size in words, its arguments
    std::vector<SDL_FPoint> replayPoints_;
};

}  // namespace nebula
