// Trigger contacts and the object pool's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Physics.h"
#include "core/Pool.h"

namespace nebula {
namespace {

class ContactLog final : public Component {
    NEBULA_COMPONENT(ContactLog)
public:
    int enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

struct Pair {
    Engine e;
    GameObject* a;
    GameObject* b;
    ContactLog* la;
    ContactLog* lb;
    Pair() {
        a = e.CreateObject("a");
        a->AddComponent<SphereCollider>()->radius = 1;
        la = a->AddComponent<ContactLog>();
        b = e.CreateObject("b");
        b->AddComponent<BoxCollider>()->size = {1, 1, 1};
        lb = b->AddComponent<ContactLog>();
        b->localPosition = {5, 0, 0};
    }
};

TEST(Triggers, EnterOnceWhileTouchingAndExitOnSeparation) {
    Pair p;
    p.e.Step(0.016);
    EXPECT_EQ(p.la->enters, 0);
    p.b->localPosition = {1.4f, 0, 0};  // sphere radius 1 reaches the box face at 0.9
    p.e.Step(0.016);
    p.e.Step(0.016);
    EXPECT_EQ(p.la->enters, 1);
    EXPECT_EQ(p.lb->enters, 1);
    p.b->localPosition = {3, 0, 0};
    p.e.Step(0.016);
    EXPECT_EQ(p.la->exits, 1);
    EXPECT_EQ(p.lb->exits, 1);
}

TEST(Triggers, SwitchingOffOrDestroyingGivesThePartnerAnExit) {
    Pair p;
    p.b->localPosition = {0.5f, 0, 0};
    p.e.Step(0.016);
    ASSERT_EQ(p.la->enters, 1);
    p.b->SetActive(false);
    p.e.Step(0.016);
    EXPECT_EQ(p.la->exits, 1);
    EXPECT_EQ(p.lb->exits, 0);  // its components are switched off
    p.b->SetActive(true);
    p.e.Step(0.016);
    EXPECT_EQ(p.la->enters, 2);
    p.e.Destroy(p.b);
    p.e.Step(0.016);
    EXPECT_EQ(p.la->exits, 2);
}

TEST(Triggers, TwoDimensionalCollidersMeetOnlyEachOther) {
    Engine e;
    GameObject* c = e.CreateObject("circle");
    c->AddComponent<CircleCollider2D>()->radius = 10;
    auto* lc = c->AddComponent<ContactLog>();
    GameObject* r = e.CreateObject("rect");
    r->AddComponent<BoxCollider2D>()->size = {4, 4};
    r->localPosition = {11, 0, 0};
    GameObject* s = e.CreateObject("sphere3d");
    s->AddComponent<SphereCollider>()->radius = 5;
    e.Step(0.016);
    EXPECT_EQ(lc->enters, 1);
}

TEST(Pool, HandsOutFirstInFirstOutAndGrowsByOne) {
    Engine e;
    Prefab* piece = e.RegisterPrefab("Piece", nullptr);
    GameObject* holderParent = e.CreateObject("Parent");
    ObjectPool pool;
    GameObject* holder = pool.PreLoad(*piece, 2, holderParent);
    EXPECT_EQ(holder->name, "Piece Pool");
    EXPECT_EQ(holder->parent(), holderParent);
    ASSERT_EQ(pool.Idle(piece->id), 2u);
    GameObject* A = pool.pool[piece->id][0];
    GameObject* B = pool.pool[piece->id][1];
    EXPECT_FALSE(A->activeSelf());
    EXPECT_EQ(A->parent(), holder);

    // An outside piece C returned to the pool goes to the back of the queue.
    GameObject* C = e.Instantiate(*piece);
    pool.RecicleObject(*piece, C);
    EXPECT_FALSE(C->activeSelf());
    EXPECT_EQ(pool.GetObject(*piece), A);
    EXPECT_EQ(pool.GetObject(*piece), B);
    EXPECT_EQ(pool.GetObject(*piece), C);
    EXPECT_TRUE(C->activeSelf());
    EXPECT_EQ(C->parent(), nullptr) << "returning does not move a piece back under its holder";

    // Empty: a new, shown piece, and the queue stays empty.
    GameObject* D = pool.GetObject(*piece);
    EXPECT_NE(D, A);
    EXPECT_TRUE(D->activeSelf());
    EXPECT_EQ(D->parent(), holder);
    EXPECT_EQ(pool.Idle(piece->id), 0u);
}

TEST(Pool, PreLoadOfNoneMakesTheHolderAndAnEmptyQueue) {
    Engine e;
    Prefab* piece = e.RegisterPrefab("Chest", nullptr);
    ObjectPool pool;
    GameObject* holder = pool.PreLoad(*piece, 0, nullptr);
    EXPECT_EQ(holder->name, "Chest Pool");
    EXPECT_TRUE(pool.Has(piece->id));
    EXPECT_EQ(pool.GetParent(piece->id), holder);
    EXPECT_EQ(pool.Idle(piece->id), 0u);
    GameObject* first = pool.GetObject(*piece);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), holder);
    EXPECT_EQ(pool.GetParent(12345), nullptr);
    // A template never loaded is refused rather than invented.
    Prefab* other = e.RegisterPrefab("Other", nullptr);
    EXPECT_EQ(pool.GetObject(*other), nullptr);
}

// A probe that a crowd of triggers touches at once hears of them in the order they were made, not
// in the order of where the allocator put them: the heap is churned first so the two differ.
class EnterOrder final : public Component {
    NEBULA_COMPONENT(EnterOrder)
public:
    std::vector<std::string> names;
    void OnTriggerEnter(Collider& other) override { names.push_back(other.gameObject().name); }
};

TEST(Triggers, SimultaneousEntersComeInCreationOrder) {
    Engine e;
    std::vector<GameObject*> churn;
    for (int i = 0; i < 64; ++i) {
        churn.push_back(e.CreateObject("churn"));
        churn.back()->AddComponent<SphereCollider>()->radius = 0.5f;
        churn.back()->localPosition = {100, 0, 0};  // out of reach
    }
    // Freed pieces of the same size are handed out again, the last freed first.
    for (size_t i = 0; i < churn.size(); i += 2) e.DestroyImmediate(churn[i]);
    auto* probe = e.CreateObject("probe");
    probe->AddComponent<SphereCollider>()->radius = 1;
    auto* order = probe->AddComponent<EnterOrder>();
    std::vector<std::string> made;
    for (int i = 0; i < 40; ++i) {
        if (i % 3 == 0) e.DestroyImmediate(churn[static_cast<size_t>(2 * (i / 3) + 1)]);
        auto* o = e.CreateObject("t" + std::to_string(i));
        o->AddComponent<SphereCollider>()->radius = 0.5f;
        o->localPosition = {0.1f * static_cast<float>(i % 5), 0, 0};
        made.push_back(o->name);
    }
    e.Step(0.016);
    EXPECT_EQ(order->names, made);
}

}  // namespace
}  // namespace nebula

