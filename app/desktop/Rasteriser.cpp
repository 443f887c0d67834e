#include "app/desktop/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nebula {
namespace {

// One pixel of "blend" mode, two channels at a time (red with blue, green with alpha, 16 bits
// apart): each is round((src × a + dst × (255 − a)) / 255), exact, without a division.
inline uint32_t Div255Pairs(uint32_t t) {
    t += 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline uint32_t BlendPixel(uint32_t d, uint32_t s, uint32_t a) {
    const uint32_t ia = 255 - a;
    const uint32_t rb = Div255Pairs((s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia);
    // Green (bits 8–15) and alpha (bits 24–31) moved down into the same two lanes; the source's
    // alpha term is a itself (a × 255 / 255).
    const uint32_t ga = Div255Pairs((((s >> 8) & 0xFFu) | 0x00FF0000u) * a + ((d >> 8) & 0x00FF00FFu) * ia);
    return rb | (ga << 8);
}

#if defined(__SSE2__)
// BlendPixel of one colour over four pixels at once, a channel to each 16-bit lane: the same
// sums (at most 255 × 255, plus 128, and so within 16 bits) and the same rounding, so the same
// pixels.
class BlendFour {
public:
    BlendFour(uint32_t s, uint32_t a) {
        const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(s | 0xFF000000u)), _mm_setzero_si128());
        srcTerm_ = _mm_mullo_epi16(src, _mm_set1_epi16(static_cast<short>(a)));  // alpha's term: 255 × a
        inverse_ = _mm_set1_epi16(static_cast<short>(255 - a));
    }
    __m128i operator()(__m128i d) const {
        const __m128i zero = _mm_setzero_si128();
        return _mm_packus_epi16(Two(_mm_unpacklo_epi8(d, zero)), Two(_mm_unpackhi_epi8(d, zero)));
    }

private:
    __m128i Two(__m128i d) const {
        const __m128i t = _mm_add_epi16(_mm_add_epi16(srcTerm_, _mm_mullo_epi16(d, inverse_)), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    }
    __m128i srcTerm_, inverse_;
};
#endif

// n pixels of one colour. Most spans of the 3-D pass are a few dozen pixels, too short for a
// general fill's set-up to pay: whole blocks of four, the last one overlapping the one before.
inline void FillOpaque(uint32_t* p, int n, uint32_t color) {
#if defined(__SSE2__)
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(color));
        uint32_t* const end = p + n;
        for (; p + 8 <= end; p += 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4), v);
        }
        if (p + 4 <= end) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            p += 4;
        }
        if (p < end) _mm_storeu_si128(reinterpret_cast<__m128i*>(end - 4), v);
        return;
    }
#endif
    for (int i = 0; i < n; ++i) p[i] = color;
}

inline void FillSpan(uint32_t* p, int n, uint32_t color) {
    const uint32_t a = color >> 24;
    if (a == 255) {
        FillOpaque(p, n, color);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    if (n >= 4) {
        const BlendFour blend(color, a);
        for (; i + 4 <= n; i += 4) {
            auto* q = reinterpret_cast<__m128i*>(p + i);
            _mm_storeu_si128(q, blend(_mm_loadu_si128(q)));
        }
    }
#endif
    for (; i < n; ++i) p[i] = BlendPixel(p[i], color, a);
}

}  // namespace

void Rasteriser::Begin(uint32_t* pixels, int pitch, int w, int h) {
    pixels_ = pixels;
    pitch_ = pitch;
    w_ = std::max(0, w);
    h_ = std::max(0, h);
    if (left_.size() < static_cast<size_t>(h_)) {
        left_.resize(static_cast<size_t>(h_));
        right_.resize(static_cast<size_t>(h_));
    }
    SetClip(nullptr);
}

void Rasteriser::SetClip(const SDL_Rect* r) {
    if (recording_) {
        if (r == nullptr)
            Log(kNoClip, nullptr, 0);
        else
            Log(kClip, r, sizeof *r);
        return;
    }
    const SDL_Rect all{0, 0, w_, h_};
    if (r == nullptr || !SDL_IntersectRect(r, &all, &clip_)) clip_ = r == nullptr ? all : SDL_Rect{0, 0, 0, 0};
}

