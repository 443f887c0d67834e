/*
 * Draws the UI canvases by walking their object trees and sending shapes, sprites and text to a
 * FrameTarget. Draw takes the canvases in sorted order, DrawObject paints an object and then its
 * children over it, and the painter is flushed once at the end. Within an object, images come
 * first, then the slider, toggle or input field, then text. Image colours and most widget parts
 * pass through WidgetTint, which shows the disabled and pressed states.
 */
#include "app/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Engine.h"
#include "core/UI.h"

namespace nebula {
namespace {

PaintColor FromColor(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

const PaintColor kTrack{0.13f, 0.14f, 0.24f, 0.92f};
const PaintColor kFill{0.36f, 0.78f, 1.0f, 1.0f};
const PaintColor kHandle{0.97f, 0.97f, 1.0f, 1.0f};
const PaintColor kBoxBorder{0.22f, 0.20f, 0.38f, 1.0f};
const PaintColor kBox{0.96f, 0.96f, 0.99f, 1.0f};
const PaintColor kCheck{0.20f, 0.62f, 0.30f, 1.0f};
const PaintColor kFieldText{0.12f, 0.12f, 0.20f, 1.0f};

void DrawSlider(const Slider& s, PaintRect r, FrameTarget& t) {
    const float range = s.maxValue - s.minValue;
    // An empty range puts the handle at the left end and avoids a division by zero. With limits 0
    // and 10, a value of 2.5 gives k = 0.25, so a quarter of the track is filled.
    const float k = range != 0 ? Clamp((s.value - s.minValue) / range, 0, 1) : 0;
    const float th = std::max(2.0f, r.h * 0.3f);
    const PaintRect track{r.x, r.y + (r.h - th) * 0.5f, r.w, th};
    t.painter.RoundedRect(track, th * 0.5f, UiRenderer::WidgetTint(kTrack, &s));
    t.painter.RoundedRect({track.x, track.y, track.w * k, th}, th * 0.5f, UiRenderer::WidgetTint(kFill, &s));
    const float radius = std::max(3.0f, r.h * 0.45f);
    const SDL_FPoint centre{r.x + r.w * k, r.y + r.h * 0.5f};
    t.painter.Circle(centre, radius, UiRenderer::WidgetTint(kBoxBorder, &s));
    t.painter.Circle(centre, radius * 0.8f, UiRenderer::WidgetTint(kHandle, &s));
}

void DrawToggle(const Toggle& tg, PaintRect r, FrameTarget& t) {
    const float side = std::min(r.w, r.h) * 0.85f;
    // The box sits at the left end, with the same margin there as above and below: a rect of 100
    // by 40 gives a side of 34 and a margin of 3.
    const PaintRect box{r.x + (r.h - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
    const float border = std::max(1.5f, side * 0.1f);
    t.painter.RoundedRect(box, side * 0.2f, UiRenderer::WidgetTint(kBoxBorder, &tg));
    t.painter.RoundedRect({box.x + border, box.y + border, side - 2 * border, side - 2 * border},
                          side * 0.2f - border, UiRenderer::WidgetTint(kBox, &tg));
    if (tg.isOn) {
        const PaintColor c = UiRenderer::WidgetTint(kCheck, &tg);
        const float w = side * 0.16f;
        const SDL_FPoint a{box.x + side * 0.22f, box.y + side * 0.52f},
            b{box.x + side * 0.42f, box.y + side * 0.72f}, c2{box.x + side * 0.78f, box.y + side * 0.28f};
        t.painter.Bar(a, b, w, c);
        t.painter.Bar({b.x - w * 0.3f, b.y + w * 0.3f}, c2, w, c);
    }
}

void DrawInputField(const InputField& f, PaintRect r, double realTime, FrameTarget& t) {
    const float border = std::max(1.5f, r.h * 0.06f);
    const float radius = std::min(r.w, r.h) * 0.2f;
    t.painter.RoundedRect(r, radius, UiRenderer::WidgetTint(f.focused ? kFill : kBoxBorder, &f));
    t.painter.RoundedRect({r.x + border, r.y + border, r.w - 2 * border, r.h - 2 * border}, radius - border,
                          UiRenderer::WidgetTint(kBox, &f));
    const float pad = r.h * 0.2f;
    const PaintRect inner{r.x + pad, r.y, std::max(0.0f, r.w - 2 * pad), r.h};
    TextStyle style;
    // A font size of 1 makes the scale itself the size, half the field's height: 20 pixels in a
    // field 40 high.
    style.pixelSize = UiRenderer::PixelSize(1, r.h * 0.5f);
    style.color = kFieldText;
    PaintRect used{inner.x, inner.y + r.h * 0.5f, 0, 0};
    if (!f.text.empty()) used = t.Text(f.text, style, inner, 0, 1);
    // The caret blinks twice a second while the field is being edited.
    if (f.focused && std::fmod(realTime, 1.0) < 0.5) {
        const float ch = r.h * 0.55f, x = used.x + used.w + 2;
        t.painter.Rect({x, r.y + (r.h - ch) * 0.5f, std::max(1.5f, r.h * 0.05f), ch}, kFieldText);
    }
}

}  // namespace

// Being disabled is tested first, so it wins over being pressed. The grey is the weighted
// brightness of the base colour, so light and dark parts of a disabled widget still differ.
PaintColor UiRenderer::WidgetTint(PaintColor base, const Selectable* widget) {
    if (widget == nullptr) return base;
    if (!widget->interactable) {
        const float grey = 0.3f * base.r + 0.59f * base.g + 0.11f * base.b;
        return base.Mix({grey, grey, grey, base.a}, 0.85f).Scaled(0.75f).WithAlpha(0.85f);
    }
    if (widget->pressed) return base.Scaled(0.72f);
    return base;
}

// The result is at least 1, since TextCache returns an empty image for a size of 0.
int UiRenderer::PixelSize(int fontSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}

void UiRenderer::Draw(Engine& engine, FrameTarget& t) {
    for (Canvas* canvas : engine.ui().SortedCanvases())
        DrawObject(canvas->gameObject(), t, engine.time.realtimeSinceStartup);
    t.painter.Flush(t.raster);
}

void UiRenderer::DrawObject(const GameObject& o, FrameTarget& t, double realTime) {
    // Returning here leaves out the children too, whereas a missing or disabled RectTransform
    // skips only the object's own drawing.
    if (!o.activeSelf() || o.IsDestroyed()) return;
    if (auto* rt = o.GetComponent<RectTransform>(); rt != nullptr && rt->enabled()) {
        const Vec2 lo = rt->ScreenMin(), size = rt->ScreenSize();
        const PaintRect r = t.FromUi(lo.x, lo.y, size.x, size.y);
        const Selectable* widget = nullptr;
        for (const auto& c : o.components())
            if (auto* s = dynamic_cast<const Selectable*>(c.get()); s != nullptr && s->enabled()) widget = s;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(c.get())) DrawImage(*img, widget, r, t);
        }
        if (widget != nullptr) {
            if (auto* s = dynamic_cast<const Slider*>(widget)) DrawSlider(*s, r, t);
            if (auto* tg = dynamic_cast<const Toggle*>(widget)) DrawToggle(*tg, r, t);
            if (auto* f = dynamic_cast<const InputField*>(widget)) DrawInputField(*f, r, realTime, t);
        }
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* text = dynamic_cast<const Text*>(c.get())) {
                // Pixels per UI unit: the canvas scale times every scale below it.
                const float scale = o.WorldMatrix().TransformVector({0, 1, 0}).Length();
                // A direction is transformed, not a point, so position has no effect. Scales of 2
                // and 0.5 along the chain give 1, and a font size of 24 stays 24 pixels.
                DrawText(*text, r, scale, t);
            }
        }
    }
    for (const GameObject* child : o.children()) DrawObject(*child, t, realTime);
}

