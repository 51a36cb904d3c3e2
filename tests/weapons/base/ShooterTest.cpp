// The shooter base and the single-missile shot: reload timing with every speed factor, the first-reload
// wait, restarts, the try-out, pools shared per template, the shot itself with its bonus and power-up.
#include "weapons/base/Shooter.h"

#include <gtest/gtest.h>

#include "core/endless/InfinityModeMgr.h"
#include "core/hud/ReloadEffectColorChanger_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/ui/Image.h"
#include "lobby/hangar/PreviewMgr.h"
#include "lobby/skins/SkinEffect.h"
#include "tests/weapons/fixtures/WeaponFixture.h"

namespace {

// Checks when a shooter may fire again and what one shot sends out, in a scene whose clock moves
// by calls to Step and Advance. A shooter starts out owing a one-time wait before its first
// reload; Ready marks that wait as spent, so timing tests see the plain reload time, and
// TimeToLoaded then measures it. Abilities, passives, plants and mode managers are shared by the
// shooters of a test, so a factor switched on stays on until the test clears it. Missile counts
// are read from the pool, which player and enemy shooters of one template share.
class ShooterTest : public WeaponFixture {
  protected:
    // Seconds from now until the shooter is loaded (frames of 1/60 s), or -1 after `limit`.
    float TimeToLoaded(Shooter* s, float limit = 10.f) {
        float t = 0.f;
        // The count moves in whole frames, so a result can miss the exact time slightly; callers
        // allow 2.5 frames.
        while (s->IsReload() && t < limit) {
            Step();
            t += kFrame;
        }
        // A reload that outlasts the limit gives -1 instead of the limit, so it can't pass for a
        // measured time.
        return s->IsReload() ? -1.f : t;
    }
    // A shooter whose first-reload wait is spent.
    SingleMissileShooter* Ready(std::shared_ptr<ShooterInfo> info) {
        SingleMissileShooter* s = MakeShooter(std::move(info));
        s->initStage = true;
        return s;
    }
};

TEST_F(ShooterTest, TheStageStartReloadsEveryShooterWithTheFirstWait) {
    SingleMissileShooter* s = MakeShooter(Item(10.f, 0, 2.f));
    // With a 2 s reload the end has to fall between 3.45 s and 3.55 s, which puts the extra first
    // wait at about 1.5 s.
    buttons->OnStartButtonClickEvent.Raise();
    EXPECT_TRUE(s->IsReload());
    Advance(3.45f);
    EXPECT_TRUE(s->IsReload());
    Advance(0.1f);
    EXPECT_FALSE(s->IsReload());

    // Only the first reload of a shooter object waits.
    s->Reload();
    EXPECT_NEAR(TimeToLoaded(s), 2.f, 2.5f * kFrame);
}

TEST_F(ShooterTest, EverySpeedFactorMultipliesTheReload) {
    auto* skins = MakeWith<SkinEffect>("SkinEffect");
    auto* endless = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    // The second argument of Item is the mount category: 0 main, 1 side, 2 side-bottom, 3 bottom.
    // The skin factors depend on it.
    SingleMissileShooter* main = Ready(Item(10.f, 0));
    SingleMissileShooter* side = Ready(Item(10.f, 1));
    SingleMissileShooter* sideBottom = Ready(Item(10.f, 2));
    SingleMissileShooter* bottom = Ready(Item(10.f, 3));
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Shooter* shooter;
        float speed;
    };
    // The rows depend on their order, because a setup adds to what earlier rows left on. The
    // passive gives 1.5, FastReloadTime makes it 1.5 × 1.2 = 1.8, and the side skin makes it 1.8 ×
    // 1.3 = 2.34 for the side shooter. Moving or removing a row changes the expected speeds after
    // it.
    const Case cases[] = {
        {"no factor", [] {}, main, 1.f},
        {"the booster passive", [&] { passives->boosterPassiveTurnNum = 1; }, main, 1.5f},
        {"FastReloadTime at 0.2", [&] { abilities->Hold(AbilityFileName::FastReloadTime, 10.f, 5.f, 2); },
         main, 1.8f},
        {"the fast side skin leaves the main shooter", [&] { skins->isFastSecondShooter = true; }, main,
         1.8f},
        {"the fast side skin", [] {}, side, 2.34f},
        {"the fast bottom skin leaves the side-bottom shooter unchanged",
         [&] {
             // The factors of the earlier rows are taken off here, so the speeds expected from
             // this row on are built up from 1 again.
             skins->isFastSecondShooter = false;
             passives->boosterPassiveTurnNum = 0;
             abilities->held.clear();
         },
         sideBottom, 1.f},
        {"the fast bottom skin", [&] { skins->isFastThirdAndForthShooter = true; }, bottom, 1.3f},
        {"a booster outside the endless mode does nothing", [&] { main->SetBoosterValue(10.f, 2.f); }, main,
         1.f},
        {"a booster in the endless mode", [&] { endless->isInfinityMode = true; }, main, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        EXPECT_NEAR(c.shooter->ReloadSpeed(), c.speed, 1e-5f);
    }

    // The worked case: booster passive, FastReloadTime 0.2 and the fast side skin reload 2.34 times as fast.
    endless->isInfinityMode = false;
    // The table switched these factors off halfway, so they are set again for the timed reload.
    passives->boosterPassiveTurnNum = 1;
    abilities->Hold(AbilityFileName::FastReloadTime, 20.f);
    skins->isFastSecondShooter = true;
    // The reload time is set to the same number as the speed, so the reload should last 2.34 /
    // 2.34 = 1 s.
    side->reloadTime = 2.34f;
    side->Reload();
    EXPECT_NEAR(TimeToLoaded(side), 1.f, 2.5f * kFrame);
}

TEST_F(ShooterTest, ABoosterEndsWithItsTimerAndOverlapsDoNotStack) {
    SingleMissileShooter* s = Ready(Item(10.f));
    s->SetBoosterValue(1.f, 2.f);
    Advance(0.5f);
    // The second booster starts while the first has 0.5 s left. Its factor replaces the running
    // one: 3, not 2 × 3 = 6.
    s->SetBoosterValue(1.f, 3.f);
    EXPECT_FLOAT_EQ(s->boosterValue, 3.f);
    // At 1.1 s the first timer has run out, while the second would have lasted until 1.5 s.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(s->boosterValue, 1.f);  // the first one's end resets the factor
}

TEST_F(ShooterTest, PlantsCutTheReloadTimeOfTheShootersTheyServe) {
    Plant(PlantType::All, -1.f, 10.f);
    Plant(PlantType::All, -1.f, 20.f);
    Plant(PlantType::Second, -1.f, 50.f);  // side shooters only
    SingleMissileShooter* s = MakeShooter(Item(10.f, 0, 2.f));
    // The percentages are added before they are applied: 2 × (1 - 0.30) = 1.4. Applied one after
    // the other they would give 2 × 0.9 × 0.8 = 1.44.
    EXPECT_FLOAT_EQ(s->reloadTime, 1.4f);
    SingleMissileShooter* turret = MakeShooter(Item(10.f, 0, 2.f), true);
    EXPECT_FLOAT_EQ(turret->reloadTime, 2.f);  // the player's plants serve the player's shooters
}

TEST_F(ShooterTest, AnEnemyShooterNeverReloads) {
    SingleMissileShooter* turret = MakeShooter(Item(10.f), true);
    turret->Reload();
    EXPECT_FALSE(turret->IsReload());
    // Two shots with no time between them both launch, since no reload stands between them.
    turret->Shoot(1.f);
    turret->Shoot(1.f);
    EXPECT_EQ(turret->missilePool->UsingPoolCnt(), 2);
}

TEST_F(ShooterTest, DuringTheTryOutShootersFireWithoutReloading) {
    auto* preview = MakeWith<PreviewMgr>("PreviewMgr");
    SingleMissileShooter* s = MakeShooter(Item(10.f));
    // A reload is forced on first; outside the try-out it would refuse both shots.
    s->reloading = true;
    preview->isPreview = true;
    s->Shoot(0.7f);
    s->Shoot(0.7f);
    EXPECT_EQ(s->missilePool->UsingPoolCnt(), 2);
    // Cleared by hand so that the check below shows that Reload itself started nothing.
    s->reloading = false;
    s->Reload();
    EXPECT_FALSE(s->IsReload());
}

TEST_F(ShooterTest, AShooterDeactivatedDuringAReloadStartsItOverWhenItComesBack) {
    SingleMissileShooter* s = Ready(Item(10.f, 0, 1.f));
    s->Reload();
    Advance(0.5f);
    s->gameObject()->SetActive(false);
    // The object stays off for longer than the whole reload, so a timer that went on running
    // unseen would have finished by now.
    Advance(2.f);
    EXPECT_FALSE(s->IsReload());  // not left "reloading" for good
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->IsReload());
    // The full 1 s is due again, not the 0.5 s that was left at the deactivation.
    EXPECT_NEAR(TimeToLoaded(s), 1.f, 2.5f * kFrame);
}

