// UI prefabs: a prefab file's "ui" entry describes a widget tree that a scene builds in the data's
// order, repeated by the counts the scene gives, and wires by ref. A malformed entry names the file,
// the place in it and the rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/UI.h"
#include "scenedata/GameData.h"
#include "scenedata/Widgets.h"
#include "tests/game/data_copy.h"

namespace nebula {
namespace {

// GoogleTest makes a new fixture object for each TEST_F, so a prefab file written by one test
// belongs to that test's own copy of the data.
class WidgetPrefabs : public ::testing::Test, protected testing_support::DataCopy {
protected:
    // Makes the text the "ui" entry of a prefab named x. It is joined in as it stands, so it must
    // be one complete JSON value; the three closing braces match the three opened before it.
    void WriteUi(const std::string& ui) const { Write("prefabs_zz.json", R"({"prefabs": {"x": {"ui": )" + ui + "}}}"); }
};

// One tree that uses the different ways to repeat: a count named by the scene ("filas"), a plain
// number, a group repeated as a unit, a list of names, and a spread that shares out a length. {i}
// stands for the repeat's index from 0, in names as well as in texts and sprites. Both copies of
// "Icono" carry the same name, so the test reaches them by ref.
constexpr const char* kPanel = R"({"name": "Panel", "canvas": 5, "rect": {}, "children": [
  {"name": "Fila{i}", "ref": "fila", "repeat": "filas", "step": [0, -50],
   "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [10, -20], "size": [200, 40]},
   "image": {"sprite": "panel", "color": [0.1, 0.2, 0.3, 0.5], "raycast": false}, "children": [
   {"name": "Texto", "ref": "texto", "rect": "stretch", "text": {"text": "fila {i}", "size": 30, "align": "left", "color": "#ff0000"}}
  ]},
  {"repeat": 2, "step": [100, 0], "group": [
   {"name": "Icono", "ref": "icono", "rect": {"pos": [-50, 0]}, "image": {"sprite": "icon:{i}", "preserveAspect": true}},
   {"name": "Boton{i}", "ref": "boton", "rect": {"pos": [-20, 0]}, "button": true}
  ]},
  {"name": "Barra", "rect": {"size": [100, 10]}, "slider": {"interactable": false, "wholeNumbers": true}, "active": false, "children": [
   {"name": "Celda{i}", "ref": "celda", "repeat": 4, "spread": {"axis": "x", "start": 10, "length": 80, "gap": 2, "reverse": true},
    "rect": {"anchor": [0, 0.5], "size": [0, 6]}}
  ]},
  {"names": ["Ir", "Volver"], "name": "Cortina", "ref": "cortina", "tag": "Cortina", "rect": "stretch",
   "collider": {"circle": 12}},
  {"name": "Suelo", "rect": {"size": [50, 5]}, "collider": {"box": [50, 5]}}
]})";

