// Reading the "ui" entries of the prefab files: one widget and its children.

#include "scenedata/DataReader.h"
#include "scenedata/GameData.h"
#include "scenedata/WidgetData.h"

namespace nebula {
namespace {

// ReadWidget turns one "ui" entry into a WidgetDef, calling itself for each child, so a whole tree
// comes back by value. An entry is either a group, which has only children and a repeat, or a
// widget with optional parts. Most parts have a small reader that sets a marker such as hasRect or
// hasImage, and ReadWidget uses these markers to refuse parts that cannot go together. Repeats are
// recorded and not expanded here.
constexpr int kMaxRepeat = 1000;

// "#rrggbb", "#rrggbbaa", or [r, g, b] / [r, g, b, a] from 0 to 1 for a tint no byte value gives.
Color WidgetColour(const DataReader& r) {
    if (!r.IsArray()) return r.Colour();
    auto c = r.Items(3, 4, "red, green, blue and an optional alpha, each from 0 to 1");
    // Alpha is 1 unless a fourth number is given, so [1, 0.5, 0] is opaque.
    Color out{c[0].NumberIn(0, 1), c[1].NumberIn(0, 1), c[2].NumberIn(0, 1), 1};
    if (c.size() == 4) out.a = c[3].NumberIn(0, 1);
    return out;
}

void ReadRect(const DataReader& r, WidgetDef& w) {
    w.hasRect = true;
    if (r.IsText()) {
        if (r.Text() != "stretch") r.Fail("must be \"stretch\" or an object of anchor, pivot, pos and size");
        w.stretch = true;
        // A stretched rect ends here, leaving anchor, pivot, pos and size at the defaults of
        // WidgetDef.
        return;
    }
    r.Keys({"anchor", "pivot", "pos", "size"});
    if (r.Has("anchor")) w.anchor = r["anchor"].Vector2();
    if (r.Has("pivot")) w.pivot = r["pivot"].Vector2();
    if (r.Has("pos")) w.pos = r["pos"].Vector2();
    if (r.Has("size")) {
        w.size = r["size"].Vector2();
        // Zero is allowed in either direction.
        if (w.size.x < 0 || w.size.y < 0) r["size"].Fail("must have no negative extent");
    }
}

void ReadImage(const DataReader& r, WidgetDef& w) {
    r.Keys({"sprite", "color", "raycast", "preserveAspect"});
    w.hasImage = true;
    if (r.Has("sprite")) w.sprite = r["sprite"].AnyText();
    if (r.Has("color")) w.imageColor = WidgetColour(r["color"]);
    if (r.Has("raycast")) w.raycast = r["raycast"].Flag();
    if (r.Has("preserveAspect")) w.preserveAspect = r["preserveAspect"].Flag();
}

// Only "text" is required; the other keys keep the defaults of WidgetDef when left out.
void ReadText(const DataReader& r, WidgetDef& w) {
    r.Keys({"text", "size", "font", "align", "color"});
    w.hasText = true;
    w.text = r["text"].AnyText();
    if (r.Has("size")) w.fontSize = r["size"].Int(1, 400);
    if (r.Has("font")) w.font = r["font"].Int(0, 2);
    if (r.Has("align")) {
        const std::string a = r["align"].AnyText();
        if (a == "left") w.hAlign = 0;
        else if (a == "centre") w.hAlign = 1;
        else if (a == "right") w.hAlign = 2;
        else r["align"].Fail("must be \"left\", \"centre\" or \"right\"");
    }
    if (r.Has("color")) w.textColor = WidgetColour(r["color"]);
}

void ReadCollider(const DataReader& r, WidgetDef& w) {
    r.Keys({"circle", "box"});
    // Equal answers mean that both shapes or neither were given. Past this line exactly one is
    // present, so the else branch below can read "box" without testing for it.
    if (r.Has("circle") == r.Has("box")) r.Fail("must give either \"circle\" (a radius) or \"box\" (a size)");
    if (r.Has("circle")) {
        w.collider = WidgetDef::Collider::Circle;
        w.radius = r["circle"].NumberAbove(0);
    } else {
        w.collider = WidgetDef::Collider::Box;
        w.box = r["box"].Vector2();
        if (w.box.x <= 0 || w.box.y <= 0) r["box"].Fail("must have both extents > 0");
    }
}

// Axis, start and length are required. ReadWidget calls this only after ReadRepeat, which has by
// then refused a spread that has nothing to repeat.
void ReadSpread(const DataReader& r, WidgetDef& w) {
    r.Keys({"axis", "start", "length", "gap", "reverse"});
    w.spread = true;
    const std::string axis = r["axis"].AnyText();
    if (axis != "x" && axis != "y") r["axis"].Fail("must be \"x\" or \"y\"");
    w.axis = axis == "x" ? 0 : 1;
    w.start = r["start"].Number();
    w.length = r["length"].NumberAbove(0);
    w.gap = r.Has("gap") ? r["gap"].NumberAtLeast(0) : 0;
    if (r.Has("reverse")) w.reverse = r["reverse"].Flag();
}

// The repeat of a widget or a group; `r` is the entry that holds "repeat", "names" and "step".
void ReadRepeat(const DataReader& r, WidgetDef& w) {
    if (r.Has("repeat") && r.Has("names")) r.Fail("give either \"repeat\" or \"names\", not both");
    if (r.Has("repeat")) {
        const DataReader n = r["repeat"];
        // Text names a count instead of giving one. Only the name is stored and count keeps its
        // default, so countName has to be looked at first.
        if (n.IsText()) w.countName = n.Text();
        else w.count = n.Int(1, kMaxRepeat);
    } else if (r.Has("names")) {
        for (auto& n : r["names"].Items(1, kMaxRepeat)) w.names.push_back(n.Text());
        // The count follows the list, three names giving 3, so code that reads count need not tell
        // the two forms apart.
        w.count = static_cast<int>(w.names.size());
    } else {
        // Without a repeat these keys would have no effect, so they are refused instead of being
        // ignored. For a group, Keys has already ruled out "spread".
        for (const char* k : {"step", "spread"})
            if (r.Has(k)) r[k].Fail("needs a \"repeat\" or \"names\" to repeat by");
        return;
    }
    if (r.Has("step")) w.step = r["step"].Vector2();
}

}  // namespace

// The checks on combinations come after the parts they compare have been read, so the order of
// keys in the file does not matter. Keep that order when adding a part.
WidgetDef ReadWidget(const DataReader& r) {
    WidgetDef w;
    // File and path are stored with the definition so that it can still be traced to its entry
    // once the reader is gone.
    w.where = r.file() + ": " + r.path();
    if (r.Has("group")) {
        r.Keys({"group", "repeat", "names", "step"});
        // "names" is let through Keys above so that this more specific message is the one
        // reported.
        if (r.Has("names")) r["names"].Fail("a group has no object to name; name its widgets");
        w.group = true;
        ReadRepeat(r, w);
        // Children may be groups themselves, since they go through the same function.
        for (auto& c : r["group"].Items(1)) w.children.push_back(ReadWidget(c));
        return w;
    }
    r.Keys({"name", "ref", "tag", "canvas", "rect", "image", "text", "button", "slider", "collider", "active",
            "repeat", "names", "step", "spread", "children"});
    w.name = r["name"].Text();
    if (r.Has("ref")) w.ref = r["ref"].Text();
    if (r.Has("tag")) w.tag = r["tag"].Text();
    if (r.Has("canvas")) w.canvas = r["canvas"].Int(0, 1000);
    if (r.Has("rect")) ReadRect(r["rect"], w);
    if (r.Has("image")) ReadImage(r["image"], w);
    if (r.Has("text")) ReadText(r["text"], w);
    if (w.hasImage && w.hasText) r.Fail("a widget shows an image or a text, not both");
    // A canvas number that was read is 0 or more, so canvas >= 0 means the key was given; this
    // relies on the default being negative.
    if ((w.hasImage || w.hasText || w.canvas >= 0) && !w.hasRect) r.Fail("needs a \"rect\" to show anything");
    if (r.Has("button")) w.button = r["button"].Flag();
    if (r.Has("slider")) {
        const DataReader s = r["slider"];
        s.Keys({"interactable", "wholeNumbers"});
        w.hasSlider = true;
        if (s.Has("interactable")) w.sliderInteractable = s["interactable"].Flag();
        if (s.Has("wholeNumbers")) w.wholeNumbers = s["wholeNumbers"].Flag();
    }
    // The test uses the button's value, not its presence, so "button": false beside a slider is
    // accepted.
    if (w.button && w.hasSlider) r.Fail("a widget is a button or a slider, not both");
    if (r.Has("collider")) ReadCollider(r["collider"], w);
    if (r.Has("active")) w.active = r["active"].Flag();
    ReadRepeat(r, w);
    if (r.Has("spread")) {
        ReadSpread(r["spread"], w);
        // The rect must be given and not stretched, because a stretched one has no size of its own
        // read from the file.
        if (!w.hasRect || w.stretch) r["spread"].Fail("needs a \"rect\" with a size to share out");
    }
    // A leaf leaves the key out; an empty list is refused, because at least one child is asked
    // for.
    if (r.Has("children"))
        for (auto& c : r["children"].Items(1)) w.children.push_back(ReadWidget(c));
    return w;
}

}  // namespace nebula
