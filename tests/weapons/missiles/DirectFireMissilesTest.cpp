// The missile kinds of the direct-fire weapons on stand-alone shooters: the boomerang's side and target
// choice, the chain's side-aware links, the bolt's points, the rain and rotation children, the meteor
// shower's count and its return to the pool, and the beam's side-aware burn.
#include <gtest/gtest.h>

#include <vector>

#include "core/stage/StageMgr.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "tests/weapons/fixtures/ShotFixture.h"
#include "weapons/base/MultiPoolMissile.h"
#include "weapons/missiles/BoomerangMissile.h"
#include "weapons/missiles/ChainLightningMissile.h"
#include "weapons/missiles/Lightning.h"
#include "weapons/missiles/MeteorMissile.h"
#include "weapons/missiles/MeteorSkill.h"
#include "weapons/missiles/RainMissile.h"
#include "weapons/missiles/RotationMissile.h"
#include "weapons/shooters/SkillShooter.h"
#include "world/planes/Enemy.h"

namespace {

// Fires the direct-fire missile kinds at still planes and checks whom they pick, what they launch
// and when their objects go back to the pool. Most tests build a missile template, give it to a
// shooter and send a copy off through Fire, which does the launch by hand without Shoot; the
// meteor shower goes through a real SkillShooter instead. Kinds that launch further objects draw
// them from a second pool made by ChildPool. Pool counts show what is still in play, so a test
// that launches repeatedly ends the earlier missiles or uses pools of its own.
Template BoltTemplate() {
    return Template{.name = "TestBolt", .build = [](GameObject& go) {
                        go.AddComponent<LineRenderer>();
                        go.AddComponent<Lightning>();
                    }};
}

class DirectFireMissilesTest : public ShotFixture {
  protected:
    // Skips the shooter's reload, bonus and force, so a test sets the exact position and velocity.
    // Activation comes after the launch data, so whatever runs on it finds shooter, side and
    // location filled in.
    template <class M>
    M* Fire(Shooter* s, Vector2 at, Vector2 v, ObjectPool* child = nullptr, Location where = Location::Left) {
        GameObject* go = s->missilePool->Pop();
        auto* m = go->GetComponent<M>();
        m->shooter = s;
        m->missilePool = s->missilePool;
        m->isEnemy = s->isEnemy;
        m->location = where;
        m->shootPoint = s->shootPoint;
        // Going through Missile first makes this a run-time check that compiles for any kind M;
        // kinds that launch no children skip the assignment.
        if (auto* carrier = dynamic_cast<MultiPoolMissile*>(static_cast<Missile*>(m)))
            carrier->childMissilePool = child;
        go->SetActive(true);
        go->transform()->SetPosition(at);
        m->rigidbody2D->velocity = v;
        return m;
    }
    // The template's name is also the pool's name, so templates that need separate pools need
    // different names.
    ObjectPool* ChildPool(const Template& tpl, int n = 4) { return pools->CreatePool(tpl.name, tpl, n); }
};

TEST_F(DirectFireMissilesTest, ABoomerangTakesTheNearestOnTheRightAndTheSecondOnTheLeft) {
    SingleMissileShooter* s = ShooterOf(KindTemplate<BoomerangMissile>("Boomerang"));
    StillPlane* near = PlaneAt({1.f, 0.3f});
    StillPlane* far = PlaneAt({2.5f, 0.3f});
    struct Case {
        Location where;
        GameObject* expected;
        float spin;
    };
    // Only the right side takes the nearest plane. The centre picks its target like the left, the
    // second nearest, but spins like the right.
    for (const Case& c :
         {Case{Location::Right, near->gameObject(), 1000.f}, Case{Location::Left, far->gameObject(), -1000.f},
          Case{Location::Center, far->gameObject(), 1000.f}}) {
        auto* b = Fire<BoomerangMissile>(s, {0.f, 0.3f}, {}, nullptr, c.where);
        EXPECT_EQ(b->GetNearestTarget(), c.expected);
        EXPECT_FLOAT_EQ(b->rigidbody2D->angularVelocity, c.spin);
        EXPECT_EQ(b->planetAxisRotateSpeed < 0.f, c.where == Location::Left);
        // Ends this boomerang before the next case launches its own.
        b->OutOfScreenInit();
    }
    far->gameObject()->SetActive(false);
    auto* lone = Fire<BoomerangMissile>(s, {0.f, 0.3f}, {}, nullptr, Location::Left);
    EXPECT_EQ(lone->GetNearestTarget(), near->gameObject()) << "one candidate: both sides take it";
}

TEST_F(DirectFireMissilesTest, AChainLinksTheNearestHostilePlanesOfItsOwnTargetSideOnce) {
    ObjectPool* bolts = ChildPool(BoltTemplate());
    // The planes stand 1 apart, so a range of 1.2 reaches the next one but not the one after it.
    // The fourth is in range of the third, which leaves the link count as the only thing that
    // spares it.
    Template chainTpl = KindTemplate<ChainLightningMissile>("Chain", [](ChainLightningMissile& m) {
        m.chainNum = 3;
        m.chainRange = 1.2f;
    });
    SingleMissileShooter* s = ShooterOf(chainTpl);
    StillPlane* first = PlaneAt({0.f, 2.f});
    StillPlane* second = PlaneAt({1.f, 2.f});
    StillPlane* third = PlaneAt({2.f, 2.f});
    StillPlane* fourth = PlaneAt({3.f, 2.f});         // beyond the link count
    // At 0.8 from the first plane it is nearer than the second plane at 1.0, so a chain that
    // ignored sides would take it.
    StillPlane* ally = PlaneAt({0.f, 2.8f}, "Ally");  // the player's side: never a link of a player chain
    auto* chain = Fire<ChainLightningMissile>(s, {0.f, 1.f}, {0.f, 6.f}, bolts);
    // From y = 1 at 6 units a second the chain reaches the first plane in under 0.2 s, well inside
    // the limit.
    ASSERT_TRUE(StepUntil([&] { return !chain->IsFlying(); }, 1.f));
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 1);
    EXPECT_EQ(third->hits, 1);
    EXPECT_EQ(fourth->hits, 0);
    EXPECT_EQ(ally->hits, 0);
    // The plane that was hit counts as a link: 3 means the first plane and two more, listed in the
    // order they were linked.
    ASSERT_EQ(chain->chainedGobjList.size(), 3u);
    EXPECT_EQ(chain->chainedGobjList[1].get(), second->gameObject());
    // One bolt runs through the whole chain; there isn't one for each link.
    EXPECT_EQ(bolts->UsingPoolCnt(), 1);
    Advance(0.5f);
    EXPECT_EQ(bolts->UsingPoolCnt(), 0) << "the bolt fades back into its pool";
}