// Loads kPanel, builds it with three rows, then checks the result in turn: order of children,
// order of the hooks, creation order, and the values that repeat, step and spread work out.
TEST_F(WidgetPrefabs, AWidgetTreeIsBuiltInTheDataOrderAndWiredByRef) {
    WriteUi(kPanel);
    const auto d = LoadGameData(dir().string());
    ASSERT_TRUE(d->prefabs.at("x").widget);
    EXPECT_TRUE(d->prefabs.at("x").parts.empty());
    Engine e;
    RegisterPrefabs(e, *d);
    ASSERT_NE(e.FindPrefab("x"), nullptr);  // made by name as it is, like any other prefab of the data

    std::vector<std::string> steps;
    // The wiring carries data both ways: counts and hooks go into the build, and the objects made
    // under each ref are read back from it with All, in the order they were made.
    WidgetWiring w;
    w.counts = {{"filas", 3}};
    // The two hooks fall on either side of a widget's children: "made" runs when the row exists
    // but is still empty, "done" once its text has been added. The child counts written into steps
    // are what prove this.
    w.made["fila"] = [&steps](GameObject& o) { steps.push_back("made " + o.name + " with " + std::to_string(o.children().size()) + " children"); };
    w.done["fila"] = [&steps](GameObject& o) { steps.push_back("done " + o.name + " with " + std::to_string(o.children().size()) + " children"); };
    GameObject* panel = BuildWidgets(e, RequireWidget(*d, "x"), nullptr, w);

    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder, 5);
    // The group is repeated whole, giving Icono, Boton0, Icono, Boton1 and not both icons first.
    // The entry with a list of names yields Ir and Volver; its own name, Cortina, appears on no
    // object.
    std::vector<std::string> names;
    for (GameObject* c : panel->children()) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Fila0", "Fila1", "Fila2", "Icono", "Boton0", "Icono", "Boton1", "Barra",
                                               "Ir", "Volver", "Suelo"}));
    EXPECT_EQ(steps, (std::vector<std::string>{"made Fila0 with 0 children", "done Fila0 with 1 children",
                                               "made Fila1 with 0 children", "done Fila1 with 1 children",
                                               "made Fila2 with 0 children", "done Fila2 with 1 children"}));
    // Ids follow creation: every row comes before its text, and the rows' texts before the icons.
    EXPECT_LT(w.All("fila")[2]->InstanceId(), w.All("texto")[2]->InstanceId());
    // The last row's text is older than the first icon, so a repeated widget is finished with its
    // children before the next entry of the data begins.
    EXPECT_LT(w.All("texto")[2]->InstanceId(), w.All("icono")[0]->InstanceId());

    auto* rt = w.All("fila")[2]->GetComponent<RectTransform>();
    // The step is added once per index to the row's own position: for row 2, y is -20 + 2 * -50 =
    // -120, and x stays 10.
    EXPECT_EQ(rt->anchoredPosition, (Vec2{10, -120}));
    EXPECT_EQ(rt->anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(rt->pivot, (Vec2{0, 1}));
    auto* img = w.All("fila")[1]->GetComponent<Image>();
    EXPECT_EQ(img->sprite, "panel");
    // A colour given as an array takes its alpha from the fourth number; the text's "#ff0000"
    // below gives none and comes out opaque.
    EXPECT_EQ(img->color, (Color{0.1f, 0.2f, 0.3f, 0.5f}));
    EXPECT_FALSE(img->raycastTarget);
    auto* t = w.All("texto")[1]->GetComponent<Text>();
    EXPECT_EQ(t->text, "fila 1");
    EXPECT_EQ(t->fontSize, 30);
    // 0 is the value that "left" turns into.
    EXPECT_EQ(t->hAlign, 0);
    EXPECT_EQ(t->color, (Color{1, 0, 0, 1}));
    // The short form "stretch" has to reach the parent's far corner, so its upper anchor is (1,
    // 1).
    EXPECT_EQ(w.All("texto")[1]->GetComponent<RectTransform>()->anchorMax, (Vec2{1, 1}));

    EXPECT_EQ(w.All("icono")[1]->GetComponent<Image>()->sprite, "icon:1");
    // A group's step moves its members together, each from its own position: at index 1 the icon
    // goes from -50 to 50 and the button from -20 to 80.
    EXPECT_EQ(w.All("icono")[1]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{50, 0}));
    EXPECT_EQ(w.All("boton")[1]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{80, 0}));
    EXPECT_NE(w.All("boton")[0]->GetComponent<Button>(), nullptr);

    // Found by name although the data makes it inactive, so a scene can still wire a widget that
    // starts hidden.
    GameObject* barra = panel->Find("Barra");
    EXPECT_FALSE(barra->activeSelf());
    EXPECT_FALSE(barra->GetComponent<Slider>()->interactable);
    EXPECT_TRUE(barra->GetComponent<Slider>()->wholeNumbers);
    // Four cells share 80 from 10, the first at the far end, each giving 2 to its neighbours.
    const auto celdas = w.All("celda");
    ASSERT_EQ(celdas.size(), 4u);
    // Each cell's slot is 80 / 4 = 20 wide. Reversed, cell 0 takes the last slot, from 70 to 90,
    // and stands at its centre, 80; cell 3 takes the first, from 10 to 30, centre 20. The gap
    // comes off the width, 20 - 2 = 18, while the height of 6 is the one in the rect.
    EXPECT_EQ(celdas[0]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{80, 0}));
    EXPECT_EQ(celdas[3]->GetComponent<RectTransform>()->anchoredPosition, (Vec2{20, 0}));
    EXPECT_EQ(celdas[0]->GetComponent<RectTransform>()->sizeDelta, (Vec2{18, 6}));

    // Index 1 is Volver: the tag and the collider go to the later copies too, not just to the
    // first.
    EXPECT_EQ(w.All("cortina")[1]->tag, "Cortina");
    EXPECT_EQ(w.All("cortina")[1]->GetComponent<CircleCollider2D>()->radius, 12);
    EXPECT_EQ(panel->Find("Suelo")->GetComponent<BoxCollider2D>()->size, (Vec2{50, 5}));
}

