/*
 * Creates UI objects with their components already set, each helper building on a simpler one:
 * Group gives a new object a rect, Box adds an image to a Group, Icon adjusts a Box, and Label
 * adds text to a Group. It holds a reference to the engine and a pointer to the caller's label
 * list, so both must outlive it. Positions and sizes take effect at the next layout pass.
 */
#pragma once
// The one helper scene builders use to lay out widgets: rectangles, images, labels, canvases.
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/UI.h"

namespace nebula {

struct UIBuilder {
    Engine& e;
    std::vector<Text*>* labels = nullptr;  // if set, every label made is added (fonts that follow the language)

    GameObject* Canvas(const std::string& name, int sortingOrder) const {
        GameObject* o = e.CreateObject(name);
        // The class name is qualified because this method, also called Canvas, hides it. The
        // object gets no parent, since Layout scales root canvases only.
        o->AddComponent<nebula::Canvas>()->sortingOrder = sortingOrder;
        o->AddComponent<RectTransform>();
        return o;
    }
    static RectTransform* Rect(GameObject* o, Vec2 anchor, Vec2 pos, Vec2 size) {
        auto* rt = o->AddComponent<RectTransform>();
        // With both anchors on one point, `size` is the real size and `pos` is the pivot's offset
        // from that point: anchor {1, 1} with pos {-10, -10} puts the pivot 10 units inside the
        // top-right corner.
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return rt;
    }
    GameObject* Group(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size) const {
        GameObject* o = e.CreateObject(name, parent);
        Rect(o, anchor, pos, size);
        return o;
    }
    GameObject* Stretched(GameObject* parent, const std::string& name) const {
        GameObject* o = e.CreateObject(name, parent);
        o->AddComponent<RectTransform>()->Stretch();
        return o;
    }
    GameObject* Box(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                    const std::string& sprite, Color color) const {
        GameObject* o = Group(parent, name, anchor, pos, size);
        auto* img = o->AddComponent<Image>();
        img->sprite = sprite;
        img->color = color;
        return o;
    }
    Image* Icon(GameObject* parent, const std::string& sprite, Vec2 anchor, Vec2 pos, Vec2 size,
                Color tint = {}) const {
        auto* img = Box(parent, "Icono", anchor, pos, size, sprite, tint)->GetComponent<Image>();
        img->preserveAspect = true;
        // An icon takes no rays, so a press goes to what lies behind it.
        img->raycastTarget = false;
        return img;
    }
    Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vec2 anchor,
                Vec2 pos, Vec2 box, int hAlign = 1, int font = 0) const {
        GameObject* o = Group(parent, name, anchor, pos, box);
        auto* t = o->AddComponent<Text>();
        t->text = text;
        t->fontSize = size;
        t->font = font;
        // Outline materials are numbered by font set, so the two must match.
        t->material = font;
        t->hAlign = hAlign;
        if (labels) labels->push_back(t);
        return t;
    }
};

}  // namespace nebula