namespace nebula {
namespace {

// Contacts are looked at again only for colliders whose bounds changed, so every way of changing
// them must be seen: through a parent's transform, the shape's own fields, the trigger flag.
TEST(Triggers, EveryChangeOfBoundsIsSeen) {
    struct Case {
        const char* what;
        void (*change)(GameObject& holder, GameObject& a, GameObject& b);
        int enters, exits;  // of a, after the change
    };
    const Case cases[] = {
        {"parent moved", [](GameObject& h, GameObject&, GameObject&) { h.localPosition = {4.2f, 0, 0}; }, 1, 0},
        {"parent scaled", [](GameObject& h, GameObject&, GameObject&) { h.localScale = {6, 6, 6}; }, 1, 0},
        {"radius grown", [](GameObject&, GameObject& a, GameObject&) { a.GetComponent<SphereCollider>()->radius = 4; }, 1, 0},
        {"box grown", [](GameObject&, GameObject&, GameObject& b) { b.GetComponent<BoxCollider>()->size = {8, 1, 8}; }, 1, 0},
        {"box turned", [](GameObject&, GameObject&, GameObject& b) { b.localEulerAngles = {0, 90, 0}; }, 1, 0},
        {"touching, then neither a trigger",
         [](GameObject& h, GameObject& a, GameObject& b) {
             h.localPosition = {4.2f, 0, 0};
             a.engine().Step(0.016);
             a.GetComponent<SphereCollider>()->isTrigger = false;
             b.GetComponent<BoxCollider>()->isTrigger = false;
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        GameObject* holder = e.CreateObject("holder");
        holder->localPosition = {2, 0, 0};
        GameObject* a = e.CreateObject("a", holder);
        a->AddComponent<SphereCollider>()->radius = 0.5f;
        auto* log = a->AddComponent<ContactLog>();
        GameObject* b = e.CreateObject("b");
        b->AddComponent<BoxCollider>()->size = {1, 1, 8};
        b->localPosition = {5, 0, 0};
        // Colliders spread along x, so that the sweep's axis stays the same.
        for (int i = 0; i < 4; ++i) e.CreateObject("far" + std::to_string(i))->AddComponent<SphereCollider>()->center = {-20.0f * (i + 1), 0, 0};
        e.Step(0.016);
        c.change(*holder, *a, *b);
        e.Step(0.016);
        e.Step(0.016);
        EXPECT_EQ(log->enters, c.enters);
        EXPECT_EQ(log->exits, c.exits);
    }
}

// A collider switched off for a while is no longer visited each step: every way of switching it on
// again must bring it back, and it must meet what it overlaps, even after moving while off.
TEST(Triggers, EveryWayOfSwitchingAColliderBackOnIsSeen) {
    struct Case {
        const char* what;
        void (*off)(GameObject& holder, GameObject& a);
        void (*on)(GameObject& holder, GameObject& a);
    };
    const Case cases[] = {
        {"its object", [](GameObject&, GameObject& a) { a.SetActive(false); }, [](GameObject&, GameObject& a) { a.SetActive(true); }},
        {"its parent", [](GameObject& h, GameObject&) { h.SetActive(false); }, [](GameObject& h, GameObject&) { h.SetActive(true); }},
        {"the collider", [](GameObject&, GameObject& a) { a.GetComponent<SphereCollider>()->SetEnabled(false); },
         [](GameObject&, GameObject& a) { a.GetComponent<SphereCollider>()->SetEnabled(true); }},
        {"moved under a shown parent", [](GameObject& h, GameObject& a) { h.SetActive(false); a.SetParent(nullptr); a.SetParent(&h); },
         [](GameObject& h, GameObject& a) {
             GameObject* shown = a.engine().CreateObject("shown");
             shown->localPosition = h.localPosition;
             a.SetParent(shown);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        GameObject* holder = e.CreateObject("holder");
        GameObject* a = e.CreateObject("a", holder);
        a->AddComponent<SphereCollider>()->radius = 0.5f;
        auto* log = a->AddComponent<ContactLog>();
        GameObject* b = e.CreateObject("b");
        b->AddComponent<SphereCollider>()->radius = 0.5f;
        b->localPosition = {6, 0, 0};
        e.Step(0.016);
        c.off(*holder, *a);
        for (int k = 0; k < 3; ++k) e.Step(0.016);
        holder->localPosition = {5.5f, 0, 0};  // onto b while off
        e.Step(0.016);
        EXPECT_EQ(log->enters, 0);
        c.on(*holder, *a);
        e.Step(0.016);
        EXPECT_EQ(log->enters, 1);
    }
}

// World matrices are kept until a transform is written: every way of writing one, at any level
// of the chain, must reach the matrices below it, and a write of the same value keeps them.
TEST(Transforms, EveryWriteReachesTheWorldMatricesBelowIt) {
    struct Case {
        const char* what;
        void (*change)(GameObject& top, GameObject& mid, GameObject& low, GameObject& other);
        bool moves;  // the lowest object's world matrix changes
    };
    const Case cases[] = {
        {"top assigned", [](GameObject& t, GameObject&, GameObject&, GameObject&) { t.localPosition = {1, 2, 3}; }, true},
        {"top turned", [](GameObject& t, GameObject&, GameObject&, GameObject&) { t.localEulerAngles += {0, 30, 0}; }, true},
        {"middle scaled on one axis", [](GameObject&, GameObject& m, GameObject&, GameObject&) { m.localScale.SetZ(3); }, true},
        {"middle copied from another", [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.localPosition = o.localPosition; }, true},
        {"lowest placed in the world", [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.SetPosition({-4, 0, 9}); }, true},
        {"middle written by path",
         [](GameObject&, GameObject& m, GameObject&, GameObject&) {
             detail::MakeObjectNode(&m)->Member("localPosition")->Member("y")->Set(Value::Float(7));
         },
         true},
        {"lowest given a new parent", [](GameObject&, GameObject&, GameObject& l, GameObject& o) { l.SetParent(&o); }, true},
        {"middle given a new parent", [](GameObject&, GameObject& m, GameObject&, GameObject& o) { m.SetParent(&o); }, true},
        {"top given a parent", [](GameObject& t, GameObject&, GameObject&, GameObject& o) { t.SetParent(&o); }, true},
        {"same values written again",
         [](GameObject& t, GameObject& m, GameObject& l, GameObject&) {
             t.localPosition = Vec3(t.localPosition);
             m.localScale = {2, 2, 2};
             l.localEulerAngles.SetY(l.localEulerAngles.y);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        GameObject* top = e.CreateObject("top");
        GameObject* mid = e.CreateObject("mid", top);
        GameObject* low = e.CreateObject("low", mid);
        GameObject* other = e.CreateObject("other");
        top->localPosition = {5, 0, 0};
        mid->localScale = {2, 2, 2};
        mid->localEulerAngles = {0, 0, 10};
        low->localPosition = {0, 1, 1};
        low->localEulerAngles = {0, 45, 0};
        other->localPosition = {0, 0, -6};
        const uint64_t before = low->WorldStamp();
        const Vec3 was = low->position();
        c.change(*top, *mid, *low, *other);
        Mat4 chain = low->LocalMatrix();
        for (GameObject* p = low->parent(); p; p = p->parent()) chain = p->LocalMatrix() * chain;
        const Mat4 world = low->WorldMatrix();
        for (int k = 0; k < 16; ++k) EXPECT_FLOAT_EQ(world.m[k], chain.m[k]) << "element " << k;
        EXPECT_EQ(low->WorldStamp() != before, c.moves);
        EXPECT_EQ(!(low->position() == was), c.moves);
    }
}

// A pair that stays put keeps its contact while others move, and a large trigger is met by
// whatever walks into it wherever it walks.
TEST(Triggers, StillPairsKeepTheirContactAndLargeTriggersAreMet) {
    Engine e;
    GameObject* room = e.CreateObject("room");
    room->AddComponent<BoxCollider>()->size = {60, 4, 60};
    auto* roomLog = room->AddComponent<ContactLog>();
    GameObject* post = e.CreateObject("post");
    post->AddComponent<SphereCollider>();
    post->localPosition = {-25, 0, 0};
    GameObject* walker = e.CreateObject("walker");
    walker->AddComponent<SphereCollider>();
    auto* walkerLog = walker->AddComponent<ContactLog>();
    for (int i = 0; i < 30; ++i) e.CreateObject("p" + std::to_string(i))->AddComponent<SphereCollider>()->center = {100.0f + 3 * i, 0, 10};
    walker->localPosition = {200, 0, 0};
    e.Step(0.016);
    EXPECT_EQ(roomLog->enters, 1);  // the post
    for (float x = 200; x >= 20; x -= 0.4f) {
        walker->localPosition = {x, 0, 0};
        e.Step(0.016);
    }
    EXPECT_EQ(walkerLog->enters, 1);
    EXPECT_EQ(roomLog->enters, 2);
    EXPECT_EQ(roomLog->exits, 0);
    post->localPosition = {-40, 0, 0};
    e.Step(0.016);
    EXPECT_EQ(roomLog->exits, 1);
}

}  // namespace
}  // namespace nebula
