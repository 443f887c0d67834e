#include "app/desktop/Renderer.h"

#include <algorithm>
#include <cstdint>

#include "core/Engine.h"

namespace nebula {

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), text_(fonts), frame_(renderer) {}

void Renderer::Draw(Engine& engine) { Render(engine, true); }

bool Renderer::DrawIfChanged(Engine& engine) { return Render(engine, false); }

bool Renderer::Render(Engine& engine, bool always) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    text_.BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (w <= 0 || h <= 0) return false;
    // The 3-D faces and the 2-D calls are gathered before any pixel is drawn.
    scene_.Collect(engine, w, h);
    raster_.Begin(nullptr, 0, w, h);
    raster_.StartRecording();
    FrameTarget target{raster_, painter_, text_, w, h};
    ui_.Draw(engine, target);
    if (overlay) overlay(target);
    painter_.Flush(raster_);
    raster_.StopRecording();
    const bool same = !stale_ && skyW_ == w && skyH_ == h && !scene_.Changed() && text_.RasterisedThisFrame() == 0 &&
                      raster_.SameAsLastRecording();
    if (same && !always) return false;
    stale_ = true;
    if (!frame_.Begin(w, h, raster_)) return false;
    if (skyW_ != w || skyH_ != h) MakeSky(w, h);
    raster_.CopyImage(sky_.data());
    scene_.Fill(raster_);
    raster_.Replay();
    frame_.End();
    stale_ = false;
    return true;
}

Renderer::~Renderer() = default;

// The space behind the scene: a soft vertical gradient with a fixed field of faint stars, made
// once per target size.
void Renderer::MakeSky(int w, int h) {
    skyW_ = w;
    skyH_ = h;
    sky_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFF000000u);
    auto pack = [](SDL_Color c) { return Rasteriser::Pack({c.r, c.g, c.b, 255}); };
    const PaintColor top{0.03f, 0.03f, 0.11f, 1}, bottom{0.17f, 0.11f, 0.30f, 1};
    for (int y = 0; y < h; ++y) {
        const uint32_t c = pack(ToSdl(top.Mix(bottom, static_cast<float>(y) / static_cast<float>(std::max(1, h - 1)))));
        std::fill_n(&sky_[static_cast<size_t>(y) * static_cast<size_t>(w)], w, c);
    }
    // Stars placed by a hash, so that they stay put.
    uint32_t seed = 0x9E3779B9u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<float>(seed & 0xFFFF) / 65535.0f;
    };
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (int i = 0; i < 90; ++i) {
        const int x = std::min(w - 1, static_cast<int>(next() * fw));
        const int y = std::min(h - 1, static_cast<int>(next() * fh * 0.85f));
        const int size = 1 + static_cast<int>(next() * 1.6f);
        const float a = 0.25f + next() * 0.5f;
        const uint32_t under = sky_[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        auto mix = [a](uint32_t from, float to) {
            return static_cast<Uint8>(static_cast<float>(from) + (to * 255 - static_cast<float>(from)) * a);
        };
        const uint32_t star = pack({mix((under >> 16) & 0xFF, 0.9f), mix((under >> 8) & 0xFF, 0.92f),
                                    mix(under & 0xFF, 1.0f), 255});
        for (int sy = y; sy < std::min(h, y + size); ++sy)
            for (int sx = x; sx < std::min(w, x + size); ++sx)
                sky_[static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)] = star;
    }
}

}  // namespace nebula
