#pragma once
// The UI pass: canvases in drawing order, each object's graphics before its children's, in
// sibling order. Images are vector sprites; texts come from the text cache; buttons look pressed
// while held and grey while not interactable; sliders, toggles and input fields draw their parts.
#include "app/desktop/FrameTarget.h"
#include "app/desktop/SpriteArt.h"

namespace nebula {

class Engine;
class GameObject;
class Image;
class Text;
class Selectable;

class UiRenderer final {
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(Engine& engine, FrameTarget& target);

    // The tint of a widget's image: darker while pressed, grey while it takes no presses.
    static PaintColor WidgetTint(PaintColor base, const Selectable* widget);
    // The pixel size of a text of `fontSize` UI units under a scale of `scale` pixels per unit.
    static int PixelSize(int fontSize, float scale);

private:
    void DrawObject(const GameObject& o, FrameTarget& t, double realTime);
    void DrawImage(const Image& img, const Selectable* widget, PaintRect r, FrameTarget& t);
    // A picture registered by scene data, or else one of our own drawings.
    void DrawSprite(const Engine& engine, const std::string& sprite, PaintRect r, PaintColor tint, FrameTarget& t);
    void DrawText(const Text& text, PaintRect r, float scale, FrameTarget& t);

    SpriteArt sprites_;
};

}  // namespace nebula
