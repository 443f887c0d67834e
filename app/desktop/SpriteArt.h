#pragma once
// Our own vector drawings for UI images, looked up by sprite name:
//   ""          plain rectangle          "rounded"   rounded rectangle
//   "circle"    ellipse filling the rect "panel"     rounded, with a darker border
//   "gradient"  tint fading darker downwards
//   "icon:coin", "icon:gem", "icon:wood", "icon:mineral", "icon:plant", "icon:seed", "icon:star",
//   "icon:lock", "icon:close", "icon:bed"  — drawn in the largest centred square, in their own
//   colours multiplied by the tint.
// An unknown name draws a rounded rectangle (and is logged once).
#include <set>
#include <string>

#include "app/desktop/Painter.h"

namespace nebula {

class SpriteArt final {
public:
    // Returns false when the name is unknown (a rounded rectangle was drawn instead).
    bool Draw(Painter& p, const std::string& sprite, PaintRect rect, PaintColor tint);
    static bool Known(const std::string& sprite);

private:
    std::set<std::string> reported_;
};

}  // namespace nebula
