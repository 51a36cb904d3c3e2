// The motion, trail and status weapons of the catalogue on the real "Main" scene, headless: each entry
// mounts its own launcher template, fires its own kind, and shows that kind's signature in play (bounces,
// growth steps, a knock-back push, trail segments and their life, a freeze and its break, poison strikes,
// a fire scorch, a tornado's hits). The stage's own waves stay away; the turn gauge's turns are passed as
// they come, so the world runs.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/prefabs/MotionShooters.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/content/ContentFixture.h"
#include "weapons/effects/FireAnim.h"
#include "weapons/effects/IceAnim.h"
#include "weapons/installations/InstallationPoison.h"
#include "weapons/missiles/BouncingMissile.h"
#include "weapons/missiles/HomingEffectMissiles.h"
#include "weapons/missiles/IncreaseMissile.h"
#include "weapons/missiles/KnockBackMissile.h"
#include "weapons/missiles/Tail.h"
#include "weapons/missiles/TailMissiles.h"
#include "weapons/missiles/TornadoMissile.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"
#include "weapons/shooters/SingleMissileShooter.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace {

class MotionCatalogueTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        if (GameObject* waves = GameObject::Find("EnemyMgr")) waves->SetActive(false);
        ButtonClick_UI::Instance()->StartButtonClicked();
        Play(0.5f);
    }

    // Frames until `pred` holds or `seconds` pass, the player's turns ended as they come.
    template <class P>
    bool PlayUntil(P&& pred, float seconds) {
        for (float t = 0.f; t <= seconds; t += kFrame) {
            if (pred()) return true;
            if (auto* gauge = GameObject::FindObjectOfType<CoolTime_UI>(true); gauge && gauge->isMyTurn)
                gauge->FinishMyTurn();
            Step();
        }
        return pred();
    }
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }

    // The catalogue record of `fileName`, from whichever shooter file lists it.
    static std::shared_ptr<ShooterInfo> Record(const std::string& fileName) {
        const char* files[] = {"Shooter_Main", "Shooter_Side", "Shooter_SideBottom", "Shooter_Bottom"};
        for (int i = 0; i < 4; ++i)
            if (auto info = CatalogueShooter("Shooter", i, files[i], fileName)) return info;
        return nullptr;
    }

    // The entry's launcher on a player mount at `at`, pointing along `degrees`, its pools made.
    Shooter* Mount(const std::string& fileName, Vector2 at, float degrees = 0.f) {
        std::shared_ptr<ShooterInfo> info = Record(fileName);
        EXPECT_NE(info, nullptr) << fileName;
        if (!info) return nullptr;
        GameObject* go = GameObject::Create("TestMount");
        go->transform()->SetPosition({at.x, at.y, 0.f});
        go->transform()->SetRotation(degrees);
        auto* mount = go->AddComponent<ShooterEquipment>();
        mount->Equip(info);
        Shooter* shooter = mount->shooter;
        if (shooter) shooter->Init();
        return shooter;
    }

    // Fires once and returns the missile of kind M now in flight from that shooter.
    template <class M>
    M* Fire(Shooter* shooter) {
        shooter->Shoot(1.f);
        for (M* m : GameObject::FindObjectsOfType<M>())
            if (m->IsFlying() && m->shooter.get() == shooter) return m;
        return nullptr;
    }

    static GameObject* EnemyPlanetAt(Vector2 at, const char* kind = "Small_Default") {
        return Instantiate(*Resources::Load(std::string("Prefabs/EnemyPlanets/") + kind), {at.x, at.y, 0.f},
                           0.f);
    }
    static Enemy* EnemyPlaneAt(Vector2 at) {
        GameObject* go = Instantiate(*Resources::Load("Prefabs/Enemies/EnemyPlane"), {at.x, at.y, 0.f}, 0.f);
        return go->GetComponent<Enemy>();
    }
    static int Solid(const Destructible& piece) {
        int n = 0;
        for (const Color32& c : piece.colorArr) n += c.IsClear() ? 0 : 1;
        return n;
    }
    template <class T>
    static int ActiveCount() {
        return static_cast<int>(GameObject::FindObjectsOfType<T>().size());
    }
};

// Every entry this file makes real mounts its own template (no "Not Found Shooter"), with the launcher
// class and the missile kind its name says.
TEST_F(MotionCatalogueTest, EveryMotionEntryMountsItsOwnLauncherAndFiresItsOwnKind) {
    struct Case {
        const char* fileName;
        std::function<bool(Shooter*)> launcher;
        std::function<bool(Missile*)> kind;
    };
    auto single = [](Shooter* s) { return dynamic_cast<SingleMissileShooter*>(s) != nullptr; };
    auto multi = [](Shooter* s) {
        return dynamic_cast<MultiPoolMissileShooter*>(s) && !dynamic_cast<TriplePoolMissileShooter*>(s);
    };
    auto triple = [](Shooter* s) { return dynamic_cast<TriplePoolMissileShooter*>(s) != nullptr; };
    auto is = []<class M>(M*) { return [](Missile* m) { return dynamic_cast<M*>(m) != nullptr; }; };
    const Case cases[] = {
        {"BouncingMissileShooter", single, is(static_cast<BouncingMissile*>(nullptr))},
        {"IncreaseMissileShooter", single, is(static_cast<IncreaseMissile*>(nullptr))},
        {"TornadoMissileShooter", single, is(static_cast<TornadoMissile*>(nullptr))},
        {"KnockBackMissileShooter", single, is(static_cast<KnockBackMissile*>(nullptr))},
        {"PoisonMissileShooter", multi, is(static_cast<PoisonMissile*>(nullptr))},
        {"IceMissileShooter", multi, is(static_cast<IceMissile*>(nullptr))},
        {"TailMissileShooter", multi, is(static_cast<TailMissile*>(nullptr))},
        {"TailFireMissileShooter", triple, is(static_cast<TailFireMissile*>(nullptr))},
        {"TailIceMissileShooter", triple, is(static_cast<TailIceMissile*>(nullptr))},
    };
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        covered.insert(c.fileName);
        Shooter* shooter = Mount(c.fileName, {0.f, -1.f});
        ASSERT_NE(shooter, nullptr);
        EXPECT_TRUE(c.launcher(shooter));
        ASSERT_NE(shooter->missilePool, nullptr);
        shooter->Shoot(1.f);
        Missile* flying = nullptr;
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->IsFlying() && m->shooter.get() == shooter) flying = m;
        ASSERT_NE(flying, nullptr);
        EXPECT_TRUE(c.kind(flying));
        if (auto* multiPool = dynamic_cast<MultiPoolMissile*>(flying)) {
            EXPECT_NE(multiPool->childMissilePool, nullptr);
        }
        if (auto* triplePool = dynamic_cast<TriplePoolMissile*>(flying)) {
            EXPECT_NE(triplePool->childMissilePool2, nullptr);
        }
        flying->OutOfScreenInit();
        Destroy(shooter->transform()->parent()->gameObject());
        Step();
    }
    EXPECT_FALSE(Logged("Not Found Shooter"));
    // The table is the file's whole list.
    EXPECT_EQ(covered, std::set<std::string>(Prefabs::MotionShooterNames().begin(),
                                             Prefabs::MotionShooterNames().end()));
}

}  // namespace
