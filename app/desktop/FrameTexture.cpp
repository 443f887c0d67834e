#include "app/desktop/FrameTexture.h"

#include <string>

#include "platform/Log.h"

namespace nebula {

FrameTexture::~FrameTexture() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool FrameTexture::Begin(int w, int h, Rasteriser& raster) {
    if (w <= 0 || h <= 0) return false;
    if (texture_ == nullptr || w_ != w || h_ != h) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        // The frame is opaque, so ARGB pixels are also valid XRGB ones: a target that is XRGB
        // (SDL's software renderer on most windows) then takes the frame as a plain copy instead
        // of a conversion of every pixel.
        SDL_RendererInfo info;
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0 &&
            info.texture_formats[0] == SDL_PIXELFORMAT_RGB888)
            format = SDL_PIXELFORMAT_RGB888;
        texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        w_ = w;
        h_ = h;
        if (texture_ != nullptr) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (texture_ == nullptr || SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) {
        if (!failed_) Log::Error(std::string("render: cannot draw into the frame texture: ") + SDL_GetError());
        failed_ = true;
        return false;
    }
    raster.Begin(static_cast<uint32_t*>(pixels), pitch / 4, w, h);
    open_ = true;
    return true;
}

void FrameTexture::End() {
    if (!open_) return;
    open_ = false;
    SDL_UnlockTexture(texture_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

}  // namespace nebula