void Rasteriser::FillRect(const SDL_Rect& r, uint32_t color) {
    SDL_Rect in;
    if (pixels_ == nullptr || (color >> 24) == 0 || !SDL_IntersectRect(&r, &clip_, &in)) return;
    for (int y = in.y; y < in.y + in.h; ++y) FillSpan(pixels_ + static_cast<ptrdiff_t>(y) * pitch_ + in.x, in.w, color);
}

bool Rasteriser::Spans(const SDL_FPoint* pts, size_t count, int& y0, int& y1) {
    if (pixels_ == nullptr) return false;
    return ConvexSpans(pts, count, clip_, left_.data(), right_.data(), y0, y1);
}

bool Rasteriser::ConvexSpans(const SDL_FPoint* pts, size_t count, const SDL_Rect& clip, int* left, int* right, int& y0,
                             int& y1) {
    if (count < 3 || clip.w <= 0 || clip.h <= 0) return false;
    float top = pts[0].y, bottom = pts[0].y;
    for (size_t i = 0; i < count; ++i) {
        // A point thrown to infinity by a degenerate transform draws nothing rather than garbage.
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].y)) return false;
        top = std::min(top, pts[i].y);
        bottom = std::max(bottom, pts[i].y);
    }
    // Rows whose centre y + 0.5 lies in [top, bottom), within the clip.
    const float cy0 = static_cast<float>(clip.y), cy1 = static_cast<float>(clip.y + clip.h);
    y0 = static_cast<int>(std::clamp(std::ceil(top - 0.5f), cy0, cy1));
    y1 = static_cast<int>(std::clamp(std::ceil(bottom - 0.5f), cy0, cy1));
    if (y0 >= y1) return false;
    std::fill(left + y0, left + y1, clip.x + clip.w);
    std::fill(right + y0, right + y1, clip.x);
    // A convex polygon has a left and a right chain of edges; which one an edge is on follows
    // from its direction and the winding. Each edge marks the rows it crosses on its side, walked
    // downwards, so that an edge shared by two faces gives both the same x. A row that no edge
    // reaches (rounding at a sliver) keeps the empty span set above.
    float area2 = 0;
    for (size_t i = 0; i < count; ++i) {
        const SDL_FPoint a = pts[i], b = pts[i + 1 == count ? 0 : i + 1];
        area2 += a.x * b.y - b.x * a.y;
    }
    if (area2 == 0) return false;
    const float cx0 = static_cast<float>(clip.x), cx1 = static_cast<float>(clip.x + clip.w);
    for (size_t i = 0; i < count; ++i) {
        SDL_FPoint a = pts[i], b = pts[i + 1 == count ? 0 : i + 1];
        if (a.y == b.y) continue;
        const bool down = a.y < b.y;
        int* side = down == (area2 > 0) ? right : left;
        if (!down) std::swap(a, b);
        const int ea = std::max(y0, static_cast<int>(std::ceil(a.y - 0.5f)));
        const int eb = std::min(y1, static_cast<int>(std::ceil(b.y - 0.5f)));
        if (ea >= eb) continue;  // it crosses no row's centre inside the clip: it marks none
        const float slope = (b.x - a.x) / (b.y - a.y);
        int y = ea;
#if defined(__SSE2__)
        // Four rows at a time, by the same single-precision steps as the rows one by one below
        // (so the same pixels). Clamping before rounding up gives what clamping after does, the
        // bounds being whole numbers, and keeps the values in range of the integer conversion.
        const __m128 ax = _mm_set1_ps(a.x), ay = _mm_set1_ps(a.y), vslope = _mm_set1_ps(slope);
        const __m128 half = _mm_set1_ps(0.5f), one = _mm_set1_ps(1.0f);
        const __m128 lo = _mm_set1_ps(cx0), hi = _mm_set1_ps(cx1);
        auto four = [&](int from) {
            const __m128 rows = _mm_cvtepi32_ps(_mm_setr_epi32(from, from + 1, from + 2, from + 3));
            const __m128 x = _mm_add_ps(ax, _mm_mul_ps(_mm_sub_ps(_mm_add_ps(rows, half), ay), vslope));
            const __m128 t = _mm_min_ps(_mm_max_ps(_mm_sub_ps(x, half), lo), hi);
            const __m128 down = _mm_cvtepi32_ps(_mm_cvttps_epi32(t));
            return _mm_cvttps_epi32(_mm_add_ps(down, _mm_and_ps(_mm_cmplt_ps(down, t), one)));
        };
        for (; y + 4 <= eb; y += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(side + y), four(y));
        if (y < eb) {
            // The last rows: lanes past the edge's end belong to another edge and are not stored.
            alignas(16) int last[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(last), four(y));
            for (int k = 0; y < eb; ++k, ++y) side[y] = last[k];
        }
#endif
        for (; y < eb; ++y) {
            const float x = a.x + (static_cast<float>(y) + 0.5f - a.y) * slope;
            // The first pixel whose centre is at or right of x.
            side[y] = static_cast<int>(std::clamp(std::ceil(x - 0.5f), cx0, cx1));
        }
    }
    return true;
}

