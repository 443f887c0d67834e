#pragma once
// The one streaming texture a frame is drawn into on the CPU (see Rasteriser) and then copied onto
// the SDL renderer's target: the same pixels whichever SDL renderer shows them.
#include <SDL.h>

#include "app/desktop/Rasteriser.h"

namespace nebula {

class FrameTexture final {
public:
    explicit FrameTexture(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FrameTexture();
    FrameTexture(const FrameTexture&) = delete;
    FrameTexture& operator=(const FrameTexture&) = delete;

    // Opens a w × h frame and points `raster` at it. Its pixels are undefined until drawn: the
    // caller covers them all first. False (logged once) when SDL cannot give the texture.
    bool Begin(int w, int h, Rasteriser& raster);
    // Closes the frame and copies it onto the renderer's target.
    void End();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int w_ = 0, h_ = 0;
    bool open_ = false;
    bool failed_ = false;
};

}  // namespace nebula
