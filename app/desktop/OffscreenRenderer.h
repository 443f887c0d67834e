#pragma once
// The renderer without a window: SDL's software renderer drawing into a surface, for screenshots
// of headless runs and for the render benchmark. Needs no video subsystem.
#include <memory>
#include <string>

#include <SDL.h>

#include "app/desktop/FontLibrary.h"
#include "app/desktop/Renderer.h"

namespace nebula {

class Engine;

class OffscreenRenderer final {
public:
    explicit OffscreenRenderer(std::string fontDir = "") : fontDir_(std::move(fontDir)) {}
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws the engine's current frame at its screen size; false with `error` on failure.
    bool Render(Engine& engine, std::string& error);
    // Render, then write the frame as a PNG.
    bool Screenshot(Engine& engine, const std::string& file, std::string& error);

    SDL_Surface* surface() const { return surface_; }
    Renderer* renderer() const { return renderer_.get(); }

private:
    bool Prepare(int w, int h, std::string& error);
    void Release();

    std::string fontDir_;
    bool ttfStarted_ = false;
    std::unique_ptr<FontLibrary> fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace nebula
