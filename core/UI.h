#pragma once
// User-interface widgets as components, laid out on screen-space canvases. Canvas space is
// screen pixels with the origin at the bottom-left; a canvas scales its content by its scale
// factor, which follows the screen size.
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_set>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Math.h"

namespace nebula {

class Engine;

class RectTransform final : public Component {
    NEBULA_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Results of the last layout pass, in the object's own units.
    Vec2 rectSize;
    // The rectangle on screen (pixels): min corner and size.
    Vec2 ScreenMin() const;
    Vec2 ScreenSize() const;
    bool ContainsScreenPoint(Vec2 p) const;
    void Stretch();  // fill the parent

    void Reflect(Reflector& r) override;
};

class Canvas final : public Component {
    NEBULA_COMPONENT(Canvas)
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 follows the width, 1 the height
    float scaleFactor = 1;            // computed from the screen size at each layout
    void Reflect(Reflector& r) override;
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    void Reflect(Reflector& r) override;
};

class Image final : public Graphic {
    NEBULA_COMPONENT(Image)
public:
    std::string sprite;  // name of a vector drawing: "" is a plain rectangle
    float fillAmount = 1;
    bool preserveAspect = false;
    void Reflect(Reflector& r) override;
};

class Text final : public Graphic {
    NEBULA_COMPONENT(Text)
public:
    Text() { raycastTarget = false; }
    std::string text;
    int font = 0;       // font set: 0 Latin/Cyrillic, 1 Japanese, 2 Korean
    int material = -1;  // outline material (font set of the outline), -1 none
    int fontSize = 24;
    int hAlign = 1;     // 0 left, 1 centre, 2 right
    int vAlign = 1;     // 0 top, 1 middle, 2 bottom
    bool wrap = true;
    Color outlineColor{0.35f, 0.1f, 0.5f, 1};
    void Reflect(Reflector& r) override;
};

// Widgets that take presses.
class Selectable : public Component {
public:
    bool interactable = true;
    bool pressed = false;  // held down now (for the pressed look)
    virtual void Click() {}
    virtual void Drag(Vec2) {}
};

class Button final : public Selectable {
    NEBULA_COMPONENT(Button)
public:
    std::vector<std::function<void()>> onClick;
    void AddListener(std::function<void()> f) { onClick.push_back(std::move(f)); }
    void Click() override;
    void Reflect(Reflector& r) override;
};

class Slider final : public Selectable {
    NEBULA_COMPONENT(Slider)
public:
    float minValue = 0, maxValue = 1, value = 0;
    bool wholeNumbers = false;
    std::vector<std::function<void(float)>> onValueChanged;
    void SetValue(float v);
    void Drag(Vec2 screen) override;
    void Reflect(Reflector& r) override;
};

class Toggle final : public Selectable {
    NEBULA_COMPONENT(Toggle)
public:
    bool isOn = false;
    std::vector<std::function<void(bool)>> onValueChanged;
    void SetIsOn(bool on);
    void Click() override { SetIsOn(!isOn); }
    void Reflect(Reflector& r) override;
};

class InputField final : public Selectable {
    NEBULA_COMPONENT(InputField)
public:
    std::string text;
    bool focused = false;
    std::vector<std::function<void(const std::string&)>> onEndEdit;
    void Click() override { focused = true; }
    void SetText(const std::string& t);  // as typed, then editing ends
    void Reflect(Reflector& r) override;
};

class LayoutGroup final : public Component {
    NEBULA_COMPONENT(LayoutGroup)
public:
    enum class Kind { Horizontal, Vertical, Grid };
    Kind kind = Kind::Horizontal;
    float spacing = 0;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Vec2 cellSize{100, 100};  // grid
    int constraintCount = 0;  // grid columns; 0 = as many as fit
    bool center = false;      // centre the row or column in the parent
    void Reflect(Reflector& r) override;
};

struct UIHit {
    GameObject* object;
    std::string tag;
};

class UISystem final {
public:
    explicit UISystem(Engine& e) : engine_(e) {}
    void Consider(Component* c);
    void Forget(const std::unordered_set<const Component*>& gone);
    // Places every shown rect (hidden objects and switched-off canvases are skipped; a rect
    // keeps its last place while hidden). The engine lays out once a frame, before drawing, and
    // again before hit-testing a press or release, so hits see the rects as they are now.
    void Layout();
    void ProcessInput();
    // UI objects under a screen point that take rays, nearest first (lays the UI out first).
    std::vector<UIHit> HitTest(Vec2 screen);
    bool PointerOverUI(int finger) const;
    // The button (or other widget) at an object path under a canvas, e.g. "Menu/Cerrar".
    GameObject* FindUI(const std::string& path) const;
    // Presses the widget at `path`; returns an error text, empty on success.
    std::string Press(const std::string& path);
    // Canvases sorted by drawing order.
    std::vector<Canvas*> SortedCanvases() const;

private:
    // The shape of the laid-out hierarchy, kept while the canvas epoch stays: for each shown
    // object with a rect, its shown children with rects, parents before children.
    struct Family {
        GameObject* parent;
        RectTransform* parentRect;  // null for a canvas without one: it passes the canvas size
        const LayoutGroup* group;
        uint32_t first, count;  // in children_
    };
    struct Child {
        GameObject* object;
        RectTransform* rect;
    };
    struct Tree {
        Canvas* canvas;
        RectTransform* rect;
        uint32_t first, count;  // in families_
    };
    void Rebuild();
    void AddFamilies(GameObject* parent, RectTransform* parentRect);
    void LayoutFamily(const Family& f, Vec2 parentSize, Vec2 parentPivot);
    void CollectHits(GameObject* o, Vec2 p, std::vector<UIHit>& out) const;
    std::vector<UIHit> HitTestLaidOut(Vec2 screen) const;
    Selectable* SelectableFor(GameObject* o) const;

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    std::map<int, Selectable*> pressed_;
    std::map<int, bool> overUI_;
    std::vector<Tree> trees_;
    std::vector<Family> families_;
    std::vector<Child> children_;
    uint64_t builtFor_ = 0;  // the canvas epoch the trees were built in; 0: not built
};

}  // namespace nebula
