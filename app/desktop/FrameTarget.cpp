/*
 * Draws text images and sets the clip on the shared raster, flushing the painter's queued
 * triangles before each so that things land in the order they were asked for.
 */
#include "app/desktop/FrameTarget.h"

#include <cmath>

namespace nebula {

PaintRect FrameTarget::Text(const std::string& s, const TextStyle& style, PaintRect r, int hAlign,
                            int vAlign) {
    TextStyle opaque = style;
    opaque.color.a = 1;  // alpha is applied when drawing, so a fading text keeps its image
    opaque.outlineColor.a = 1;
    const TextImage t = text.Get(s, opaque);
    if (t.image == nullptr) return {r.x, r.y, 0, 0};
    painter.Flush(raster);
    const float tw = static_cast<float>(t.w), th = static_cast<float>(t.h);
    const float x = hAlign == 0 ? r.x : hAlign == 2 ? r.x + r.w - tw : r.x + (r.w - tw) * 0.5f;
    const float y = vAlign == 0 ? r.y : vAlign == 2 ? r.y + r.h - th : r.y + (r.h - th) * 0.5f;
    // Rounded first because the casts below truncate: 10.6 becomes 11, not 10. The returned
    // rectangle holds these whole-pixel positions.
    const SDL_FRect dst{std::round(x), std::round(y), tw, th};
    raster.Blend(t.image, static_cast<int>(dst.x), static_cast<int>(dst.y), ToSdl(style.color).a);
    return {dst.x, dst.y, dst.w, dst.h};
}

void FrameTarget::ClipTo(const PaintRect* r) {
    // Triangles queued so far belong to the old clip, so they have to reach the raster before it
    // changes.
    painter.Flush(raster);
    if (r == nullptr) {
        raster.SetClip(nullptr);
        return;
    }
    const SDL_Rect clip{static_cast<int>(std::floor(r->x)), static_cast<int>(std::floor(r->y)),
                        static_cast<int>(std::ceil(r->w)), static_cast<int>(std::ceil(r->h))};
    raster.SetClip(&clip);
}

}  // namespace nebula
