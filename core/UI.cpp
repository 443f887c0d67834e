/*
 * Places user-interface rects on screen canvases, finds what lies under a point and turns touches
 * into widget calls. Layout first refreshes a flat copy of the hierarchy when the canvas epoch has
 * moved on, then walks it parents first, writing each rect's size and its object's local position.
 * Hit tests read those results back through world matrices, so a layout has to run before them. A
 * press ties a finger to a widget in pressed_, later moves drag that widget, and a release over it
 * clicks it. The trees, the canvas list and pressed_ hold raw pointers, so Forget must be told of
 * components that go away.
 */
#include "core/UI.h"

#include <algorithm>
#include <cmath>

#include "core/Engine.h"
#include "core/EngineLog.h"

namespace nebula {

// ---------------------------------------------------------------- widgets

Vec2 RectTransform::ScreenMin() const {
    // The object's origin is its pivot, so the corners lie at offsets from it: a 100 by 40 rect
    // with a centred pivot spans (-50, -20) to (50, 20) before the matrix. The smaller coordinate
    // is taken per axis because a negative scale swaps the corners.
    const Mat4 m = gameObject().WorldMatrix();
    const Vec3 a = m.TransformPoint({-pivot.x * rectSize.x, -pivot.y * rectSize.y, 0});
    const Vec3 b = m.TransformPoint({(1 - pivot.x) * rectSize.x, (1 - pivot.y) * rectSize.y, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 RectTransform::ScreenSize() const {
    const Mat4 m = gameObject().WorldMatrix();
    const Vec3 a = m.TransformPoint({-pivot.x * rectSize.x, -pivot.y * rectSize.y, 0});
    const Vec3 b = m.TransformPoint({(1 - pivot.x) * rectSize.x, (1 - pivot.y) * rectSize.y, 0});
    return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    const Vec2 lo = ScreenMin(), sz = ScreenSize();
    return p.x >= lo.x && p.y >= lo.y && p.x <= lo.x + sz.x && p.y <= lo.y + sz.y;
}

// Anchors at the parent's corners with a zero sizeDelta make the size equal to the parent's,
// whatever the pivot. It shows after the next layout. Under a LayoutGroup the anchors are not
// read, and a row or column would take the zero sizeDelta as the size.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::Reflect(Reflector& r) {
    r.Field("anchoredPosition", anchoredPosition);
    r.Field("sizeDelta", sizeDelta);
    r.Field("anchorMin", anchorMin);
    r.Field("anchorMax", anchorMax);
    r.Field("pivot", pivot);
}

void Canvas::Reflect(Reflector& r) {
    r.Field("sortingOrder", sortingOrder);
    // Layout overwrites this for each enabled root canvas, so a value written here lasts only
    // until then.
    r.Field("scaleFactor", scaleFactor);
}

void Graphic::Reflect(Reflector& r) {
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
}

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("fillAmount", fillAmount);
}

void Text::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("text", text);
    r.Field("font", font);
    r.Field("material", material);
    r.Field("fontSize", fontSize);
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    const auto calls = onClick;  // a call may rebind the button
    for (auto& f : calls) Guarded(this, "a click listener", f);
}

void Button::Reflect(Reflector& r) {
    r.Field("interactable", interactable);
    r.Method("Press", [this] { Click(); });
}

// Limits given in reverse order still clamp. An unchanged value returns before the listeners, so a
// listener that sets the same value again does not recurse. Listeners are handed the current
// field, so if one changes the value, those after it get the newer one.
void Slider::SetValue(float v) {
    v = Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    if (v == value) return;
    value = v;
    const auto calls = onValueChanged;
    for (auto& f : calls) Guarded(this, "a value listener", [&] { f(value); });
}

void Slider::Drag(Vec2 screen) {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || !interactable) return;
    const Vec2 lo = rt->ScreenMin(), sz = rt->ScreenSize();
    if (sz.x <= 0) return;
    // Only x counts, and the clamp lets the finger leave the rect. With a range of 0 to 10 and a
    // rect starting at x = 100 and 200 wide, x = 150 gives 0.25 and so 2.5.
    SetValue(minValue + (maxValue - minValue) * Clamp((screen.x - lo.x) / sz.x, 0, 1));
}

void Slider::Reflect(Reflector& r) {
    r.Field("value", value);
    r.Field("minValue", minValue);
    r.Field("maxValue", maxValue);
    r.Field("interactable", interactable);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    const auto calls = onValueChanged;
    for (auto& f : calls) Guarded(this, "a value listener", [&] { f(isOn); });
}

void Toggle::Reflect(Reflector& r) {
    r.Field("isOn", isOn);
    r.Field("interactable", interactable);
    r.Method("Press", [this] { Click(); });
}