TEST_F(ShooterTest, AContinueRestartsTheReloadFromZero) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    SingleMissileShooter* s = Ready(Item(10.f, 0, 1.f));
    s->Reload();
    // Only 0.2 s of the old reload is left when the continue is raised, so still reloading 0.5 s
    // later proves a restart.
    Advance(0.8f);
    stage->StageContinuEvent.Raise();
    EXPECT_TRUE(s->IsReload());
    Advance(0.5f);
    EXPECT_TRUE(s->IsReload());  // the old reload would have ended by now
    EXPECT_NEAR(TimeToLoaded(s), 0.5f, 2.5f * kFrame);
}

TEST_F(ShooterTest, MissilesShareOnePoolPerTemplate) {
    SingleMissileShooter* a = MakeShooter(Item(10.f));
    // The second shooter is an enemy: the side makes no difference to which pool is used.
    SingleMissileShooter* b = MakeShooter(Item(10.f), true);
    EXPECT_EQ(a->missilePool.get(), b->missilePool.get());
    // The size is still that of one shooter's request, so the second shooter added no copies.
    EXPECT_EQ(a->missilePool->allPoolCnt, a->poolSize_1);
    EXPECT_EQ(pools->PoolDic().count("TestMissile"), 1u);
}

// --- The shot
// ------------------------------------------------------------------------------------------------