// Pairs a small faulty "ui" entry with the start of the error it must give. The path in the error
// leads to the offending key, or to the widget itself when the fault lies in a combination of
// keys, such as an image together with a text.
TEST_F(WidgetPrefabs, AMalformedEntryNamesItsPlaceAndRule) {
    struct Case {
        std::string ui;
        std::string error;
    };
    // Shared start of the expected errors: the file, then the path to the prefab that WriteUi
    // writes.
    const std::string at = "prefabs_zz.json: /prefabs/x";
    // The path goes as deep as the fault: in the colour [1, 2, 0] the 2 is out of range, so the
    // error ends in /color/1. "stretch" is a valid rect, but it has no size of its own for a
    // spread to divide, so that case fails at the spread.
    const Case cases[] = {
        {R"({"name": "A", "colour": "#ffffff"})", at + "/ui/colour: unknown key (known keys: name, ref, tag,"},
        {R"({"rect": {}})", at + "/ui/name: is required but missing"},
        {R"({"name": "A", "rect": "fill"})", at + "/ui/rect: must be \"stretch\" or an object of anchor, pivot, pos and size"},
        {R"({"name": "A", "rect": {"size": [-1, 4]}})", at + "/ui/rect/size: must have no negative extent"},
        {R"({"name": "A", "image": {}})", at + "/ui: needs a \"rect\" to show anything"},
        {R"({"name": "A", "rect": {}, "image": {}, "text": {"text": "a"}})", at + "/ui: a widget shows an image or a text, not both"},
        {R"({"name": "A", "rect": {}, "image": {"color": [1, 2, 0]}})", at + "/ui/image/color/1: must be a number from 0 to 1"},
        {R"({"name": "A", "rect": {}, "image": {"color": "red"}})", at + "/ui/image/color: must be a colour \"#rrggbb\" or \"#rrggbbaa\""},
        {R"({"name": "A", "rect": {}, "text": {"size": 20}})", at + "/ui/text/text: is required but missing"},
        {R"({"name": "A", "rect": {}, "text": {"text": "", "align": "middle"}})",
         at + "/ui/text/align: must be \"left\", \"centre\" or \"right\""},
        {R"({"name": "A", "button": true, "slider": {}})", at + "/ui: a widget is a button or a slider, not both"},
        {R"({"name": "A", "collider": {"circle": 3, "box": [1, 1]}})",
         at + "/ui/collider: must give either \"circle\" (a radius) or \"box\" (a size)"},
        {R"({"name": "A", "collider": {"circle": 0}})", at + "/ui/collider/circle: must be a number > 0"},
        {R"({"name": "A", "repeat": 2})", at + "/ui: a prefab's root is one widget, made once: repeat its children instead"},
        {R"({"name": "A", "children": [{"name": "B", "step": [1, 0]}]})",
         at + "/ui/children/0/step: needs a \"repeat\" or \"names\" to repeat by"},
        {R"({"name": "A", "children": [{"name": "B", "repeat": 0}]})",
         at + "/ui/children/0/repeat: must be a whole number from 1 to 1000"},
        {R"({"name": "A", "children": [{"name": "B", "repeat": 2, "names": ["C", "D"]}]})",
         at + "/ui/children/0: give either \"repeat\" or \"names\", not both"},
        {R"({"name": "A", "children": [{"name": "B", "repeat": 2, "rect": "stretch", "spread": {"axis": "x", "start": 0, "length": 9}}]})",
         at + "/ui/children/0/spread: needs a \"rect\" with a size to share out"},
        {R"({"name": "A", "children": [{"name": "B", "repeat": 2, "rect": {}, "spread": {"axis": "z", "start": 0, "length": 9}}]})",
         at + "/ui/children/0/spread/axis: must be \"x\" or \"y\""},
        {R"({"name": "A", "children": [{"group": [{"name": "B"}], "names": ["C"]}]})",
         at + "/ui/children/0/names: a group has no object to name; name its widgets"},
        {R"({"name": "A", "children": []})", at + "/ui/children: must be an array of at least 1 entries, not 0"},
    };
    // WriteUi uses the same file name each time, so a case replaces the entry before it.
    for (const Case& c : cases) {
        WriteUi(c.ui);
        const std::string e = LoadError();
        // rfind from position 0 is a test for a prefix. It lets the first case stop partway
        // through the list of known keys, so that keys listed after "tag" can change without
        // breaking it.
        EXPECT_EQ(e.rfind(c.error, 0), 0u) << c.ui << "\n  gives: " << e;
    }
    // Written out in full because WriteUi can only give the prefab a "ui" key, and this rule needs
    // "parts" beside it.
    Write("prefabs_zz.json", R"({"prefabs": {"x": {"parts": [{"shape": "box"}], "ui": {"name": "A"}}}})");
    EXPECT_EQ(LoadError(), at + ": a prefab has \"parts\" (a model) or \"ui\" (widgets), not both");
}

// A count's name cannot be checked when the file is read, since only the scene supplies the
// counts. Loading therefore succeeds here, and the error comes from BuildWidgets, still with the
// file and the place in it.
TEST_F(WidgetPrefabs, ACountOrRefTheSceneLacksIsADataErrorThatNamesTheWidget) {
    WriteUi(R"({"name": "A", "rect": {}, "children": [{"name": "B{i}", "ref": "b", "repeat": "filas"}]})");
    const auto d = LoadGameData(dir().string());
    Engine e;
    WidgetWiring none;
    // Caught by hand because the message is checked as well as the type; FAIL ends the test if the
    // build goes through.
    try {
        BuildWidgets(e, RequireWidget(*d, "x"), nullptr, none);
        FAIL() << "built without the count";
    } catch (const DataError& err) {
        EXPECT_STREQ(err.what(), "prefabs_zz.json: /prefabs/x/ui/children/0/repeat: names no count this scene has (\"filas\")");
    }
    // A new wiring for the second build, so the refs counted below come from this build alone:
    // "filas" is 2, which makes "b" twice, and One accepts a single object only.
    WidgetWiring w;
    w.counts = {{"filas", 2}};
    BuildWidgets(e, RequireWidget(*d, "x"), nullptr, w);
    EXPECT_THROW(w.One("b"), DataError);  // made twice
    EXPECT_THROW(w.All("c"), DataError);  // never made
    EXPECT_THROW(RequireWidget(*d, "exclamacion"), DataError);  // a model, not widgets
}

}  // namespace
}  // namespace nebula
