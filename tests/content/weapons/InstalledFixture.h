// The real "Main" as a returning player opens it, the stage started with its own waves held back, and what
// the installed-weapon scenarios lay out at fixed places: a player mount pointing up from (0, -1.5) with a
// catalogue entry's template on it, enemy planets, parked enemy planes, and play that goes on through the
// player's turns.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/content/ContentFixture.h"
#include "weapons/base/Missile.h"
#include "weapons/base/MultiPoolMissile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/shooters/MultiPoolMissileShooter.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

class InstalledFixture : public ContentFixture {
  public:
    static constexpr Vector3 kMount{0.f, -1.5f, 0.f};

  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        if (GameObject* spawner = GameObject::Find("EnemyMgr")) spawner->SetActive(false);
        ButtonClick_UI::Instance()->StartButtonClicked();
        Step();
    }

  public:
    // The catalogue record `fileName` of the shooter file `file` (mount category `number`).
    static std::shared_ptr<ShooterInfo> Item(const std::string& file, int number,
                                             const std::string& fileName) {
        return CatalogueShooter("Shooter", number, file, fileName);
    }

    // `info` mounted on a player mount at kMount (rotation `angle`), initialised; null when it did not mount.
    Shooter* Mount(const std::shared_ptr<ShooterInfo>& info, float angle = 0.f, bool isEnemy = false) {
        GameObject* go = GameObject::Create("TestMount");
        go->transform()->SetPosition(kMount);
        go->transform()->SetRotation(angle);
        auto* mount = go->AddComponent<ShooterEquipment>();
        mount->isEnemy = isEnemy;
        mount->Equip(info);
        Shooter* shooter = mount->shooter;
        if (shooter) shooter->Init();
        return shooter;
    }

    // The one missile of `shooter` in flight (or null).
    static Missile* Launched(Shooter* shooter) {
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->IsFlying() && m->shooter.get() == shooter && m->missilePool == shooter->missilePool)
                return m;
        return nullptr;
    }
    // One missile of `shooter` launched from `at` with `velocity`, as a shooter fills one in.
    template <class M = Missile>
    static M* Launch(Shooter* shooter, Vector3 at, Vector2 velocity, float angle = 0.f) {
        GameObject* go = shooter->missilePool->Pop();
        auto* m = go->GetComponent<Missile>();
        m->shooter = shooter;
        m->missilePool = shooter->missilePool;
        m->isEnemy = shooter->isEnemy;
        if (auto* multi = dynamic_cast<MultiPoolMissileShooter*>(shooter))
            if (auto* carrier = dynamic_cast<MultiPoolMissile*>(m))
                carrier->childMissilePool = multi->childMissilePool;
        go->SetActive(true);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(angle);
        if (m->rigidbody2D) m->rigidbody2D->velocity = velocity;
        return dynamic_cast<M*>(m);
    }
    static ObjectPool* ChildPool(Shooter* shooter) {
        auto* multi = dynamic_cast<MultiPoolMissileShooter*>(shooter);
        return multi ? multi->childMissilePool.get() : nullptr;
    }

    static Planet* PlanetAt(Vector3 at, const char* kind = "Small_Default") {
        GameObject* go = Instantiate(*Resources::Load(std::string("Prefabs/EnemyPlanets/") + kind), at, 0.f);
        return go ? go->GetComponent<Planet>() : nullptr;
    }
    // An enemy plane parked at `at` (it flies at `speed` along its nose).
    static Enemy* PlaneAt(Vector3 at, float speed = 0.f, float angle = 0.f) {
        GameObject* go = Instantiate(*Resources::Load("Prefabs/Enemies/EnemyPlane"), at, angle);
        go->SetActive(true);
        auto* plane = go->GetComponent<Enemy>();
        plane->moveSpeed = plane->originMoveSpeed = speed;
        return plane;
    }

    static int Solid(const Destructible& piece) {
        int n = 0;
        for (const Color32& c : piece.colorArr) n += c.IsClear() ? 0 : 1;
        return n;
    }

    void EndTurn() {
        CoolTime_UI* gauge = GameObject::FindObjectOfType<CoolTime_UI>(true);
        if (gauge && gauge->isMyTurn) gauge->FinishMyTurn();
    }
    // Frames until `pred` holds or `seconds` of play pass, the player's turns passed as they come.
    template <class P>
    bool PlayUntil(P&& pred, float seconds) {
        for (float t = 0.f; t <= seconds; t += kFrame) {
            if (pred()) return true;
            EndTurn();
            Step();
        }
        return pred();
    }
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }
    // Ends play (a cleared stage) and plays on until its end event has run.
    void EndPlay() {
        StageMgr::Instance()->EndStage(true);
        Play(0.4f);
    }

    static Vector3 Where(Component* c) { return c->transform()->position(); }
};
