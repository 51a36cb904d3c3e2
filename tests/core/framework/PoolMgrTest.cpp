/*
 * Checks named object pools: a manager creates and registers each pool, and the pool builds copies
 * from a template, hands them out and takes them back. Copies pass from prewarmed to popped to
 * pushed, or are recalled all at once, and the counters must agree at each stage. Popping and
 * pushing leave activation to the caller, while a recall deactivates. Destruction completes only
 * when a frame is stepped, so tests about dead pools and copies step before they look.
 */
#include "core/framework/PoolMgr.h"

#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"
#include "tests/support/ObjectKeys.h"

namespace {
// Counts lifecycle calls, so a test can tell how often a copy was woken, enabled and disabled.
struct Pooled : Component {
    int awakes = 0, enables = 0, disables = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class PoolMgrTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mgr = MakeWith<PoolMgr>("PoolMgr");
        tpl.name = "Bullet";
        // The pool runs this builder on each copy it makes, which is how every copy comes to carry
        // the counting component.
        tpl.build = [](GameObject& go) { go.AddComponent<Pooled>(); };
    }
    PoolMgr* mgr = nullptr;
    Template tpl;
};
}  // namespace

TEST_F(PoolMgrTest, PrewarmedCopiesWokeAndWaitInactiveUnderThePool) {
    ObjectPool* pool = mgr->CreatePool("Bullets", tpl, 3);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(mgr->PoolDic().at("Bullets").get(), pool);
    EXPECT_EQ(pool->gameObject()->name, "Bullets");
    EXPECT_EQ(pool->transform()->parent(), mgr->transform());
    ASSERT_EQ(pool->transform()->childCount(), 3);
    for (Transform* copy : pool->transform()->children()) {
        EXPECT_FALSE(copy->gameObject()->activeSelf());
        auto* p = copy->gameObject()->GetComponent<Pooled>();
        // One call of each kind means that a prewarmed copy was active once before it was put
        // away, so its Awake does not wait for the first Pop.
        EXPECT_EQ(p->awakes, 1);
        EXPECT_EQ(p->enables, 1);
        EXPECT_EQ(p->disables, 1);
    }
    EXPECT_EQ(pool->allPoolCnt, 3);
    EXPECT_EQ(pool->RemainPoolCnt(), 3);
    EXPECT_EQ(pool->UsingPoolCnt(), 0);
}

// Ops: p = Pop, l = LimitedPop, u = push the last handed-out object back, d = push it back twice.
TEST_F(PoolMgrTest, GrowthLimitedPopAndDoublePush) {
    struct Case {
        const char* name;
        int initNum;
        const char* ops;
        int all, remain, nullLimited;
    };
    // Take "pdpp" on an empty pool: the first pop makes a copy, the double push stores it once,
    // the next pop reuses it and the last makes a second. That gives all = 2 and remain = 0.
    const Case cases[] = {
        {"empty pool grows by one", 0, "p", 1, 0, 0},
        {"limited pop on an empty pool", 0, "l", 0, 0, 1},
        {"grows only past the prewarm", 2, "ppp", 3, 0, 0},
        {"a returned copy is reused", 2, "pup", 2, 1, 0},
        {"limited pop never grows", 1, "lll", 1, 0, 2},
        {"double push hands out once", 0, "pdpp", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a name of its own, because a name already registered would return the
        // earlier case's pool with its counts.
        ObjectPool* pool = mgr->CreatePool(c.name, tpl, c.initNum);
        std::vector<GameObject*> out;
        int nulls = 0;
        for (const char* op = c.ops; *op; ++op) {
            switch (*op) {
                case 'p':
                    out.push_back(pool->Pop());
                    break;
                case 'l':
                    if (GameObject* g = pool->LimitedPop())
                        out.push_back(g);
                    else
                        ++nulls;
                    break;
                case 'd':
                    // Both pushes must see the same object, so it leaves the list only in the
                    // shared code below. The u and d operations need at least one object in the
                    // list.
                    pool->Push(out.back());
                    [[fallthrough]];
                case 'u':
                    pool->Push(out.back());
                    out.pop_back();
                    break;
            }
        }
        for (GameObject* g : out) ASSERT_NE(g, nullptr);
        // Compares identities: if one object came out twice, the set would be smaller than the
        // list.
        ObjectSet distinct;
        for (GameObject* g : out) distinct.insert(KeyOf(*g));
        EXPECT_EQ(distinct.size(), out.size()) << "an object handed out twice";
        EXPECT_EQ(pool->allPoolCnt, c.all);
        EXPECT_EQ(pool->RemainPoolCnt(), c.remain);
        EXPECT_EQ(pool->UsingPoolCnt(), c.all - c.remain);
        EXPECT_EQ(nulls, c.nullLimited);
    }
}

TEST_F(PoolMgrTest, LastPushedFirstOutAndCallerOwnsActivation) {
    ObjectPool* pool = mgr->CreatePool("Bullets", tpl, 2);
    GameObject* a = pool->Pop();
    GameObject* b = pool->Pop();
    EXPECT_FALSE(a->activeSelf()) << "the caller activates what it pops";
    a->SetActive(true);
    b->SetActive(true);
    // Pushing a and then b makes b the top of the stack, so b comes out first.
    pool->Push(a);
    pool->Push(b);
    EXPECT_TRUE(b->activeSelf()) << "push leaves deactivation to the caller";
    EXPECT_EQ(pool->Pop(), b);
    EXPECT_EQ(pool->Pop(), a);
}

TEST_F(PoolMgrTest, CopyDestroyedElsewhereIsNeverHandedOut) {
    ObjectPool* pool = mgr->CreatePool("Bullets", tpl, 1);
    GameObject* a = pool->Pop();
    pool->Push(a);
    Destroy(a);
    Step();
    // The copy was free when it was destroyed, so the pool has to drop dead entries before it
    // counts or hands out.
    EXPECT_EQ(pool->RemainPoolCnt(), 0);
    EXPECT_EQ(pool->LimitedPop(), nullptr);
    GameObject* fresh = pool->Pop();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->alive());
    // The count covers copies ever made: one prewarmed, since destroyed, and one fresh.
    EXPECT_EQ(pool->allPoolCnt, 2);
}

