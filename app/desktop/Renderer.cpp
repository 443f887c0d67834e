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
    DrawSky();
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
    skyRows_.resize(static_cast<size_t>(h));
    stars_.clear();
    auto pack = [](SDL_Color c) { return Rasteriser::Pack({c.r, c.g, c.b, 255}); };
    const PaintColor top{0.03f, 0.03f, 0.11f, 1}, bottom{0.17f, 0.11f, 0.30f, 1};
    for (int y = 0; y < h; ++y)
        skyRows_[static_cast<size_t>(y)] =
            pack(ToSdl(top.Mix(bottom, static_cast<float>(y) / static_cast<float>(std::max(1, h - 1)))));
    // Stars placed by a hash, so that they stay put. A star's colour is mixed from what lies under
    // its first pixel: the row's colour, or a star drawn before it there.
    uint32_t seed = 0x9E3779B9u;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return static_cast<float>(seed & 0xFFFF) / 65535.0f;
    };
    auto under = [this](int x, int y) {
        const SDL_Point p{x, y};
        for (auto s = stars_.rbegin(); s != stars_.rend(); ++s)
            if (SDL_PointInRect(&p, &s->at)) return s->color;
        return skyRows_[static_cast<size_t>(y)];
    };
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    for (int i = 0; i < 90; ++i) {
        const int x = std::min(w - 1, static_cast<int>(next() * fw));
        const int y = std::min(h - 1, static_cast<int>(next() * fh * 0.85f));
        const int size = 1 + static_cast<int>(next() * 1.6f);
        const float a = 0.25f + next() * 0.5f;
        const uint32_t below = under(x, y);
        auto mix = [a](uint32_t from, float to) {
            return static_cast<Uint8>(static_cast<float>(from) + (to * 255 - static_cast<float>(from)) * a);
        };
        const uint32_t star = pack({mix((below >> 16) & 0xFF, 0.9f), mix((below >> 8) & 0xFF, 0.92f),
                                    mix(below & 0xFF, 1.0f), 255});
        stars_.push_back({{x, y, std::min(size, w - x), std::min(size, h - y)}, star});
    }
}

void Renderer::DrawSky() {
    for (int y = 0; y < skyH_; ++y) raster_.FillRect({0, y, skyW_, 1}, skyRows_[static_cast<size_t>(y)]);
    for (const Star& s : stars_) raster_.FillRect(s.at, s.color);
}

}  // namespace nebula
