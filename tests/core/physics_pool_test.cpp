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
