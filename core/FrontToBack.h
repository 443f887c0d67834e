#pragma once
// The UI's objects in the order a click meets them: canvases from the top one down, and within one,
// later siblings before earlier ones and children before their parent. Switched-off and destroyed
// objects (and what is under them) are skipped.
#include <vector>

#include "core/GameObject.h"
#include "core/UI.h"

namespace nebula {

// The first object under `o`, in that order, for which `visit` says yes.
template <class Visit>
GameObject* FrontToBack(GameObject& o, const Visit& visit) {
    if (!o.activeSelf() || o.IsDestroyed()) return nullptr;
    const auto& kids = o.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* hit = FrontToBack(**it, visit)) return hit;
    return visit(o) ? &o : nullptr;
}

// The same over every canvas, the top one first.
template <class Visit>
GameObject* FrontToBack(const UISystem& ui, const Visit& visit) {
    const std::vector<Canvas*> canvases = ui.SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = FrontToBack((*it)->gameObject(), visit)) return hit;
    return nullptr;
}

}  // namespace nebula
