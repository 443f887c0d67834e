#pragma once
// Making objects from the UI prefabs of the data. The data lays the widgets out; the scene's builder
// wires them: it adds its own components at the point where the hand-written order had them, then
// finds the objects by their "ref" to hand them to those components.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scenedata/WidgetData.h"

namespace nebula {

class Engine;
class GameObject;
struct GameData;

struct WidgetWiring {
    using Step = std::function<void(GameObject&)>;
    std::map<std::string, int> counts;  // what a "repeat" may name
    std::map<std::string, Step> made;   // by ref: once the object has its own components, before its children
    std::map<std::string, Step> done;   // by ref: after its children, before it is hidden

    // What the build made, by ref, in the order made.
    std::map<std::string, std::vector<GameObject*>> objects;

    // The objects made from the widget `ref`; a DataError when there are none.
    const std::vector<GameObject*>& All(const std::string& ref) const;
    // The one object made from the widget `ref`; a DataError unless there is exactly one.
    GameObject* One(const std::string& ref) const;

    std::string where;  // the last widget tree built, for the errors above
};

// Makes the objects of `w` (every repeat of it) under `parent`, in the data's order; returns the last
// one made. Throws DataError for a repeat by a count that `wiring` does not hold.
GameObject* BuildWidgets(Engine& e, const WidgetDef& w, GameObject* parent, WidgetWiring& wiring);

// Gives the existing `root` (a prefab's new root) the components and children of `w`; "{i}" in its texts
// reads `index`.
void ApplyWidget(Engine& e, GameObject& root, const WidgetDef& w, int index);

// The widget tree of the UI prefab `name`; a DataError when the data has none of that name.
const WidgetDef& RequireWidget(const GameData& d, const std::string& name);

}  // namespace nebula
