#pragma once
// Draws one frame of the engine onto an SDL renderer: the space background, the 3-D scene seen
// through the main camera, then the UI canvases, then the program's own overlays.
#include <functional>
#include <memory>

#include <SDL.h>

#include "app/desktop/FontLibrary.h"
#include "app/desktop/FrameTarget.h"
#include "app/desktop/Painter.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/TextCache.h"
#include "app/desktop/UiRenderer.h"

namespace nebula {

class Engine;

class Renderer final {
public:
    Renderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(Engine& engine);
    // Drawn after the UI (house advert panel, notifications).
    std::function<void(FrameTarget&)> overlay;

    TextCache& text() { return text_; }
    const SceneRenderer& scene() const { return scene_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    void Background(FrameTarget& t);

    SDL_Renderer* renderer_;
    Painter painter_;
    TextCache text_;
    SceneRenderer scene_;
    UiRenderer ui_;
    SDL_Texture* background_ = nullptr;
    int backgroundW_ = 0, backgroundH_ = 0;
};

}  // namespace nebula
