/*
 * Captures a renderer's picture into an RGB surface, then saves that surface as a PNG through an
 * SDL stream, stopping at the first step that fails and leaving its reason in `error`.
 */
#include "app/desktop/Screenshot.h"

#include <SDL_image.h>

namespace nebula {

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("cannot read the frame size: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB24);
    if (shot == nullptr) {
        error = std::string("cannot make a picture of the frame: ") + SDL_GetError();
        return false;
    }
    // The null rectangle asks for the whole target. The surface's own pitch is passed because its
    // rows may be padded beyond w * 3 bytes.
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
    if (ok) {
        // The close is checked too: a full disk only shows when the buffered bytes are flushed.
        SDL_RWops* out = SDL_RWFromFile(file.c_str(), "wb");
        if (out == nullptr) {
            ok = false;
            error = "cannot write " + file + ": " + SDL_GetError();
        } else {
            // The 0 tells SDL_image to leave the stream open, so that the close below can be made
            // and checked separately.
            const bool written = IMG_SavePNG_RW(shot, out, 0) == 0;
            if (!written) error = "cannot write " + file + ": " + IMG_GetError();
            const bool closed = SDL_RWclose(out) == 0;
            // When both steps fail, the write error is kept, since it came first.
            if (written && !closed) error = "cannot write " + file + ": " + SDL_GetError();
            ok = written && closed;
        }
    }
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace nebula
