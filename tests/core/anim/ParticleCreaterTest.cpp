/*
 * Runs the spawner of pooled particles together with a real pool manager and the particles' own
 * lifetime component. Activating a creator fetches its pools from the manager, so the manager has
 * to exist first. Each spawn then takes an object from the pool, and the particle goes back there
 * when its time is up. Spawns are observed through the pool's count of objects in use.
 */
#include "core/anim/ParticleCreater.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/anim/ParticleCtrl.h"
#include "core/framework/PoolMgr.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class ParticleCreaterTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        pools = MakeWith<PoolMgr>("PoolMgr");
    }
    // Builds a template whose objects carry their lifetime and end behaviour. The lambda captures
    // both by value, because the template is used after this function has returned.
    static Template Particle(const std::string& name, float lifetime = 2.f, bool destroy = false) {
        return {.name = name, .build = [lifetime, destroy](GameObject& g) {
                    auto* ctrl = g.AddComponent<ParticleCtrl>();
                    ctrl->time = lifetime;
                    ctrl->isDestroy = destroy;
                }};
    }
    // A creator authored with its tuning, then activated.
    ParticleCreater* MakeCreater(int period, Template second = {}) {
        // The object stays inactive while its fields are filled, because activation is the moment
        // the creator looks up pools for its templates.
        GameObject* go = MakeObject("Missile");
        go->SetActive(false);
        auto* creater = go->AddComponent<ParticleCreater>();
        creater->particlePref = Particle("Spark");
        creater->particlePref2 = std::move(second);
        creater->particleCnt = period;
        creater->particleCnt2 = period;
        go->SetActive(true);
        return creater;
    }
    // Particles spawned by each of `calls` calls of StartParticle.
    static std::vector<int> SpawnsPerCall(ParticleCreater* c, int calls) {
        std::vector<int> out;
        for (int i = 0; i < calls; ++i) {
            // The difference in objects in use equals the number spawned as long as no frame runs
            // between the two readings, since a particle could otherwise return to the pool.
            int before = c->particlePool->UsingPoolCnt();
            c->StartParticle();
            out.push_back(c->particlePool->UsingPoolCnt() - before);
        }
        return out;
    }
    PoolMgr* pools = nullptr;
};
}  // namespace

TEST_F(ParticleCreaterTest, CountedSpawnsFollowThePeriod) {
    struct Case {
        int period;
        std::vector<int> spawns;  // per call, six calls after activation
    };
    // The first call after activation spawns once in any case, and each call whose number is a
    // multiple of the period spawns once as well. With period 1 the first call meets both rules
    // and gives 2; with period 3 the calls 1, 3 and 6 give 1 each. The sign of the period is
    // ignored, and 0 has no multiples to meet.
    const Case cases[] = {
        {3, {1, 0, 1, 0, 0, 1}},   // calls 1, 3 and 6
        {2, {1, 1, 0, 1, 0, 1}},   // calls 1, 2, 4, 6
        {1, {2, 1, 1, 1, 1, 1}},   // the first call spawns twice
        {-1, {2, 1, 1, 1, 1, 1}},  // as 1
        {0, {1, 0, 0, 0, 0, 0}},   // only the first call
        {-3, {1, 0, 1, 0, 0, 1}},  // as 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        ParticleCreater* creater = MakeCreater(c.period);
        EXPECT_EQ(SpawnsPerCall(creater, 6), c.spawns);
        // Every activation starts the count afresh.
        creater->gameObject()->SetActive(false);
        // Particles from the first round may still be out, which does not matter because each call
        // is measured as a difference.
        creater->gameObject()->SetActive(true);
        EXPECT_EQ(SpawnsPerCall(creater, 6), c.spawns);
    }
}

TEST_F(ParticleCreaterTest, SpawnedParticleIsActiveAtThePointAndKnowsItsPool) {
    ParticleCreater* creater = MakeCreater(3);
    creater->transform()->SetPosition({2.f, 3.f, 0.f});
    creater->StartParticle();
    creater->StartParticleOneTime({-4.f, 1.f, 0.f});
    std::vector<ParticleCtrl*> live;
    for (ParticleCtrl* p : GameObject::FindObjectsOfType<ParticleCtrl>()) live.push_back(p);
    ASSERT_EQ(live.size(), 2u);
    for (ParticleCtrl* p : live) EXPECT_EQ(p->particlePool.get(), creater->particlePool.get());
    // The search returns the later spawn first, so index 0 is the particle with the explicit
    // position and index 1 the one placed at the creator. These two checks depend on that order.
    EXPECT_EQ(live[0]->transform()->position(), Vector3(-4.f, 1.f, 0.f));
    EXPECT_EQ(live[1]->transform()->position(), Vector3(2.f, 3.f, 0.f));
}

