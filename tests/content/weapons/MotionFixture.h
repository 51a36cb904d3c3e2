// The motion weapons' scenario fixture: the real "Main" scene with a returning player in play, the
// stage's own waves away, the turn gauge's turns passed as they come; catalogue launchers mounted on
// player mounts of their own, enemy planets and planes laid out at fixed places.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "tests/content/ContentFixture.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"

// Play with the player's turns ended as they come, so that the world runs.
class PlayingFixture : public ContentFixture {
  protected:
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
};

class MotionFixture : public PlayingFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        if (GameObject* waves = GameObject::Find("EnemyMgr")) waves->SetActive(false);
        ButtonClick_UI::Instance()->StartButtonClicked();
        Play(0.5f);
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