// Listeners are told even when the text is the same as before, and they already see focused as
// false.
void InputField::SetText(const std::string& t) {
    text = t;
    focused = false;
    const auto calls = onEndEdit;
    for (auto& f : calls) Guarded(this, "an end-edit listener", [&] { f(text); });
}

void InputField::Reflect(Reflector& r) {
    r.Field("text", text);
    r.Field("interactable", interactable);
    r.Method("SetText", [this](std::string t) { SetText(t); });
}

void LayoutGroup::Reflect(Reflector& r) {
    r.Field("spacing", spacing);
    r.Field("cellSize", cellSize);
}

// ---------------------------------------------------------------- layout

void UISystem::Consider(Component* c) {
    // Only canvases are kept; other widgets are reached through the hierarchy. The order of
    // arrival here decides the drawing order of canvases with equal sortingOrder.
    if (auto* cv = dynamic_cast<Canvas*>(c)) canvases_.push_back(cv);
}

void UISystem::Forget(const std::unordered_set<const Component*>& gone) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [&](Canvas* c) { return gone.count(c) > 0; }),
                    canvases_.end());
    // The trees may still point at the components that went away, so the next Layout has to
    // rebuild before it reads them.
    builtFor_ = 0;
    // A finger whose widget is gone loses its entry, so its later moves and release do nothing.
    for (auto it = pressed_.begin(); it != pressed_.end();)
        it = gone.count(it->second) ? pressed_.erase(it) : std::next(it);
}