TEST_F(ParticleCreaterTest, CreatorsOfOneTemplateShareOnePoolOfAHundred) {
    ParticleCreater* a = MakeCreater(1);
    ParticleCreater* b = MakeCreater(1, Particle("Smoke"));
    ASSERT_TRUE(a->particlePool);
    // Each creator was given its own template value, so the shared pool is found by the template's
    // name and not by the identity of the template.
    EXPECT_EQ(a->particlePool.get(), b->particlePool.get());
    EXPECT_EQ(a->particlePool->allPoolCnt, ParticleCreater::kPoolSize);
    ASSERT_TRUE(b->particlePool2);
    EXPECT_EQ(b->particlePool2.get(), pools->PoolDic().at("Smoke").get());
    EXPECT_EQ(b->particlePool->gameObject()->name, "Spark");
    EXPECT_FALSE(a->particlePool2) << "no second template, no second pool";
    EXPECT_EQ(pools->PoolDic().size(), 2u);
    EXPECT_EQ(a->particlePool->transform()->parent(), pools->transform());

    // The second pool has its own counted call, and with period 1 its first call spawns twice.
    int before = b->particlePool2->UsingPoolCnt();
    b->StartParticle2();
    EXPECT_EQ(b->particlePool2->UsingPoolCnt() - before, 2);
}

TEST_F(ParticleCreaterTest, WithoutAPoolManagerSpawnsAreSkipped) {
    Destroy(pools->gameObject());
    // The step lets the destruction finish before a creator is activated and searches for the
    // manager.
    Step();
    ParticleCreater* creater = MakeCreater(1);
    EXPECT_FALSE(creater->particlePool);
    creater->StartParticle();
    creater->StartParticleOneTime({});
    // The argument includes inactive objects, so a particle that was created but not activated
    // would be found too.
    EXPECT_TRUE(GameObject::FindObjectsOfType<ParticleCtrl>(true).empty());
    EXPECT_TRUE(Logged("no PoolMgr in the scene"));
    EXPECT_TRUE(Logged("no particle pool, nothing spawned"));
}

TEST_F(ParticleCreaterTest, ParticleReturnsToItsPoolAfterItsLifetimeOfScaledTime) {
    ParticleCreater* creater = MakeCreater(3);
    ObjectPool* pool = creater->particlePool;
    creater->StartParticle();
    // With period 3 the first call spawns a single particle, so the counts below follow one
    // lifetime.
    ASSERT_EQ(pool->UsingPoolCnt(), 1);
    Advance(1.f);
    Time::SetTimeScale(0.f);
    Advance(5.f);
    EXPECT_EQ(pool->UsingPoolCnt(), 1) << "paused: it stays";
    Time::SetTimeScale(1.f);
    // 1 + 0.9 = 1.9 s of scaled time is just short of the 2 s lifetime, and the next 0.2 s passes
    // it. The 5 paused seconds add nothing.
    Advance(0.9f);
    EXPECT_EQ(pool->UsingPoolCnt(), 1);
    Advance(0.2f);
    EXPECT_EQ(pool->UsingPoolCnt(), 0);
    EXPECT_TRUE(GameObject::FindObjectsOfType<ParticleCtrl>().empty()) << "deactivated";
}

TEST_F(ParticleCreaterTest, DestroyingParticleAndParticleWithoutPool) {
    Template burning = Particle("Ember", 0.5f, true);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> ember = Instantiate(burning);
    Advance(0.6f);
    EXPECT_FALSE(ember) << "destroyed at the end of its lifetime";

    GameObject* stray = Instantiate(Particle("Stray", 0.5f));
    Advance(0.6f);
    // Without a pool the particle is switched off but not destroyed, so the pointer can still be
    // read here.
    EXPECT_FALSE(stray->activeSelf());
    EXPECT_TRUE(Logged("no pool to return to"));
}
