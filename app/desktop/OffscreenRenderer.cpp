/*
 * Draws engine frames into an SDL surface in memory and can save them as PNG. Render first has
 * Prepare start the font library, find the fonts and build the surface, the SDL renderer and the
 * Renderer, which are kept for later frames of the same size. Screenshot then hands that SDL
 * renderer to the PNG writer.
 */
#include "app/desktop/OffscreenRenderer.h"

#include <SDL_ttf.h>

#include "app/desktop/Screenshot.h"
#include "core/Engine.h"

namespace nebula {

OffscreenRenderer::~OffscreenRenderer() {
    // The Renderer was built on the fonts, and fonts must be closed before TTF_Quit, hence this
    // order.
    Release();
    fonts_.reset();
    if (ttfStarted_) TTF_Quit();
}

void OffscreenRenderer::Release() {
    renderer_.reset();  // its textures belong to the SDL renderer below
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    sdl_ = nullptr;
    surface_ = nullptr;
}

bool OffscreenRenderer::Prepare(int w, int h, std::string& error) {
    if (w <= 0 || h <= 0) {
        error = "the screen is " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
        return false;
    }
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            error = std::string("cannot start the font library: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    if (!fonts_) {
        auto fonts = std::make_unique<FontLibrary>();
        // Stored only once located, so a failed call leaves fonts_ null and the next frame tries
        // again.
        if (!fonts->Locate(fontDir_, error)) return false;
        fonts_ = std::move(fonts);
    }
    if (surface_ != nullptr && surface_->w == w && surface_->h == h) return true;
    Release();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        error = std::string("cannot make a frame surface: ") + SDL_GetError();
        return false;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (sdl_ == nullptr) {
        error = std::string("cannot start the software renderer: ") + SDL_GetError();
        // Otherwise the surface would stay behind with the right size, and the next Prepare would
        // return true with no renderer to draw with.
        Release();
        return false;
    }
    renderer_ = std::make_unique<Renderer>(sdl_, *fonts_);
    return true;
}

bool OffscreenRenderer::Render(Engine& engine, std::string& error) {
    if (!Prepare(engine.screenWidth, engine.screenHeight, error)) return false;
    renderer_->Draw(engine);
    return true;
}

bool OffscreenRenderer::Screenshot(Engine& engine, const std::string& file, std::string& error) {
    return Render(engine, error) && SaveRendererPng(sdl_, file, error);
}

}  // namespace nebula