void Rasteriser::FillConvex(const SDL_FPoint* pts, size_t count, uint32_t color) {
    if ((color >> 24) == 0) return;
    if (recording_) {
        Log(kConvex, &color, sizeof color);
        Log(kConvex, pts, count * sizeof *pts);
        return;
    }
    int y0 = 0, y1 = 0;
    if (!Spans(pts, count, y0, y1)) return;
    for (int y = y0; y < y1; ++y) {
        const int l = left_[static_cast<size_t>(y)], r = right_[static_cast<size_t>(y)];
        if (l < r) FillSpan(pixels_ + static_cast<ptrdiff_t>(y) * pitch_ + l, r - l, color);
    }
}

void Rasteriser::FillSpans(int y0, const uint16_t* spans, int rows, uint32_t color) {
    if (pixels_ == nullptr || (color >> 24) == 0) return;
    const int from = std::max(y0, clip_.y), to = std::min(y0 + rows, clip_.y + clip_.h);
    // The spans were clamped to the frame's width; a narrower clip clamps them again, which is
    // what finding them within that clip would have given.
    const uint16_t* s = spans + 2 * (from - y0);
    // A local pitch: the pixels written could alias the member, which would then be read again
    // for every row.
    const ptrdiff_t pitch = pitch_;
    uint32_t* row = pixels_ + static_cast<ptrdiff_t>(from) * pitch;
    if (clip_.x == 0 && clip_.w == w_ && (color >> 24) == 255) {
        // The common case, kept tight: an opaque face with no clip across.
        for (int y = from; y < to; ++y, s += 2, row += pitch)
            if (s[0] < s[1]) FillOpaque(row + s[0], s[1] - s[0], color);
        return;
    }
    for (int y = from; y < to; ++y, s += 2, row += pitch) {
        const int l = std::clamp(int{s[0]}, clip_.x, clip_.x + clip_.w);
        const int r = std::clamp(int{s[1]}, clip_.x, clip_.x + clip_.w);
        if (l < r) FillSpan(row + l, r - l, color);
    }
}

void Rasteriser::FillShaded(const SDL_FPoint p[3], const SDL_Color c[3]) {
    if (recording_) {
        Log(kShaded, p, 3 * sizeof *p);
        Log(kShaded, c, 3 * sizeof *c);
        return;
    }
    int y0 = 0, y1 = 0;
    if (!Spans(p, 3, y0, y1)) return;
    // Each channel is a plane over the triangle: value = base + dx × x + dy × y, at pixel centres.
    const float ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, vx = p[2].x - p[0].x, vy = p[2].y - p[0].y;
    const float area = ux * vy - vx * uy;
    if (area == 0) return;
    float base[4], dx[4], dy[4];
    for (int k = 0; k < 4; ++k) {
        auto ch = [k](const SDL_Color& s) {
            return static_cast<float>(k == 0 ? s.r : k == 1 ? s.g : k == 2 ? s.b : s.a);
        };
        const float du = ch(c[1]) - ch(c[0]), dv = ch(c[2]) - ch(c[0]);
        dx[k] = (du * vy - dv * uy) / area;
        dy[k] = (dv * ux - du * vx) / area;
        base[k] = ch(c[0]) - dx[k] * p[0].x - dy[k] * p[0].y;
    }
    const bool rowsOnly = dx[0] == 0 && dx[1] == 0 && dx[2] == 0 && dx[3] == 0;
    auto value = [&](int k, float x, float y) {
        return static_cast<uint32_t>(std::clamp(base[k] + dx[k] * x + dy[k] * y + 0.5f, 0.0f, 255.0f));
    };
    for (int y = y0; y < y1; ++y) {
        const int l = left_[static_cast<size_t>(y)], r = right_[static_cast<size_t>(y)];
        if (l >= r) continue;
        uint32_t* row = pixels_ + static_cast<ptrdiff_t>(y) * pitch_;
        const float fy = static_cast<float>(y) + 0.5f;
        if (rowsOnly) {
            // A vertical gradient: one colour per row.
            const float fx = static_cast<float>(l) + 0.5f;
            FillSpan(row + l, r - l,
                     (value(3, fx, fy) << 24) | (value(0, fx, fy) << 16) | (value(1, fx, fy) << 8) | value(2, fx, fy));
            continue;
        }
        for (int x = l; x < r; ++x) {
            const float fx = static_cast<float>(x) + 0.5f;
            FillSpan(row + x, 1,
                     (value(3, fx, fy) << 24) | (value(0, fx, fy) << 16) | (value(1, fx, fy) << 8) | value(2, fx, fy));
        }
    }
}

