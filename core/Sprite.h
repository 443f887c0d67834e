#pragma once
// A picture made of layers of the renderer's basic drawings, for images whose look is scene
// data (a furniture piece's picture): each layer is a drawing placed in the unit square (y up).
#include <string>
#include <vector>

#include "core/Math.h"

namespace nebula {

struct SpriteLayer {
    std::string sprite;  // a basic drawing: "" rectangle, "rounded", "circle"
    Vec2 min, size;      // in the unit square of the image
    Color color;
};

using LayeredSprite = std::vector<SpriteLayer>;

}  // namespace nebula
