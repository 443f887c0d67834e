#pragma once
// A UI prefab as the data describes it: a tree of canvas widgets (a rectangle with what it shows and
// what it does). Names, sprites and texts may say "{i}", which a repeated widget fills with its index.
#include <string>
#include <vector>

#include "core/Math.h"

namespace nebula {

struct WidgetDef {
    std::string name;
    std::string where;  // "<file>: <JSON pointer>", for the errors found while building
    std::string ref;    // the name under which the scene's wiring finds the objects made from it
    std::string tag;
    int canvas = -1;  // >= 0: a canvas of this sorting order

    bool hasRect = false;
    bool stretch = false;  // fill the parent
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 pos;
    Vec2 size{100, 100};

    bool hasImage = false;
    std::string sprite;  // "" plain rectangle
    Color imageColor;
    bool raycast = true;
    bool preserveAspect = false;

    bool hasText = false;
    std::string text;
    int fontSize = 24;
    int font = 0;  // also the outline's font set, as every label has
    int hAlign = 1;
    Color textColor;

    bool button = false;
    bool hasSlider = false;
    bool sliderInteractable = true;
    bool wholeNumbers = false;

    enum class Collider { None, Circle, Box } collider = Collider::None;
    float radius = 0;
    Vec2 box;

    bool active = true;

    // Repeats: made `count` times (or as many times as the count named `countName` that the builder
    // is given), each copy moved by `step` from the one before; `names` replaces the name by index.
    int count = 1;
    std::string countName;
    Vec2 step;
    std::vector<std::string> names;
    // A repeated row of cells: the count cells share `length` along `axis` (0 x, 1 y) from `start`,
    // `gap` apart; the first cell is at the far end when `reverse`.
    bool spread = false;
    int axis = 0;
    float start = 0, length = 0, gap = 0;
    bool reverse = false;
    // A group stands for its children only: each repeat makes them side by side under the parent.
    bool group = false;

    std::vector<WidgetDef> children;
};

class DataReader;
// Reads the widget at `r` (a prefab's "ui" entry) and its children. Throws DataError.
WidgetDef ReadWidget(const DataReader& r);

}  // namespace nebula