void UiRenderer::DrawSprite(const Engine& engine, const std::string& sprite, PaintRect r, PaintColor tint,
                            FrameTarget& t) {
    const LayeredSprite* layers = engine.FindSprite(sprite);
    if (!layers) {
        sprites_.Draw(t.painter, sprite, r, tint);
        return;
    }
    // Layers sit in the largest centred square, y up within it; the painter's y runs down.
    const float side = std::min(r.w, r.h);
    const float x0 = r.x + (r.w - side) * 0.5f, y0 = r.y + (r.h - side) * 0.5f;
    for (const SpriteLayer& l : *layers) {
        // Flips y: a layer with min.y 0 and size.y 0.25 covers the bottom quarter, so its top lies
        // at 0.75 of the side. Layer names go straight to sprites_, so a layer is not itself
        // looked up as a layered sprite.
        const PaintRect lr{x0 + l.min.x * side, y0 + (1 - l.min.y - l.size.y) * side, l.size.x * side, l.size.y * side};
        sprites_.Draw(t.painter, l.sprite, lr, tint.Times(FromColor(l.color)));
    }
}

void UiRenderer::DrawImage(const Image& img, const Selectable* widget, PaintRect r, FrameTarget& t) {
    if (img.color.a <= 0 || img.fillAmount <= 0 || r.w <= 0 || r.h <= 0) return;
    // Of the widgets, just buttons tint their images; for others the cast gives null and the image
    // keeps its own colour.
    const PaintColor tint = WidgetTint(FromColor(img.color), dynamic_cast<const Button*>(widget));
    const Engine& engine = img.engine();
    if (img.fillAmount >= 1) {
        DrawSprite(engine, img.sprite, r, tint, t);
        return;
    }
    // A partly filled image shows its left part.
    const PaintRect clip{r.x, r.y, r.w * img.fillAmount, r.h};
    // The sprite keeps its full rectangle and is cut, not squeezed: at 0.3, an image 200 wide
    // shows its left 60 pixels. The clip has to be lifted afterwards, or it would cut later
    // drawing too.
    t.ClipTo(&clip);
    DrawSprite(engine, img.sprite, r, tint, t);
    t.ClipTo(nullptr);
}

void UiRenderer::DrawText(const Text& text, PaintRect r, float scale, FrameTarget& t) {
    if (text.text.empty() || text.color.a <= 0) return;
    TextStyle style;
    style.fontSet = text.font;
    style.pixelSize = PixelSize(text.fontSize, scale);
    style.color = FromColor(text.color);
    if (text.material >= 0) {
        // The outline is about a fourteenth of the text size: 24 pixels give 1.71, rounded to 2.
        style.outlinePx = std::max(1, static_cast<int>(std::lround(style.pixelSize / 14.0)));
        style.outlineColor = FromColor(text.outlineColor);
    }
    // The width is kept at 1 or more because 0 would mean no wrapping.
    style.wrapWidth = text.wrap ? std::max(1, static_cast<int>(r.w)) : 0;
    style.hAlign = text.hAlign;
    t.Text(text.text, style, r, text.hAlign, text.vAlign);
}

}  // namespace nebula