TEST_F(ShooterTest, AShotLaunchesOneMissileFromTheMuzzleAndStartsTheReload) {
    SingleMissileShooter* s = Ready(Item(10.f));
    s->transform()->SetPosition({1.f, 2.f, 0.f});
    s->transform()->SetRotation(-90.f);  // the muzzle points right
    s->Shoot(0.5f);
    EXPECT_TRUE(s->IsReload());
    ASSERT_EQ(s->missilePool->UsingPoolCnt(), 1);
    // The pool also holds idle copies, so the launched missile is picked out by being active.
    Missile* m = nullptr;
    for (Missile* candidate : GameObject::FindObjectsOfType<Missile>())
        if (candidate->gameObject()->activeInHierarchy()) m = candidate;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shooter.get(), s);
    EXPECT_EQ(m->missilePool.get(), s->missilePool.get());
    EXPECT_FALSE(m->isEnemy);
    EXPECT_FALSE(m->isBonusMissile);
    // The muzzle sits 0.3 ahead of the shooter; turned to the right, that gives x = 1 + 0.3 and
    // leaves y at 2. This is read before the step below, which lets the launch force move the
    // missile.
    EXPECT_NEAR(m->transform()->position().x, 1.3f, 1e-4f);
    EXPECT_NEAR(m->transform()->position().y, 2.f, 1e-4f);
    EXPECT_EQ(s->cnt_Z, 1);
    Step(0.02f);
    // A force for one physics step: 500 × 0.5 × 0.02 s / mass 1.
    EXPECT_NEAR(m->rigidbody2D->velocity.x, 5.f, 1e-3f);
    EXPECT_NEAR(m->rigidbody2D->velocity.y, 0.f, 1e-3f);

    s->Shoot(1.f);  // refused while reloading
    EXPECT_EQ(s->missilePool->UsingPoolCnt(), 1);
}