void Rasteriser::Blend(const SDL_Surface* image, int x, int y, Uint8 alpha) {
    if (recording_) {
        // The image by its address: the caller keeps it unchanged while it is drawn (see TextCache).
        uint32_t args[3 + sizeof image / 4] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y), alpha};
        std::memcpy(&args[3], &image, sizeof image);
        Log(kBlend, args, sizeof args);
        return;
    }
    if (pixels_ == nullptr || image == nullptr || alpha == 0) return;
    SDL_Rect dst{x, y, image->w, image->h}, in;
    if (!SDL_IntersectRect(&dst, &clip_, &in)) return;
    for (int row = in.y; row < in.y + in.h; ++row) {
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(image->pixels) +
                                                            static_cast<ptrdiff_t>(row - y) * image->pitch) +
                          (in.x - x);
        uint32_t* out = pixels_ + static_cast<ptrdiff_t>(row) * pitch_ + in.x;
        for (int i = 0; i < in.w; ++i) {
            const uint32_t s = src[i];
            const uint32_t a = ((s >> 24) * alpha + 127) / 255;
            if (a == 0) continue;
            out[i] = a == 255 ? s | 0xFF000000u : BlendPixel(out[i], s, a);
        }
    }
}

void Rasteriser::StartRecording() {
    lastLog_.swap(log_);
    log_.clear();
    recording_ = true;
}

void Rasteriser::Log(Op op, const void* data, size_t bytes) {
    const size_t words = (bytes + 3) / 4;
    log_.push_back(op);
    log_.push_back(static_cast<uint32_t>(words));
    const size_t at = log_.size();
    log_.resize(at + words, 0);
    if (bytes > 0) std::memcpy(&log_[at], data, bytes);
}

void Rasteriser::Replay() {
    recording_ = false;
    // Each call was logged as one record (two for the calls with two arguments), in order.
    size_t i = 0;
    auto next = [this, &i](size_t& words) {
        words = log_[i + 1];
        const uint32_t* data = &log_[i + 2];
        i += 2 + words;
        return data;
    };
    while (i < log_.size()) {
        const auto op = static_cast<Op>(log_[i]);
        size_t words = 0;
        const uint32_t* data = next(words);
        switch (op) {
            case kNoClip:
                SetClip(nullptr);
                break;
            case kClip: {
                SDL_Rect r;
                std::memcpy(&r, data, sizeof r);
                SetClip(&r);
                break;
            }
            case kConvex: {
                const uint32_t color = data[0];
                const uint32_t* pts = next(words);
                replayPoints_.resize(words / 2);
                std::memcpy(replayPoints_.data(), pts, words * 4);
                FillConvex(replayPoints_.data(), replayPoints_.size(), color);
                break;
            }
            case kShaded: {
                SDL_FPoint p[3];
                SDL_Color c[3];
                std::memcpy(p, data, sizeof p);
                std::memcpy(c, next(words), sizeof c);
                FillShaded(p, c);
                break;
            }
            case kBlend: {
                const SDL_Surface* image = nullptr;
                std::memcpy(&image, &data[3], sizeof image);
                Blend(image, static_cast<int>(data[0]), static_cast<int>(data[1]), static_cast<Uint8>(data[2]));
                break;
            }
        }
    }
}

}  // namespace nebula
