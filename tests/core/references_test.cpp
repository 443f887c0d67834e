// Weak references: a Ref reads as gone once its target is destroyed, however that happens, and
// the reflection path through it reads as nothing instead of reaching freed memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Camera.h"
#include "core/Engine.h"
#include "core/Pool.h"
#include "core/Reflect.h"

namespace nebula {
namespace {

// Checks that a Ref lets go of its target as soon as the target is destroyed or marked to be.
// World makes a kept Holder whose refs point at a child object and at the child's own Holder, then
// puts the kept one in Holder::Inst, where paths starting with Holder look. The tests destroy the
// child in several ways and read the refs both directly and through ReadPath. The last two tests
// do without World and take an object away from a camera rig and from a pool.
class Holder final : public Component {
    NEBULA_COMPONENT(Holder)
public:
    static Holder* Inst;
    Ref<GameObject> target;
    Ref<Holder> peer;
    void Reflect(Reflector& r) override {
        r.Field("target", target);
        r.Field("peer", peer);
    }
};
Holder* Holder::Inst = nullptr;
// World holds two live Holders, so a path needs this pointer to mean the kept one; a class found
// through its live components is ambiguous when two are switched on.
NEBULA_REGISTER_INSTANCE(Holder, Inst)

struct World {
    Engine e;
    GameObject* kept;
    Holder* holder;
    GameObject* parent;
    GameObject* child;
    Holder* childHolder;
    World() {
        e.RegisterScene("next", [](Engine& en) { en.CreateObject("fresh"); });
        e.Build([&] {
            kept = e.CreateObject("kept");
            holder = kept->AddComponent<Holder>();
            parent = e.CreateObject("parent");
            child = e.CreateObject("child", parent);
            childHolder = child->AddComponent<Holder>();
        });
        // The cases that load a scene read the refs afterwards, so their owner has to survive the
        // load that removes the child.
        e.DontDestroyOnLoad(kept);
        holder->target = child;
        holder->peer = childHolder;
        Holder::Inst = holder;
    }
    // The body runs before the member e is destroyed, so Inst is cleared while the holder still
    // exists and does not dangle into the next World.
    ~World() { Holder::Inst = nullptr; }
};

TEST(Ref, ReadsAsGoneHoweverItsTargetIsDestroyed) {
    struct Case {
        const char* how;
        std::function<void(World&)> destroy;
    };
    // Destroy and LoadScene take effect within a frame, so those cases step once; DestroyImmediate
    // and LoadSceneNow are done when they return and need no step.
    const Case cases[] = {
        {"Destroy, then the end of the frame", [](World& w) { w.e.Destroy(w.child); w.e.Step(0.016); }},
        {"Destroy of the parent", [](World& w) { w.e.Destroy(w.parent); w.e.Step(0.016); }},
        {"DestroyImmediate", [](World& w) { w.e.DestroyImmediate(w.child); }},
        {"a scene load that removes it", [](World& w) { w.e.LoadSceneNow("next"); }},
        {"a scene load asked for in a frame", [](World& w) { w.e.LoadScene("next"); w.e.Step(0.016); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        World w;
        // Both are taken before the destruction, to show that separate and converted refs follow
        // the target's fate and not just the field that was first assigned.
        const Ref<GameObject> copy = w.holder->target;
        const Ref<Component> asBase = w.holder->peer;  // a Ref to a derived class, converted
        ASSERT_EQ(w.holder->target.get(), w.child);
        ASSERT_TRUE(asBase);
        c.destroy(w);
        EXPECT_EQ(w.holder->target.get(), nullptr);
        EXPECT_FALSE(copy);
        EXPECT_EQ(w.holder->peer.get(), nullptr);  // a component of a destroyed object
        EXPECT_FALSE(asBase);
        // A gone ref at the end of a path reads as None, but a path that continues through it has
        // no object to look in and throws.
        EXPECT_EQ(ReadPath("Holder.target").kind, Value::Kind::None);
        EXPECT_EQ(ReadPath("Holder.peer").kind, Value::Kind::None);
        EXPECT_THROW(ReadPath("Holder.target.active"), ReflectError);
        EXPECT_THROW(ReadPath("Holder.peer.target"), ReflectError);
    }
}

TEST(Ref, GoesNullAsSoonAsTheObjectIsMarkedNotWhenItIsFreed) {
    World w;
    w.e.Destroy(w.child);
    EXPECT_FALSE(w.holder->target);  // still in memory until the end of the frame, but gone
    // A ref that went null can be used again: the assignment's own result is tested for the new
    // target.
    EXPECT_TRUE(w.holder->target = w.kept);
    // The child is freed in this step, after the ref has moved on to kept; the old target's end
    // must not clear the new one.
    w.e.Step(0.016);
    EXPECT_EQ(w.holder->target.get(), w.kept);  // a kept object outlives loads and frames
    w.e.LoadSceneNow("next");
    EXPECT_EQ(w.holder->target.get(), w.kept);
}

TEST(Ref, ReflectionReachesALiveTargetAndMayOnlyClearIt) {
    World w;
    // A ref to an object reads as the object's name.
    EXPECT_EQ(ReadPath("Holder.target").s, "child");
    EXPECT_EQ(ReadPath("Holder.target.active").b, true);
    WritePath("Holder.target.active", Value::Bool(false));
    EXPECT_FALSE(w.child->activeSelf());
    EXPECT_EQ(ReadPath("Holder.peer.target").kind, Value::Kind::None);  // the child's own holder points nowhere
    // An object named kept does exist, yet text is refused and the ref keeps its target; None is
    // the value that can be written.
    EXPECT_THROW(WritePath("Holder.target", Value::Text("kept")), ReflectError);
    EXPECT_EQ(w.holder->target.get(), w.child);
    WritePath("Holder.target", Value::None());
    EXPECT_FALSE(w.holder->target);
}

TEST(Ref, ACameraWhoseFocusIsDestroyedStaysWhereItWas) {
    Engine e;
    GameObject* focus = e.CreateObject("focus");
    focus->localPosition = {4, 0, 2};
    auto* rig = e.CreateObject("camera")->AddComponent<CameraRig>();
    rig->follow = focus;
    e.Step(0.016);
    // Copied before the focus goes. The focus stood at x = 4, so a rig that fell back to the
    // origin would show in x.
    const Vec3 placed = rig->gameObject().position();
    e.Destroy(focus);
    e.Step(0.016);
    e.Step(0.016);
    EXPECT_FALSE(rig->follow);
    EXPECT_FLOAT_EQ(rig->gameObject().position().x, placed.x);
}

TEST(Ref, APoolSkipsAPieceThatWasDestroyedWhileIdle) {
    Engine e;
    Prefab* piece = e.RegisterPrefab("piece", nullptr);
    ObjectPool pool;
    pool.PreLoad(*piece, 2, nullptr);
    GameObject* first = pool.pool[piece->id][0];
    GameObject* second = pool.pool[piece->id][1];
    // The destroyed piece is at the front of the queue, so the next GetObject meets it first and
    // has to pass over it to reach second. That empties the queue, and the call after it must make
    // a new piece.
    e.DestroyImmediate(first);
    EXPECT_EQ(pool.GetObject(*piece), second);
    GameObject* grown = pool.GetObject(*piece);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, second);
    EXPECT_TRUE(grown->activeSelf());
}

}  // namespace
}  // namespace nebula
