// Random ranges, script values and reflection paths.
#include <gtest/gtest.h>

#include <set>

#include "core/Engine.h"
#include "core/Random.h"
#include "core/Reflect.h"
#include "core/Singleton.h"

namespace nebula {
namespace {

// Exercises random ranges, the text form and comparison of script values, and access to members by
// path. Slot, Shop and Orbit are small reflected types for the path tests: Shop is reached through
// its registered Inst, Orbit through whichever component is live. Each reflection test builds its
// own Engine and puts the component on an object before using a path, since a path needs a live
// instance to end at.
TEST(Random, IntRangeExcludesMaxAndFloatRangeIncludesBoth) {
    Random r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // The possible values are 3, 4, 5 and 6; with 2000 draws, missing one of them is out of the
    // question in practice.
    EXPECT_EQ(seen.size(), 4u);
    // An empty range gives back its lower bound instead of failing.
    EXPECT_EQ(r.Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // Equal seeds must give equal sequences, which lets a run be repeated.
    Random a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, PerlinNoiseStaysInUnitRange) {
    // Fractional steps put the samples at varied places inside the noise cells, on both sides of
    // zero. Gradient noise has one fixed value at whole coordinates, so a step of 1 would test
    // next to nothing.
    for (float x = -5; x < 5; x += 0.37f)
        for (float y = -5; y < 5; y += 0.41f) {
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
        }
}

TEST(Values, PrintInTheDriversForm) {
    // Floats print in the short form and not with the digits of the nearest binary value, such as
    // 0.100000001.
    EXPECT_EQ(Value::Float(0.1f).ToString(), "0.1");
    EXPECT_EQ(Value::Float(700).ToString(), "700");
    // A million is written out in full, while the small value after it takes an exponent of two
    // digits.
    EXPECT_EQ(Value::Float(1e6f).ToString(), "1000000");
    EXPECT_EQ(Value::Float(-0.0001f).ToString(), "-1e-04");
    EXPECT_EQ(Value::Double(1.0 / 3).ToString(), "0.3333333333333333");
    EXPECT_EQ(Value::Bool(true).ToString(), "true");
    // Without the C++ escapes, the text a"b is printed inside quotes with a backslash before its
    // inner quote.
    EXPECT_EQ(Value::Text("a\"b").ToString(), "\"a\\\"b\"");
    EXPECT_EQ(Value::List({Value::Int(1), Value::Int(2)}).ToString(), "[1, 2]");
    EXPECT_EQ(Value::OfColor({1, 0.42f, 0.42f, 1}).ToString(), "(1, 0.42, 0.42, 1)");
    EXPECT_EQ(Value::OfSpan(TimeSpan::Seconds(10800)).ToString(), "10800");
    EXPECT_EQ(Value::Parse("2026-01-02 03:04:05").kind, Value::Kind::Date);
    // Commas inside quotes or parentheses do not split the list, so it has three entries, not six.
    EXPECT_EQ(Value::Parse("[1, \"a, b\", (1, 2, 3)]").list.size(), 3u);
    EXPECT_EQ(Compare(Value::Float(2.5f), Value::Parse("2.5")), 0);
    // The tolerance takes a difference of 0.00001 at 100 but not one of 0.5, and works across
    // Double and Int.
    EXPECT_TRUE(ApproxEqual(Value::Double(100.00001), Value::Int(100)));
    EXPECT_FALSE(ApproxEqual(Value::Double(100.5), Value::Int(100)));
}

struct Slot {
    int level = 0;
    std::vector<float> prices{1.5f, 2.5f};
    // Slot is no Component; having a Reflect of its own is what lets a path go on from an element
    // of slots to its members.
    void Reflect(Reflector& r) {
        r.Field("level", level);
        r.Field("prices", prices);
    }
};

class Shop final : public Singleton<Shop> {
    NEBULA_COMPONENT(Shop)
public:
    float gold = 10;
    std::vector<Slot> slots{Slot{}, Slot{}};
    GameObject* panel = nullptr;
    std::map<int, std::deque<GameObject*>> queues;
    int Add(int a, int b) { return a + b; }
    void Reflect(Reflector& r) override {
        r.Field("gold", gold);
        r.Field("queues", queues);
        r.Field("slots", slots);
        r.Field("panel", panel);
        r.Method("Add", [this](int a, int b) { return Add(a, b); });
    }
};
NEBULA_REGISTER_INSTANCE(Shop, Inst)

TEST(Reflection, PathsReadWriteAndCallByName) {
    Engine e;
    // The object is active, so adding the component binds Inst at once and the next line can use
    // it without a frame.
    e.CreateObject("shop")->AddComponent<Shop>();
    Shop::Inst->panel = e.CreateObject("Panel");
    EXPECT_EQ(ReadPath("Shop.gold").ToString(), "10");
    WritePath("Shop.slots[1].level", Value::Int(3));
    EXPECT_EQ(Shop::Inst->slots[1].level, 3);
    // Length and Count both give the number of elements.
    EXPECT_EQ(ReadPath("Shop.slots.Length").i, 2);
    EXPECT_EQ(ReadPath("Shop.slots[0].prices.Count").i, 2);
    EXPECT_EQ(ReadPath("Shop.slots[0].prices").ToString(), "[1.5, 2.5]");
    EXPECT_EQ(ReadPath("Shop.panel.active").b, true);
    WritePath("Shop.panel.active", Value::Bool(false));
    EXPECT_FALSE(Shop::Inst->panel->activeSelf());
    EXPECT_EQ(CallPath("Shop.Add", {Value::Int(2), Value::Int(3)}).i, 5);
    // The key is negative to show that brackets on a map hold a key and not a position. The map
    // itself reads as the list of its keys.
    Shop::Inst->queues[-4] = {Shop::Inst->panel, Shop::Inst->panel};
    EXPECT_EQ(ReadPath("Shop.queues").ToString(), "[-4]");
    EXPECT_EQ(ReadPath("Shop.queues[-4].Count").i, 2);
    EXPECT_EQ(ReadPath("Shop.queues[-4][1].name").s, "Panel");
    // Reading a missing key throws; it does not add an empty entry as the map's own operator[]
    // would.
    EXPECT_THROW(ReadPath("Shop.queues[7]"), ReflectError);
}

TEST(Reflection, ErrorsNameTheUnknownPart) {
    Engine e;
    e.CreateObject("shop")->AddComponent<Shop>();
    // Turns the thrown error into text to search. The fallback "no error" contains none of the
    // parts looked for below, so a path that fails to throw also fails its check.
    auto message = [](auto f) {
        try {
            f();
        } catch (const ReflectError& err) {
            return std::string(err.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message([] { ReadPath("Nope.gold"); }).find("unknown class 'Nope'"), std::string::npos);
    EXPECT_NE(message([] { ReadPath("Shop.slots[0].cost"); }).find("unknown member 'cost' of Shop.slots[0]"),
              std::string::npos);
    EXPECT_NE(message([] { ReadPath("Shop.slots[9]"); }).find("out of range"), std::string::npos);
    // This test leaves panel at its null default, so there is no object to ask for active.
    EXPECT_NE(message([] { ReadPath("Shop.panel.active"); }).find("null"), std::string::npos);
    EXPECT_NE(message([] { CallPath("Shop.Add", {Value::Int(1)}); }).find("takes 2 argument"), std::string::npos);
    // The component is still alive here, but a registered class is looked up through Inst alone,
    // so clearing the pointer is enough to lose it.
    Shop::Inst = nullptr;
    EXPECT_NE(message([] { ReadPath("Shop.gold"); }).find("no live instance"), std::string::npos);
}

// A class with no static instance, reached through its live component.
class Orbit final : public Component {
    NEBULA_COMPONENT(Orbit)
public:
    int seeds = 0;
    void Reflect(Reflector& r) override {
        r.Field("seeds", seeds);
        r.Method("Plant", [this](int n) { seeds += n; });
    }
};

std::string ErrorOf(const std::string& path) {
    try {
        ReadPath(path);
    } catch (const ReflectError& err) {
        return err.what();
    }
    return "no error";
}

TEST(Reflection, AClassWithoutInstIsReachedThroughItsOneLiveComponent) {
    Engine e;
    // With no Orbit made yet even the class name is unknown, unlike Shop, whose registration keeps
    // the name known when Inst is null.
    EXPECT_NE(ErrorOf("Orbit.seeds").find("unknown class 'Orbit'"), std::string::npos);

    GameObject* first = e.CreateObject("first");
    first->AddComponent<Orbit>()->seeds = 3;
    first->SetActive(false);  // a switched-off object still reads
    EXPECT_EQ(ReadPath("Orbit.seeds").i, 3);
    CallPath("Orbit.Plant", {Value::Int(2)});
    // 3 seeds and 2 planted make 5, written back times ten as 50.
    WritePath("Orbit.seeds", Value::Int(ReadPath("Orbit.seeds").i * 10));
    EXPECT_EQ(first->GetComponent<Orbit>()->seeds, 50);

    // Of two, the only one switched on is meant; with both on the path is ambiguous.
    e.CreateObject("second")->AddComponent<Orbit>()->seeds = 7;
    // The switched-off first still holds 50, so reading 7 proves the active one was chosen.
    EXPECT_EQ(ReadPath("Orbit.seeds").i, 7);
    first->SetActive(true);
    const std::string two = ErrorOf("Orbit.seeds");
    EXPECT_NE(two.find("2 live Orbit components"), std::string::npos) << two;
    EXPECT_NE(two.find("needs exactly one"), std::string::npos) << two;

    // One destroyed during the frame no longer counts.
    e.Destroy(first);
    // No step has run since Destroy, so the mark alone takes first out of the count and second is
    // unambiguous again.
    EXPECT_EQ(ReadPath("Orbit.seeds").i, 7);
}

}  // namespace
}  // namespace nebula
