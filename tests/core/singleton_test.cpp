// The Singleton<T> base: when the engine binds and clears Inst, and that a second instance leaves it.
#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/Singleton.h"

namespace nebula {
namespace {

class Keeper final : public Singleton<Keeper> {
    NEBULA_COMPONENT(Keeper)
public:
    static inline bool instAtAwake = false;
    static inline bool instAtDestroy = false;
    void Awake() override { instAtAwake = IsInst(); }
    void OnDestroy() override { instAtDestroy = IsInst(); }
};

TEST(SingletonBase, InstIsBoundBeforeAwakeAndClearedAfterOnDestroy) {
    Engine e;
    GameObject* o = e.CreateObject("keeper");
    o->SetActive(false);
    Keeper* k = o->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Inst, nullptr) << "not bound before its object is first active";
    o->SetActive(true);
    EXPECT_EQ(Keeper::Inst, k);
    EXPECT_TRUE(Keeper::instAtAwake);

    e.Destroy(o);
    EXPECT_EQ(Keeper::Inst, k) << "still bound until the object is really destroyed";
    e.Step(1.0 / 60);
    EXPECT_TRUE(Keeper::instAtDestroy);
    EXPECT_EQ(Keeper::Inst, nullptr);
}

TEST(SingletonBase, ASecondInstanceDoesNotTakeInst) {
    Engine e;
    GameObject* first = e.CreateObject("first");
    Keeper* k1 = first->AddComponent<Keeper>();
    GameObject* second = e.CreateObject("second");
    Keeper* k2 = second->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Inst, k1);
    EXPECT_FALSE(k2->IsInst());
    EXPECT_FALSE(Keeper::instAtAwake);

    // The duplicate going leaves the first bound; the first going leaves Inst free for a new one.
    e.DestroyImmediate(second);
    EXPECT_EQ(Keeper::Inst, k1);
    EXPECT_FALSE(Keeper::instAtDestroy);
    e.DestroyImmediate(first);
    EXPECT_EQ(Keeper::Inst, nullptr);
    Keeper* k3 = e.CreateObject("third")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Inst, k3);
}

}  // namespace
}  // namespace nebula
