/*
 * Turns widget definitions into live objects by walking their tree depth first. BuildWidgets
 * creates the objects and records them in the caller's wiring; ApplyWidget dresses a root that
 * already exists and uses no wiring. Both go through Make, which expands repeats and groups, and
 * MakeOne, which handles a single object and sends its children back to Make. Counts and steps
 * must be in the wiring before the build, since they are looked up during it, and All and One read
 * the recorded objects afterwards.
 */
#include "scenedata/Widgets.h"

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/UI.h"
#include "scenedata/GameData.h"

namespace nebula {
namespace {

std::string Fill(std::string s, int index) {
    const std::string i = std::to_string(index);
    // The search resumes after the inserted digits, so every marker is replaced: "a{i}b{i}" with
    // index 12 becomes "a12b12".
    for (size_t at = s.find("{i}"); at != std::string::npos; at = s.find("{i}", at + i.size())) s.replace(at, 3, i);
    return s;
}

int Count(const WidgetDef& w, const WidgetWiring* wiring) {
    if (w.countName.empty()) return w.count;
    // ApplyWidget passes no wiring, so a count given by name ends in the error below there.
    if (wiring) {
        auto it = wiring->counts.find(w.countName);
        if (it != wiring->counts.end()) return it->second;
    }
    throw DataError(w.where + "/repeat: names no count this scene has (\"" + w.countName + "\")");
}

// Declared ahead because MakeOne and Make call each other.
void Make(Engine& e, const WidgetDef& w, GameObject* parent, GameObject* existing, int index, int repeats,
          Vec2 shift, WidgetWiring* wiring, GameObject** last);

// The components of `w` on `o`, in the order the engine's other builders add them.
void Dress(GameObject& o, const WidgetDef& w, int index, int repeats, Vec2 shift) {
    if (!w.tag.empty()) o.tag = w.tag;
    if (w.canvas >= 0) o.AddComponent<Canvas>()->sortingOrder = w.canvas;
    if (w.hasRect) {
        auto* rt = o.AddComponent<RectTransform>();
        // A stretched widget takes neither the repeat's shift nor the spread.
        if (w.stretch) {
            rt->Stretch();
        } else {
            rt->anchorMin = rt->anchorMax = w.anchor;
            rt->pivot = w.pivot;
            rt->anchoredPosition = w.pos + shift;
            rt->sizeDelta = w.size;
            // With length 300, start 0, gap 10 and 3 repeats, each cell is 100: the centres fall
            // at 50, 150 and 250 and each widget is 90 long. Reversed, index 0 gets k = 2 and sits
            // at 250. Only the chosen axis is overwritten; the other keeps its position, shift and
            // size.
            if (w.spread) {
                // The cells share the length evenly; `gap` is what each gives up to its neighbours.
                const float cell = w.length / static_cast<float>(repeats);
                const int k = w.reverse ? repeats - 1 - index : index;
                const float centre = w.start + cell * (static_cast<float>(k) + 0.5f);
                (w.axis == 0 ? rt->anchoredPosition.x : rt->anchoredPosition.y) = centre;
                (w.axis == 0 ? rt->sizeDelta.x : rt->sizeDelta.y) = cell - w.gap;
            }
        }
    }
    if (w.hasImage) {
        auto* img = o.AddComponent<Image>();
        img->sprite = Fill(w.sprite, index);
        img->color = w.imageColor;
        img->raycastTarget = w.raycast;
        img->preserveAspect = w.preserveAspect;
    }
    if (w.hasText) {
        auto* t = o.AddComponent<Text>();
        t->text = Fill(w.text, index);
        t->fontSize = w.fontSize;
        t->font = w.font;
        t->material = w.font;
        t->hAlign = w.hAlign;
        t->color = w.textColor;
    }
    if (w.button) o.AddComponent<Button>();
    if (w.hasSlider) {
        auto* s = o.AddComponent<Slider>();
        s->interactable = w.sliderInteractable;
        s->wholeNumbers = w.wholeNumbers;
    }
    if (w.collider == WidgetDef::Collider::Circle) o.AddComponent<CircleCollider2D>()->radius = w.radius;
    if (w.collider == WidgetDef::Collider::Box) o.AddComponent<BoxCollider2D>()->size = w.box;
}

void Run(const std::map<std::string, WidgetWiring::Step>* steps, const std::string& ref, GameObject& o) {
    // Steps are optional: a ref without one is passed over.
    if (!steps || ref.empty()) return;
    if (auto it = steps->find(ref); it != steps->end()) it->second(o);
}

// One object of `w` (the repeat `index` of `repeats`), then its children.
void MakeOne(Engine& e, const WidgetDef& w, GameObject* parent, GameObject* existing, int index, int repeats,
             Vec2 shift, WidgetWiring* wiring, GameObject** last) {
    GameObject* o = existing;
    // `names` is used as written, without filling "{i}", and needs an entry for each repeat. An
    // existing root keeps its own name.
    if (!o) o = e.CreateObject(w.names.empty() ? Fill(w.name, index) : w.names[static_cast<size_t>(index)], parent);
    Dress(*o, w, index, repeats, shift);
    // Recorded before the made step runs, so that step can already find this object in the wiring,
    // but not its children.
    if (wiring && !w.ref.empty()) wiring->objects[w.ref].push_back(o);
    Run(wiring ? &wiring->made : nullptr, w.ref, *o);
    // Children start from a zero shift because this object already carries it. They inherit the
    // index, so "{i}" in them reads the enclosing repeat's number.
    for (const WidgetDef& c : w.children) Make(e, c, o, nullptr, index, 1, {}, wiring, nullptr);
    Run(wiring ? &wiring->done : nullptr, w.ref, *o);
    if (!w.active) o->SetActive(false);
    if (last) *last = o;
}

// Every repeat of `w`; a widget that is not repeated passes its parent's index on to its texts.
void Make(Engine& e, const WidgetDef& w, GameObject* parent, GameObject* existing, int index, int repeats,
          Vec2 shift, WidgetWiring* wiring, GameObject** last) {
    // A names list alone counts as a repeat, so even with a count of 1 the index restarts at 0.
    const bool repeated = w.count != 1 || !w.countName.empty() || !w.names.empty();
    if (!repeated) {
        if (w.group)
            for (const WidgetDef& c : w.children) Make(e, c, parent, nullptr, index, repeats, shift, wiring, last);
        else
            MakeOne(e, w, parent, existing, index, repeats, shift, wiring, last);
        return;
    }
    if (existing) throw DataError(w.where + ": a prefab's root is made once; repeat its children instead");
    const int n = Count(w, wiring);
    for (int k = 0; k < n; ++k) {
        // Shifts add up through nested groups: repeat 2 of a group stepping by 100 and repeat 1 of
        // a child stepping by 10 give 210.
        const Vec2 offset = shift + w.step * static_cast<float>(k);
        if (w.group)
            for (const WidgetDef& c : w.children) Make(e, c, parent, nullptr, k, n, offset, wiring, last);
        else
            MakeOne(e, w, parent, nullptr, k, n, offset, wiring, last);
    }
}

}  // namespace

const std::vector<GameObject*>& WidgetWiring::All(const std::string& ref) const {
    auto it = objects.find(ref);
    if (it == objects.end() || it->second.empty())
        throw DataError(where + ": has no widget with \"ref\": \"" + ref + "\", which its scene wires");
    return it->second;
}

GameObject* WidgetWiring::One(const std::string& ref) const {
    const auto& all = All(ref);
    if (all.size() != 1)
        throw DataError(where + ": the widget \"" + ref + "\" is made " + std::to_string(all.size()) +
                        " times; its scene wires exactly one");
    return all.front();
}

GameObject* BuildWidgets(Engine& e, const WidgetDef& w, GameObject* parent, WidgetWiring& wiring) {
    // Objects pile up when one wiring serves several builds, so a ref made in two of them makes
    // One throw.
    wiring.where = w.where;
    // Stays null when nothing is made, as with a repeat count of 0.
    GameObject* last = nullptr;
    Make(e, w, parent, nullptr, 0, 1, {}, &wiring, &last);
    return last;
}

void ApplyWidget(Engine& e, GameObject& root, const WidgetDef& w, int index) {
    // A group makes no object and hands its children its own parent, which is null here, so `root`
    // would never be dressed.
    if (w.group) throw DataError(w.where + ": a prefab's root is one widget, not a group");
    Make(e, w, nullptr, &root, index, 1, {}, nullptr, nullptr);
}

const WidgetDef& RequireWidget(const GameData& d, const std::string& name) {
    auto it = d.prefabs.find(name);
    if (it == d.prefabs.end() || !it->second.widget)
        throw DataError("prefabs: /prefabs/" + name + ": is required as a UI prefab (an entry with \"ui\")");
    // The reference points into `d` and lasts only as long as that entry does.
    return *it->second.widget;
}

}  // namespace nebula