TEST_F(DirectFireMissilesTest, ABoltIsALineThroughItsObjectsAndNothingForAnEmptyList) {
    ObjectPool* bolts = ChildPool(BoltTemplate());
    GameObject* go = bolts->Pop();
    go->SetActive(true);
    auto* bolt = go->GetComponent<Lightning>();
    auto* line = go->GetComponent<LineRenderer>();
    std::vector<Ref<GameObject>> four;
    for (int i = 0; i < 4; ++i) {
        GameObject* o = MakeObject("Link");
        o->transform()->SetPosition({static_cast<float>(i), 1.f, 0.f});
        four.emplace_back(o);
    }
    struct Case {
        size_t objects;
        int points;
    };
    // A single object gives two points at the same place, so the line still has a start and an
    // end. The empty list comes last, on a bolt that already has points, and so also shows that
    // old points are dropped.
    for (const Case& c : {Case{4, 4}, Case{1, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.objects);
        bolt->SetLightning(std::vector<Ref<GameObject>>(four.begin(), four.begin() + c.objects));
        EXPECT_EQ(line->positionCount(), c.points);
        if (c.points == 2) {
            EXPECT_EQ(line->GetPosition(0), line->GetPosition(1));
        }
    }
    // The calls above took no game time, so this is 0.2 s into the bolt's life; by 0.45 s it has
    // to be gone, even though its last list was empty.
    Advance(0.2f);
    EXPECT_LT(line->startColor.a, 0.6f);
    Advance(0.25f);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(DirectFireMissilesTest, RainDropsWhileItsCountIsAboveWhatItDropped) {
    // Both limits give three drops, because the count dropped so far is compared with the limit as
    // it is: 2 is below 2.5, so a third falls, and 3 is not.
    for (float max : {3.f, 2.5f}) {
        SCOPED_TRACE(max);
        // Names differ between the two passes, so the second starts with pools that hold none of
        // the first pass's drops.
        Template drop = KindTemplate<Missile>(max == 3.f ? "Drop3" : "Drop25");
        // Two copies are made up front and three are needed, so the pool also has to grow during
        // the rain.
        ObjectPool* drops = ChildPool(drop, 2);
        SingleMissileShooter* s =
            ShooterOf(KindTemplate<RainMissile>(max == 3.f ? "Rain3" : "Rain25", [max](RainMissile& m) {
                m.rainIntervalTime = 0.5f;
                m.maxChildMissile = max;
            }));
        auto* rain = Fire<RainMissile>(s, {0.f, 1.f}, {}, drops);
        // Drops are due at 0.5, 1.0 and 1.5 s. The checks at 0.45, 0.55 and 1.65 s find 0, 1 and
        // 3, and the one at 2.65 s finds no fourth.
        Advance(0.45f);
        EXPECT_EQ(drops->UsingPoolCnt(), 0);
        Advance(0.1f);
        EXPECT_EQ(drops->UsingPoolCnt(), 1);
        Advance(1.1f);
        EXPECT_EQ(drops->UsingPoolCnt(), 3);
        Advance(1.f);
        EXPECT_EQ(drops->UsingPoolCnt(), 3);
        rain->OutOfScreenInit();
    }
}

TEST_F(DirectFireMissilesTest, ARotationChildDealsAFractionAndLeavesWithTheCarriersVelocity) {
    Template childTpl = KindTemplate<RotationChildMissile>("Spin", [](RotationChildMissile& m) {
        m.alliveTime = 0.5f;
        m.decreaseSolidityValue = 2.f;
    });
    ObjectPool* children = ChildPool(childTpl);
    SingleMissileShooter* s = ShooterOf(KindTemplate<RotationMissile>("Spinner", [](RotationMissile& m) {
        m.shootIntervalTime = 0.3f;
        m.power = 100.f;
    }));
    auto* carrier = Fire<RotationMissile>(s, {0.f, 0.f}, {1.f, 0.f}, children);
    // Just past the first interval of 0.3 s, so exactly one pair of children is out.
    Advance(0.32f);
    std::vector<RotationChildMissile*> out;
    for (auto* c : GameObject::FindObjectsOfType<RotationChildMissile>())
        if (c->IsFlying()) out.push_back(c);
    ASSERT_EQ(out.size(), 2u);
    // The carrier's solidity of 10 is divided by the child's value of 2.
    EXPECT_FLOAT_EQ(out[0]->GetSolidity(), 5.f);
    Step(0.02f);
    // Opposite pushes about the carrier's velocity.
    Vector2 sum = out[0]->rigidbody2D->velocity + out[1]->rigidbody2D->velocity;
    // With equal and opposite pushes p about the carrier's velocity c, (c + p) + (c - p) = 2c, so
    // half the sum is the carrier's velocity again.
    EXPECT_NEAR(sum.x / 2.f, carrier->rigidbody2D->velocity.x, 0.1f);
    Advance(0.5f);
    EXPECT_FALSE(out[0]->IsFlying()) << "a child lives only its time";
    // A divisor of zero leaves the full solidity of 10.
    out[0]->decreaseSolidityValue = 0.f;
    EXPECT_FLOAT_EQ(out[0]->GetSolidity(), 10.f) << "no division by zero";
}

TEST_F(DirectFireMissilesTest, AShowerLaunchesAllButItsLastUnlessBonusAndReturnsWhenTheyEnd) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    Template showerTpl{.name = "Shower", .build = [](GameObject& go) {
                           auto* skill = go.AddComponent<MeteorSkill>();
                           // Five meteors are built as inactive children of the shower, at x = -2
                           // to 2, and listed in missileList; a shot then switches on as many as
                           // it needs.
                           for (int i = 0; i < 5; ++i) {
                               GameObject* m = GameObject::Create("Meteor", go.transform());
                               m->transform()->SetLocalPosition({static_cast<float>(i) - 2.f, 4.f, 0.f});
                               m->AddComponent<Rigidbody2D>()->gravityScale = 0.f;
                               m->AddComponent<CircleCollider2D>()->radius = 0.05f;
                               skill->missileList.emplace_back(m->AddComponent<MeteorMissile>());
                               m->SetActive(false);
                           }
                       }};
    GameObject* go = MakeObject("SkillShooter");
    auto* skillShooter = go->AddComponent<SkillShooter>();
    // Template and item are handed over before Init, which comes last, before the first shot.
    skillShooter->missilePref = showerTpl;
    skillShooter->Setting(Item(10.f, 2), false);
    skillShooter->Init();
    auto flying = [] {
        int n = 0;
        for (auto* m : GameObject::FindObjectsOfType<MeteorMissile>()) n += m->IsFlying() ? 1 : 0;
        return n;
    };
    skillShooter->location = Location::Left;
    skillShooter->Shoot(1.f);
    EXPECT_EQ(flying(), 0) << "the left twin never launches";
    skillShooter->location = Location::Right;
    // Cleared so that a reload from the left shot can't be what refuses this one.
    skillShooter->reloading = false;
    skillShooter->Shoot(1.f);
    EXPECT_EQ(flying(), 4);
    // The pool counts the shower as one object, however many of its meteors are flying.
    EXPECT_EQ(skillShooter->missilePool->UsingPoolCnt(), 1);
    // Clearing the stage ends the flying meteors; the steps after it give the shower time to go
    // back once none is left.
    stage->StageClearEvent.Raise();
    Step();
    Step();
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(skillShooter->missilePool->UsingPoolCnt(), 0) << "a spent shower is back in its pool";

    // The third bonus belongs to mount category 2, the one this shooter was set up with. It
    // releases the fifth meteor, which the plain shot held back.
    abilities->Hold(AbilityFileName::ThirdMissileBonus, 50.f);
    skillShooter->reloading = false;
    skillShooter->Shoot(1.f);
    EXPECT_EQ(flying(), 5);
    int bonus = 0;
    for (auto* m : GameObject::FindObjectsOfType<MeteorMissile>())
        if (m->IsFlying() && m->isBonusMissile) {
            ++bonus;
            // Half of the item's solidity: 10 × 0.5.
            EXPECT_FLOAT_EQ(m->GetSolidity(), 5.f);
        }
    EXPECT_EQ(bonus, 1);
}

}  // namespace