std::vector<Canvas*> UISystem::SortedCanvases() const {
    std::vector<Canvas*> v;
    for (auto* c : canvases_)
        if (c->isActiveAndEnabled() && !c->gameObject().parent()) v.push_back(c);
    // The sort must be stable, or canvases with equal sortingOrder could change places between
    // calls.
    std::stable_sort(v.begin(), v.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return v;
}

void UISystem::Rebuild() {
    trees_.clear();
    families_.clear();
    children_.clear();
    for (auto* c : canvases_) {
        if (c->gameObject().parent()) continue;  // nested canvases lay out as plain children
        GameObject& o = c->gameObject();
        // The count is filled in after AddFamilies, when the whole subtree has been appended; a
        // tree's families are one unbroken range.
        Tree t{c, o.GetComponent<RectTransform>(), static_cast<uint32_t>(families_.size()), 0};
        AddFamilies(&o, t.rect);
        t.count = static_cast<uint32_t>(families_.size()) - t.first;
        trees_.push_back(t);
    }
    builtFor_ = GameObject::CanvasEpoch();
}

// All children of one parent are appended before any recursion, which keeps them contiguous. For a
// canvas holding A and B, with C under A, children_ is A, B, C and the families are canvas (0, 2),
// A (2, 1), C (3, 0), B (3, 0). A child without a RectTransform is left out with everything below
// it.
void UISystem::AddFamilies(GameObject* parent, RectTransform* parentRect) {
    const size_t at = families_.size();
    families_.push_back({parent, parentRect, parent->GetComponent<LayoutGroup>(), static_cast<uint32_t>(children_.size()), 0});
    for (auto* ch : parent->children()) {
        if (!ch->activeSelf()) continue;  // hidden: laid out when shown again
        if (auto* rt = ch->GetComponent<RectTransform>()) children_.push_back({ch, rt});
    }
    // Reached by index, not by a kept reference, because the recursion grows families_ and may
    // move its storage.
    families_[at].count = static_cast<uint32_t>(children_.size()) - families_[at].first;
    const uint32_t first = families_[at].first, count = families_[at].count;
    for (uint32_t k = first; k < first + count; ++k) AddFamilies(children_[k].object, children_[k].rect);
}

void UISystem::Layout() {
    // Switching, moving, adding or destroying anything under a canvas changes the epoch.
    if (builtFor_ != GameObject::CanvasEpoch()) Rebuild();
    const float w = static_cast<float>(engine_.screenWidth), h = static_cast<float>(engine_.screenHeight);
    for (const Tree& t : trees_) {
        Canvas* c = t.canvas;
        if (!c->isActiveAndEnabled()) continue;  // not drawn, not hit
        // Blending the logarithms makes doubling and halving weigh the same. A 2560 by 720 screen
        // against 1280 by 720 gives 1 and 0; a match of 0.5 yields 2^0.5, about 1.41, and a canvas
        // of about 1810 by 509 units. The floor of 1 keeps log2 off zero.
        const float lw = std::log2(std::max(w, 1.0f) / c->referenceResolution.x);
        const float lh = std::log2(std::max(h, 1.0f) / c->referenceResolution.y);
        c->scaleFactor = std::pow(2.0f, Lerp(lw, lh, c->matchWidthOrHeight));
        GameObject& o = c->gameObject();
        // The canvas object sits at the screen's centre and its rect gets a centred pivot below,
        // so the scaled rect covers exactly the screen, from 0 to w and 0 to h.
        o.localPosition = {w * 0.5f, h * 0.5f, 0};
        o.localScale = {c->scaleFactor, c->scaleFactor, 1};
        o.localEulerAngles = {};
        const Vec2 size{w / c->scaleFactor, h / c->scaleFactor};
        if (t.rect) {
            t.rect->rectSize = size;
            t.rect->pivot = {0.5f, 0.5f};
        }
        // Parents come before their children, so each family sees its parent's rect as laid out now.
        for (uint32_t k = t.first; k < t.first + t.count; ++k) {
            const Family& f = families_[k];
            if (f.parentRect) LayoutFamily(f, f.parentRect->rectSize, f.parentRect->pivot);
            else LayoutFamily(f, size, {0.5f, 0.5f});
        }
    }
}

void UISystem::LayoutFamily(const Family& fam, Vec2 ps, Vec2 pp) {
    const LayoutGroup* group = fam.group;
    if (fam.count == 0) return;
    const Child* kids = &children_[fam.first];
    float cursor = 0;
    int index = 0;
    // Totals for centring a row or column.
    float total = 0;
    if (group && group->center && group->kind != LayoutGroup::Kind::Grid) {
        for (uint32_t k = 0; k < fam.count; ++k)
            total += group->kind == LayoutGroup::Kind::Horizontal ? kids[k].rect->sizeDelta.x : kids[k].rect->sizeDelta.y;
        // Gaps lie only between children: three of width 100 with spacing 10 total 320, which in a
        // parent 500 wide leaves 90 on each side.
        if (fam.count > 1) total += group->spacing * static_cast<float>(fam.count - 1);
    }
    // The parent's bottom-left corner in its own space, where the pivot is the origin: 400 by 200
    // with a centred pivot gives (-200, -100).
    const Vec2 parentMin{-pp.x * ps.x, -pp.y * ps.y};
    for (uint32_t k = 0; k < fam.count; ++k) {
        GameObject* ch = kids[k].object;
        RectTransform* rt = kids[k].rect;
        if (group) {
            Vec2 size = rt->sizeDelta;
            Vec2 topLeft;  // of the child's rect in the parent's space
            const float left = parentMin.x + group->paddingLeft;
            const float top = parentMin.y + ps.y - group->paddingTop;
            if (group->kind == LayoutGroup::Kind::Horizontal) {
                const float start = group->center ? parentMin.x + (ps.x - total) * 0.5f : left;
                topLeft = {start + cursor, group->center ? parentMin.y + (ps.y + size.y) * 0.5f : top};
                cursor += size.x + group->spacing;
            } else if (group->kind == LayoutGroup::Kind::Vertical) {
                // y points up, so the column starts at its top edge and the cursor is subtracted.
                // In a parent 400 high, a total of 200 starts 300 above the bottom. Centring
                // ignores the padding.
                const float start = group->center ? parentMin.y + (ps.y + total) * 0.5f : top;
                topLeft = {group->center ? parentMin.x + (ps.x - size.x) * 0.5f : left, start - cursor};
                cursor += size.y + group->spacing;
            } else {
                size = group->cellSize;
                int cols = group->constraintCount;
                // The last column needs no gap after it, so one spacing is added to the width: 430
                // free with cells of 100 and spacing 10 gives 440 / 110 = 4 columns. At least one
                // column is kept, since the index is divided by it.
                if (cols <= 0)
                    cols = std::max(1, static_cast<int>((ps.x - group->paddingLeft - group->paddingRight + group->spacing) /
                                                        (size.x + group->spacing)));
                const int row = index / cols, col = index % cols;
                topLeft = {left + static_cast<float>(col) * (size.x + group->spacing),
                           top - static_cast<float>(row) * (size.y + group->spacing)};
            }
            rt->rectSize = size;
            // Turns the top-left corner into the pivot's position, which is what localPosition
            // means here: a 100 by 40 child with a centred pivot moves 50 right and 20 down. z is
            // left alone.
            ch->localPosition = {topLeft.x + rt->pivot.x * size.x, topLeft.y - (1 - rt->pivot.y) * size.y,
                                 ch->localPosition.z};
            ++index;
        } else {
            const Vec2 amin{parentMin.x + rt->anchorMin.x * ps.x, parentMin.y + rt->anchorMin.y * ps.y};
            const Vec2 amax{parentMin.x + rt->anchorMax.x * ps.x, parentMin.y + rt->anchorMax.y * ps.y};
            // sizeDelta is added to the span between the anchors. Anchors that coincide give
            // sizeDelta itself; anchors at 0 and 1 in a parent 400 wide with a sizeDelta of -20
            // give 380.
            const Vec2 size{amax.x - amin.x + rt->sizeDelta.x, amax.y - amin.y + rt->sizeDelta.y};
            const Vec2 ref{Lerp(amin.x, amax.x, rt->pivot.x), Lerp(amin.y, amax.y, rt->pivot.y)};
            rt->rectSize = size;
            ch->localPosition = {ref.x + rt->anchoredPosition.x, ref.y + rt->anchoredPosition.y, ch->localPosition.z};
        }
    }
}

// ---------------------------------------------------------------- hits and presses

void UISystem::CollectHits(GameObject* o, Vec2 p, std::vector<UIHit>& out) const {
    if (!o->activeSelf() || o->IsDestroyed()) return;
    auto* rt = o->GetComponent<RectTransform>();
    // Children are visited even when this test fails, so a child that sticks out of its parent's
    // rect can still be hit.
    if (rt && rt->ContainsScreenPoint(p)) {
        for (auto& c : o->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) {
                out.push_back({o, o->tag});
                // One graphic is enough; going on would list the object twice.
                break;
            }
    }
    for (auto* ch : o->children()) CollectHits(ch, p, out);
}

std::vector<UIHit> UISystem::HitTest(Vec2 screen) {
    Layout();
    return HitTestLaidOut(screen);
}

// Uses the rects as they stand, so the caller lays out first. Parents are collected before
// children and lower canvases before higher ones; reversing that puts the topmost object first.
std::vector<UIHit> UISystem::HitTestLaidOut(Vec2 screen) const {
    std::vector<UIHit> drawOrder;
    for (auto* c : SortedCanvases()) CollectHits(&c->gameObject(), screen, drawOrder);
    std::reverse(drawOrder.begin(), drawOrder.end());
    return drawOrder;
}

// Climbs from the object hit, so a press on a picture inside a button reaches the button. A widget
// that is not interactable is still returned, and so blocks the press instead of passing it to one
// further up.
Selectable* UISystem::SelectableFor(GameObject* o) const {
    for (GameObject* g = o; g; g = g->parent())
        for (auto& c : g->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

bool UISystem::PointerOverUI(int finger) const {
    // The answer dates from the finger's last Began; moving or lifting the finger does not change
    // it.
    auto it = overUI_.find(finger);
    return it != overUI_.end() && it->second;
}

void UISystem::ProcessInput() {
    bool laidOut = false;
    // One layout serves all touches of the frame, and frames with only moves or cancels go
    // without.
    for (const Touch& t : engine_.input.touches())
        if (!laidOut && (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended)) {
            Layout();
            laidOut = true;
        }
    for (const Touch& t : engine_.input.touches()) {
        if (t.phase == TouchPhase::Began) {
            auto hits = HitTestLaidOut(t.position);
            overUI_[t.fingerId] = !hits.empty();
            Selectable* s = hits.empty() ? nullptr : SelectableFor(hits.front().object);
            if (s && s->interactable) {
                s->pressed = true;
                pressed_[t.fingerId] = s;
                // Dragging at once makes a slider jump to the point pressed.
                s->Drag(t.position);
            }
        } else if (t.phase == TouchPhase::Moved) {
            auto it = pressed_.find(t.fingerId);
            if (it != pressed_.end()) it->second->Drag(t.position);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it = pressed_.find(t.fingerId);
            if (it != pressed_.end()) {
                Selectable* s = it->second;
                // The entry goes before Click runs, so nothing the listeners do can affect the
                // iterator or find the finger still holding the widget.
                pressed_.erase(it);
                s->pressed = false;
                auto hits = HitTestLaidOut(t.position);
                // Sliding off before release gives up the click, and a cancelled touch never
                // clicks. interactable is checked again because it may have changed while held.
                if (t.phase == TouchPhase::Ended && !hits.empty() && SelectableFor(hits.front().object) == s &&
                    s->interactable)
                    s->Click();
            }
        }
    }
}

// The path may start with the canvas's name or be relative to the canvas. Canvases are tried in
// drawing order and the first match wins; those switched off are not searched.
GameObject* UISystem::FindUI(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (auto* c : SortedCanvases()) {
        GameObject& root = c->gameObject();
        if (root.name == first) {
            if (slash == std::string::npos) return &root;
            if (auto* f = root.Find(path.substr(slash + 1))) return f;
        }
        if (auto* f = root.Find(path)) return f;
    }
    return nullptr;
}

std::string UISystem::Press(const std::string& path) {
    GameObject* o = FindUI(path);
    if (!o) return "no UI object at " + path;
    if (!o->activeInHierarchy()) return path + " is not shown";
    Selectable* s = nullptr;
    // Looks only at the object itself, not its parents, and does no hit test, so a widget covered
    // by another can still be pressed.
    for (auto& c : o->components())
        if (auto* sel = dynamic_cast<Selectable*>(c.get())) s = sel;
    if (!s) return path + " is not a button";
    if (!s->interactable) return path + " is not interactable";
    s->Click();
    return {};
}

}  // namespace nebula
