#pragma once
// What every drawing pass of a frame shares: the pixels being drawn, the triangle batch, the text
// images and the size of the target in pixels.
#include <string>

#include <SDL.h>

#include "app/desktop/Painter.h"
#include "app/desktop/Rasteriser.h"
#include "app/desktop/TextCache.h"

namespace nebula {

struct FrameTarget {
    Rasteriser& raster;
    Painter& painter;
    TextCache& text;
    int w, h;

    // Converts a rectangle of UI space (pixels, origin bottom-left) to SDL's (origin top-left).
    PaintRect FromUi(float minX, float minY, float width, float height) const {
        return {minX, static_cast<float>(h) - (minY + height), width, height};
    }
    // Draws text inside `r` (SDL space) aligned by hAlign (0 left, 1 centre, 2 right) and vAlign
    // (0 top, 1 middle, 2 bottom). The batch is drawn first so that the text lands on top of it.
    // Returns the rectangle the text took.
    PaintRect Text(const std::string& s, const TextStyle& style, PaintRect r, int hAlign, int vAlign);
    void ClipTo(const PaintRect* r);  // null: no clipping
};

}  // namespace nebula