TEST_F(PoolMgrTest, RegisteredNameReturnsTheSamePool) {
    ObjectPool* first = mgr->CreatePool("Shared", tpl, 2);
    Template other{"Other", nullptr};
    ObjectPool* again = mgr->CreatePool("Shared", other, 10);
    EXPECT_EQ(again, first);
    // The second call's template and its count of 10 are both ignored; the pool keeps its own two
    // copies and its first template.
    EXPECT_EQ(first->allPoolCnt, 2);
    EXPECT_EQ(first->pref.name, "Bullet");
    EXPECT_EQ(mgr->transform()->childCount(), 1);
}

TEST_F(PoolMgrTest, DestroyPoolLeavesNoDanglingPool) {
    // Ref reads as null once its object is destroyed, so the old pool and its copy can still be
    // queried after the step below.
    Ref<ObjectPool> held = mgr->CreatePool("Preview", tpl, 3);
    Ref<GameObject> copy = held->Pop();
    mgr->DestroyPool("Preview");
    // The name is free at once, before the old pool's objects are gone.
    EXPECT_EQ(mgr->PoolDic().count("Preview"), 0u);

    // Re-made in the same frame, as the try-out does when it equips the next item.
    ObjectPool* remade = mgr->CreatePool("Preview", tpl, 1);
    EXPECT_NE(remade, held.get());
    Step();
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr) << "copies go with their pool";
    // The old pool finishes dying during the step. That must not remove the entry, which by now
    // belongs to the new pool under the same name.
    ASSERT_EQ(mgr->PoolDic().count("Preview"), 1u);
    EXPECT_EQ(mgr->PoolDic().at("Preview").get(), remade);
    EXPECT_NE(remade->Pop(), nullptr);

    mgr->DestroyPool("Missing");  // nothing to destroy
    Step();
    EXPECT_EQ(mgr->PoolDic().at("Preview").get(), remade);
}

TEST_F(PoolMgrTest, PoolUnderAnotherParentIsOnlyForgotten) {
    GameObject* ui = MakeObject("Canvas");
    Ref<ObjectPool> numbers = mgr->CreatePool("DamageNumbers", tpl, 2, ui->transform());
    EXPECT_EQ(numbers->transform()->parent(), ui->transform());
    mgr->DestroyPool("DamageNumbers");
    Step();
    EXPECT_EQ(mgr->PoolDic().count("DamageNumbers"), 0u);
    // DestroyPool destroys only pools that sit under the manager. This one hangs under the canvas,
    // so it loses its registration but lives on.
    EXPECT_NE(numbers.get(), nullptr);

    // A stale registration (its object destroyed by someone else) does not block a new pool.
    Ref<ObjectPool> gone = mgr->CreatePool("Stale", tpl, 1);
    Destroy(gone->gameObject());
    Step();
    // The name is still registered here, but to a dead pool, so reuse depends on whether the pool
    // is alive and not on the name alone.
    ObjectPool* fresh = mgr->CreatePool("Stale", tpl, 1);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(mgr->PoolDic().at("Stale").get(), fresh);
}

TEST_F(PoolMgrTest, RecallTakesBackEveryCopyOutWhereverItWentAndOnlyThose) {
    ObjectPool* pool = mgr->CreatePool("Bullets", tpl, 2);
    GameObject* flying = pool->Pop();
    flying->SetActive(true);
    GameObject* stuck = pool->Pop();  // grown: a third copy
    stuck->SetActive(true);
    GameObject* elsewhere = MakeObject("Planet");
    // Out of the pool's hierarchy, this copy can be recalled only if the pool remembers what it
    // handed out, not by walking its children.
    stuck->transform()->SetParent(elsewhere->transform(), true);
    GameObject* back = pool->Pop();
    pool->Push(back);  // handed out and returned: not out any more

    // Three copies were popped and one was pushed back, which leaves two to recall.
    EXPECT_EQ(pool->Recall(), 2);
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_FALSE(stuck->activeSelf());
    EXPECT_EQ(stuck->transform()->parent(), pool->transform()) << "back under its pool";
    // The first disable came from prewarming, the second from the recall.
    EXPECT_EQ(stuck->GetComponent<Pooled>()->disables, 2);
    EXPECT_EQ(pool->RemainPoolCnt(), 3);
    EXPECT_EQ(pool->UsingPoolCnt(), 0);
    EXPECT_EQ(pool->Recall(), 0) << "nothing is out";

    // A copy destroyed by someone else is not recalled.
    GameObject* gone = pool->Pop();
    gone->SetActive(true);
    // The copy dies while it is out, so the pool's record of it must not be counted or touched by
    // the recall.
    Destroy(gone);
    Step();
    EXPECT_EQ(pool->Recall(), 0);
}