TEST_F(ShooterTest, TheBonusShotFollowsForTheMatchingMountCategoryOnly) {
    abilities->Hold(AbilityFileName::SecondMissileBonus, 50.f);
    SingleMissileShooter* main = Ready(Item(10.f, 0));
    main->Shoot(1.f);
    // Longer than the delay of a bonus shot, so one that was wrongly due would have shown up.
    Advance(0.2f);
    EXPECT_EQ(main->missilePool->UsingPoolCnt(), 1);

    abilities->Hold(AbilityFileName::FirstMissileBonus, 50.f);
    // The reload of the first shot is still running and would refuse this one.
    main->reloading = false;
    main->Shoot(1.f);
    EXPECT_EQ(main->missilePool->UsingPoolCnt(), 2);
    // The bonus missile is expected between 0.05 s and 0.12 s after the shot. The counts include
    // the first shot's missile, which is still out: 2 before the bonus, 3 after it.
    Advance(0.05f);
    EXPECT_EQ(main->missilePool->UsingPoolCnt(), 2);
    Advance(0.07f);
    ASSERT_EQ(main->missilePool->UsingPoolCnt(), 3);
    int bonus = 0;
    for (Missile* m : GameObject::FindObjectsOfType<Missile>())
        if (m->isBonusMissile) {
            ++bonus;
            // The held 50 % becomes a factor of 0.5, so a missile of solidity 10 deals 10 × 0.5 =
            // 5.
            EXPECT_FLOAT_EQ(m->bonuseMissileValue, 0.5f);
            EXPECT_FLOAT_EQ(m->GetSolidity(), 5.f);
        }
    EXPECT_EQ(bonus, 1);

    SingleMissileShooter* turret = MakeShooter(Item(10.f, 0), true);
    turret->Shoot(1.f);
    Advance(0.2f);
    EXPECT_EQ(turret->missilePool->UsingPoolCnt(), 4);  // one more, no bonus for an enemy
}

TEST_F(ShooterTest, ThePowerUpRidesTheWholeShotAndIsClearedAfterIt) {
    abilities->Hold(AbilityFileName::FirstMissileBonus, 50.f);
    SingleMissileShooter* s = Ready(Item(10.f, 0));
    // A stand-alone activation effect with a tinted image, so the colour change that comes with
    // the power-up can be read.
    GameObject* effect = MakeObject("Loaded");
    auto* changer = effect->AddComponent<ReloadEffectColorChanger_UI>();
    changer->image = MakeObject("Tint", effect)->AddComponent<UI::Image>();
    s->activationEffect = effect;
    s->SetPowerUpItem(true);
    EXPECT_EQ(changer->image->color, Color::red());
    s->Shoot(1.f);
    EXPECT_TRUE(s->getPowerUpItem);  // until the bonus shot is done
    Advance(0.15f);
    EXPECT_FALSE(s->getPowerUpItem);
    EXPECT_EQ(changer->image->color, Color::white());
    // Both the main and the bonus missile carry the power-up. They keep their own flag, which
    // outlives the clearing of the shooter's.
    int carried = 0;
    for (Missile* m : GameObject::FindObjectsOfType<Missile>()) carried += m->getPowerUpItem ? 1 : 0;
    EXPECT_EQ(carried, 2);

    SingleMissileShooter* turret = MakeShooter(Item(10.f), true);
    turret->SetPowerUpItem(true);
    EXPECT_FALSE(turret->getPowerUpItem);
}

}  // namespace
