#include "app/desktop/Renderer.h"

#include <algorithm>
#include <cstdint>

#include "core/Engine.h"

namespace nebula {

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), text_(renderer, fonts) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::Draw(Engine& engine) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    text_.BeginFrame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    FrameTarget target{renderer_, painter_, text_, w, h};
    Background(target);
    scene_.Draw(engine, painter_, w, h);
    painter_.Flush(renderer_);
    ui_.Draw(engine, target);
    if (overlay) overlay(target);
    painter_.Flush(renderer_);
}

Renderer::~Renderer() {
    if (background_ != nullptr) SDL_DestroyTexture(background_);
}

// The space behind the scene: a soft vertical gradient with a fixed field of faint stars. It is
// drawn once per target size into a texture; interpolating it as geometry every frame would cost
// more than the rest of the frame in software.
void Renderer::Background(FrameTarget& t) {
    if (background_ == nullptr || backgroundW_ != t.w || backgroundH_ != t.h) {
        if (background_ != nullptr) SDL_DestroyTexture(background_);
        background_ = nullptr;
        backgroundW_ = t.w;
        backgroundH_ = t.h;
        SDL_Surface* sky = SDL_CreateRGBSurfaceWithFormat(0, t.w, t.h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (sky == nullptr) return;
        const PaintColor top{0.03f, 0.03f, 0.11f, 1}, bottom{0.17f, 0.11f, 0.30f, 1};
        for (int y = 0; y < t.h; ++y) {
            const SDL_Color c =
                ToSdl(top.Mix(bottom, static_cast<float>(y) / static_cast<float>(std::max(1, t.h - 1))));
            const SDL_Rect row{0, y, t.w, 1};
            SDL_FillRect(sky, &row, SDL_MapRGBA(sky->format, c.r, c.g, c.b, 255));
        }
        // Stars placed by a hash, so that they stay put.
        uint32_t seed = 0x9E3779B9u;
        auto next = [&seed] {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            return static_cast<float>(seed & 0xFFFF) / 65535.0f;
        };
        const float w = static_cast<float>(t.w), h = static_cast<float>(t.h);
        for (int i = 0; i < 90; ++i) {
            const int x = std::min(t.w - 1, static_cast<int>(next() * w));
            const int y = std::min(t.h - 1, static_cast<int>(next() * h * 0.85f));
            const int size = 1 + static_cast<int>(next() * 1.6f);
            const float a = 0.25f + next() * 0.5f;
            Uint8 r, g, b;
            const Uint32 under = static_cast<const Uint32*>(sky->pixels)[y * sky->pitch / 4 + x];
            SDL_GetRGB(under, sky->format, &r, &g, &b);
            auto mix = [a](Uint8 from, float to) { return static_cast<Uint8>(from + (to * 255 - from) * a); };
            const SDL_Rect star{x, y, size, size};
            SDL_FillRect(sky, &star,
                         SDL_MapRGBA(sky->format, mix(r, 0.9f), mix(g, 0.92f), mix(b, 1.0f), 255));
        }
        background_ = SDL_CreateTextureFromSurface(t.renderer, sky);
        SDL_FreeSurface(sky);
        if (background_ != nullptr) SDL_SetTextureBlendMode(background_, SDL_BLENDMODE_NONE);
    }
    if (background_ != nullptr) SDL_RenderCopy(t.renderer, background_, nullptr, nullptr);
}

}  // namespace nebula
