// One contact sheet of the motion, trail and status weapons on the real "Main" scene: each kind in flight
// held at a cell of a grid, the trails they dropped, the ice overlay, the fire scorch and the poison cloud
// on planets, and the dragon on its firing point. Each is checked at its pixels against the same frame
// before it was there; the picture goes to screenshots/motion_weapons.png.
#include <gtest/gtest.h>

#include "content/prefabs/MotionShooters.h"
#include "content/prefabs/Prefabs.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/StagePanel_UI.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/content/weapons/MotionFixture.h"
#include "weapons/dragon/Dragon.h"
#include "weapons/effects/FireAnim.h"
#include "weapons/effects/IceAnim.h"
#include "weapons/installations/InstallationPoison.h"
#include "weapons/missiles/IncreaseMissile.h"
#include "weapons/missiles/Tail.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/planet/DestroyPlanet.h"

namespace {

class MotionContactSheetTest : public MotionFixture {
  protected:
    static constexpr float kGlide = 1.2f;  // seconds the kinds fly before the picture
    static Color32 PixelAt(const Image& frame, Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return frame.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    Image Capture() { return engine->System<RenderSystem>().CaptureFrame(); }
};

TEST_F(MotionContactSheetTest, EachKindInFlightIsDrawnWhereItIs) {
    struct Cell {
        const char* fileName;
        Vector3 at;
    };
    const Cell cells[] = {
        {"BouncingMissileShooter", {-1.8f, 2.6f, 0.f}}, {"IncreaseMissileShooter", {0.f, 2.6f, 0.f}},
        {"TornadoMissileShooter", {1.8f, 2.6f, 0.f}},   {"KnockBackMissileShooter", {-1.8f, 1.2f, 0.f}},
        {"PoisonMissileShooter", {0.f, 1.2f, 0.f}},     {"IceMissileShooter", {1.8f, 1.2f, 0.f}},
        {"TailMissileShooter", {-1.8f, -0.4f, 0.f}},    {"TailFireMissileShooter", {0.f, -0.4f, 0.f}},
        {"TailIceMissileShooter", {1.8f, -0.4f, 0.f}},
    };
    // The effects on planets (and the dragon) get the lower row.
    const Vector3 icePlanet{-1.8f, -1.9f, 0.f}, firePlanet{0.f, -1.9f, 0.f}, cloudAt{1.8f, -1.9f, 0.f};
    const Vector3 dragonAt{-1.9f, -3.9f, 0.f};
    GameObject* planets[] = {EnemyPlanetAt({icePlanet.x, icePlanet.y}),
                             EnemyPlanetAt({firePlanet.x, firePlanet.y})};
    for (GameObject* p : planets)
        if (auto* aim = p->GetComponent<EnemyAutoAim>()) aim->SetEnabled(false);
    // The stage's title banner has come and gone.
    GameObject* banner = GameObject::FindObjectOfType<StagePanel_UI>(true)->gameObject();
    ASSERT_TRUE(PlayUntil([&] { return banner->activeSelf(); }, 3.f));
    ASSERT_TRUE(PlayUntil([&] { return !banner->activeSelf(); }, 6.f));
    Play(0.2f);
    const Image before = Capture();

    // The overlays, laid as their weapons lay them.
    auto pop = [](const Template& t) { return PoolMgr::Instance()->CreatePool(t.name, t, 1)->Pop(); };
    GameObject* iceGo = pop(Prefabs::IceOverlayPref());
    iceGo->GetComponent<IceAnim>()->Init(5.f, PlanetSize::Small, planets[0]->GetComponent<DestroyPlanet>(),
                                         PoolMgr::Instance()->PoolDic().at("IceOverlay").get());
    iceGo->transform()->SetPosition(icePlanet);
    iceGo->SetActive(true);
    GameObject* fireGo = pop(Prefabs::SkinFirePref());
    fireGo->GetComponent<FireAnim>()->Init(5.f, PlanetSize::Small,
                                           PoolMgr::Instance()->PoolDic().at("SkinFire").get());
    fireGo->transform()->SetPosition(firePlanet);
    fireGo->SetActive(true);
    GameObject* cloudGo = pop(*Resources::Load("Prefabs/Effects/PoisonMissileCloud"));
    cloudGo->GetComponent<InstallationPoison>()->pool =
        PoolMgr::Instance()->PoolDic().at("PoisonMissileCloud");
    cloudGo->transform()->SetPosition(cloudAt);
    cloudGo->SetActive(true);
    auto* dragon = GameObject::FindObjectOfType<Dragon>(true);
    ASSERT_NE(dragon, nullptr);
    // The dragon breathes from the free corner beside the player's planet.
    dragon->reloadTime = 100.f;
    dragon->startPoint->SetPosition(dragonAt);
    dragon->transform()->SetPosition({dragon->transform()->position().x, dragonAt.y, 0.f});
    dragon->gameObject()->SetActive(true);
    std::vector<Missile*> held;
    for (const Cell& c : cells) {
        Shooter* shooter = Mount(c.fileName, {c.at.x - 0.4f, c.at.y - 0.6f});
        ASSERT_NE(shooter, nullptr) << c.fileName;
        shooter->Shoot(1.f);
        Missile* m = nullptr;
        for (Missile* x : GameObject::FindObjectsOfType<Missile>())
            if (x->IsFlying() && x->shooter.get() == shooter) m = x;
        ASSERT_NE(m, nullptr) << c.fileName;
        held.push_back(m);
    }
    // Held at their cells; the trail missiles glide in from the left so that their trails trail.
    float flown = 0.f;
    auto hold = [&] {
        for (size_t i = 0; i < held.size(); ++i) {
            Missile* m = held[i];
            if (!m->IsFlying()) continue;
            m->rigidbody2D->gravityScale = 0.f;
            m->rigidbody2D->velocity = Vector2::zero();
            float glide = i >= 6 ? std::min(0.f, flown - kGlide) : 0.f;
            m->transform()->SetPosition(cells[i].at + Vector3{glide, 0.f, 0.f});
            if (i >= 6) m->transform()->SetRotation(-90.f);
        }
    };
    for (; flown < kGlide; flown += kFrame) {
        hold();
        if (auto* gauge = GameObject::FindObjectOfType<CoolTime_UI>(true); gauge && gauge->isMyTurn)
            gauge->FinishMyTurn();
        Step();
    }

    for (int i = 0; i < 2; ++i) {
        hold();
        Step();
    }
    const Image sheet = Capture();
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(sheet.SavePng("screenshots/motion_weapons.png"));

    for (size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(cells[i].fileName);
        ASSERT_TRUE(held[i]->IsFlying());
        EXPECT_FALSE(PixelAt(sheet, cells[i].at) == PixelAt(before, cells[i].at));
    }
    // Each trail missile's segments are drawn where they lie.
    for (size_t i = 6; i < 9; ++i) {
        SCOPED_TRACE(cells[i].fileName);
        int drawn = 0, segments = 0;
        for (Tail* t : GameObject::FindObjectsOfType<Tail>()) {
            if (t->shooter != held[i]->shooter) continue;
            ++segments;
            Vector3 p = t->transform()->position();
            drawn += PixelAt(sheet, p) == PixelAt(before, p) ? 0 : 1;
        }
        EXPECT_GT(segments, 0);
        EXPECT_GT(drawn, 0);
    }
    EXPECT_FALSE(PixelAt(sheet, icePlanet + Vector3{0.45f, 0.f, 0.f}) ==
                 PixelAt(before, icePlanet + Vector3{0.45f, 0.f, 0.f}));
    EXPECT_FALSE(PixelAt(sheet, firePlanet) == PixelAt(before, firePlanet));
    EXPECT_FALSE(PixelAt(sheet, cloudAt) == PixelAt(before, cloudAt));
    EXPECT_NEAR(dragon->transform()->position().x, dragonAt.x, 0.01f);
    EXPECT_FALSE(PixelAt(sheet, dragonAt) == PixelAt(before, dragonAt));
    EXPECT_GT(dragon->shots, 0);
}

}  // namespace
