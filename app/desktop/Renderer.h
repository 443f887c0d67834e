#pragma once
// Draws one frame of the engine onto an SDL renderer: the space background, the 3-D scene seen
// through the main camera, then the UI canvases, then the program's own overlays. All of it is
// drawn on the CPU into one frame texture, which is what reaches the SDL renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <SDL.h>

#include "app/desktop/FontLibrary.h"
#include "app/desktop/FrameTarget.h"
#include "app/desktop/FrameTexture.h"
#include "app/desktop/Painter.h"
#include "app/desktop/Rasteriser.h"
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
    // Draws only when the frame would differ from the one drawn last (or after Invalidate);
    // true when it drew. What would be drawn is gathered first and compared, so a skipped frame
    // is one whose pixels would have been the same.
    bool DrawIfChanged(Engine& engine);
    // The next DrawIfChanged draws: what was shown is gone (the window was uncovered or shown).
    void Invalidate() { stale_ = true; }
    // Drawn after the UI (house advert panel, notifications).
    std::function<void(FrameTarget&)> overlay;

    TextCache& text() { return text_; }
    const SceneRenderer& scene() const { return scene_; }
    SDL_Renderer* sdl() const { return renderer_; }

private:
    bool Render(Engine& engine, bool always);
    void MakeSky(int w, int h);

    SDL_Renderer* renderer_;
    Painter painter_;
    TextCache text_;
    SceneRenderer scene_;
    UiRenderer ui_;
    Rasteriser raster_;
    FrameTexture frame_;
    void DrawSky();

    // The sky as a colour per row and the stars drawn over it, in order: filling rows reads no
    // memory, where copying a whole picture of it would read as much as it writes.
    struct Star {
        SDL_Rect at;
        uint32_t color;
    };
    std::vector<uint32_t> skyRows_;  // ARGB, one per row
    std::vector<Star> stars_;
    int skyW_ = 0, skyH_ = 0;
    bool stale_ = true;
};

}  // namespace nebula
