// A contact sheet of the direct-fire shots on the real "Main", headless: one of each kind laid out on a
// grid over the play field (the beam fired by its launcher, the bolt drawn between two points), checked at
// their pixels against the frame without them, and saved to screenshots/direct_fire_contact_sheet.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/content/ContentFixture.h"
#include "weapons/base/Missile.h"
#include "weapons/missiles/Lightning.h"
#include "weapons/shooters/LaserMissileShooter.h"

namespace {

class DirectFireArtScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        GameObject::Find("EnemyMgr")->SetActive(false);
        // In play: the lobby's panels are put away and the camera frames the field.
        ButtonClick_UI::Instance()->StartButtonClicked();
        Play(1.2f);  // the camera has framed the field
    }
    // Frames of play, the player's turns passed as they come.
    void Play(float seconds) {
        for (float t = 0.f; t < seconds; t += kFrame) {
            CoolTime_UI* gauge = GameObject::FindObjectOfType<CoolTime_UI>(true);
            if (gauge && gauge->isMyTurn) gauge->FinishMyTurn();
            Step();
        }
    }
    // A shot template held still where it is put (not launched: it only shows its art).
    static GameObject* Still(const std::string& path, Vector2 at) {
        GameObject* go = Instantiate(Resources::Load(path), {at.x, at.y, 0.f}, 0.f);
        if (!go) return nullptr;
        if (auto* body = go->GetComponent<Rigidbody2D>()) body->gravityScale = 0.f;
        return go;
    }
    // The frame is drawn at its height over the camera's orthographic height, centred on the camera; its
    // rows count from the bottom.
    Vector2 Pixel(Vector2 world, const Image& frame) const {
        Camera* camera = Camera::main();
        Vector3 c = camera->transform()->position();
        float k = static_cast<float>(frame.height()) / (2.f * camera->orthographicSize);
        return {static_cast<float>(frame.width()) / 2.f + (world.x - c.x) * k,
                static_cast<float>(frame.height()) / 2.f + (world.y - c.y) * k};
    }
    // The world point drawn at (x, y) of the frame, as fractions of its width and of its height from the top.
    Vector2 At(float x, float y) {
        Image frame = Frame();
        Camera* camera = Camera::main();
        Vector3 c = camera->transform()->position();
        float k = static_cast<float>(frame.height()) / (2.f * camera->orthographicSize);
        return {c.x + (x - 0.5f) * static_cast<float>(frame.width()) / k,
                c.y - (y - 0.5f) * static_cast<float>(frame.height()) / k};
    }
    // Pixels within `radius` px of world point `at` that differ from `before`.
    int Changed(const Image& before, const Image& after, Vector2 at, int radius = 8) const {
        Vector2 p = Pixel(at, after);
        int n = 0;
        for (int y = static_cast<int>(p.y) - radius; y <= static_cast<int>(p.y) + radius; ++y)
            for (int x = static_cast<int>(p.x) - radius; x <= static_cast<int>(p.x) + radius; ++x) {
                if (x < 0 || y < 0 || x >= after.width() || y >= after.height()) continue;
                Color32 a = before.GetPixel(x, y), b = after.GetPixel(x, y);
                n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 40 ? 1 : 0;
            }
        return n;
    }
    Image Frame() { return engine->System<RenderSystem>().CaptureFrame(); }
};

TEST_F(DirectFireArtScenarioTest, EveryShotShowsItsArtOnTheContactSheet) {
    const std::vector<std::string> shots = {
        "ShotCarrier",     "VolleyMissile",         "BurstMissile",     "TwinMissile", "FanMissile",
        "HomingMissile",   "PacManMissile",         "BoomerangMissile", "RainCarrier", "RainDrop",
        "RotationCarrier", "ChainLightningMissile", "RotationChild"};
    // The beam first: it takes 0.5 s to grow to its width. Its launcher stands at the right.
    const Vector2 beamAt = At(0.88f, 0.7f);
    GameObject* launcher =
        Instantiate(Resources::Load("Prefabs/Shooters/LaserMissileShooter"), {beamAt.x, beamAt.y, 0.f}, 0.f);
    ASSERT_NE(launcher, nullptr);
    auto* laser = launcher->GetComponent<LaserMissileShooter>();
    laser->Setting(CatalogueShooter("Shooter", 0, "Shooter_Main", "LaserMissileShooter"), false);
    laser->Init();
    laser->Shoot(1.f);
    Play(0.6f);
    const Image before = Frame();

    std::vector<Vector2> cells;
    for (size_t i = 0; i < shots.size(); ++i)
        cells.push_back(
            At(0.12f + 0.17f * static_cast<float>(i % 5), 0.22f + 0.1f * static_cast<float>(i / 5)));
    for (size_t i = 0; i < shots.size(); ++i)
        ASSERT_NE(Still("Prefabs/Missiles/" + shots[i], cells[i]), nullptr) << shots[i];
    // A meteor of the shower, shown at its place.
    GameObject* shower = Instantiate(Resources::Load("Prefabs/Missiles/MeteorShower"), {0.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(shower, nullptr);
    const Vector2 meteorAt = At(0.63f, 0.42f);
    shower->transform()->SetPosition({meteorAt.x, meteorAt.y, 0.f});
    Transform* meteor = shower->transform()->GetChild(0);
    meteor->SetLocalPosition({0.f, 0.f, 0.f});
    meteor->gameObject()->SetActive(true);
    meteor->GetComponent<Rigidbody2D>()->gravityScale = 0.f;
    // A bolt between two points.
    GameObject* a = MakeObject("BoltStart");
    GameObject* b = MakeObject("BoltEnd");
    const Vector2 from = At(0.12f, 0.55f), to = At(0.6f, 0.5f);
    a->transform()->SetPosition({from.x, from.y, 0.f});
    b->transform()->SetPosition({to.x, to.y, 0.f});
    GameObject* bolt = Instantiate(Resources::Load("Prefabs/Missiles/LightningBolt"));
    ASSERT_NE(bolt, nullptr);
    bolt->GetComponent<Lightning>()->SetLightning({a, b});
    Step();

    const Image after = Frame();
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(after.SavePng("screenshots/direct_fire_contact_sheet.png"));
    for (size_t i = 0; i < shots.size(); ++i) EXPECT_GE(Changed(before, after, cells[i]), 12) << shots[i];
    EXPECT_GE(Changed(before, after, meteorAt), 12) << "meteor";
    EXPECT_GE(Changed(before, after, (from + to) * 0.5f, 3), 3) << "bolt";
    // The beam: its red core straight above the launcher.
    Vector2 p = Pixel(beamAt + Vector2{0.f, 2.f}, after);
    Color32 core = after.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(core.r, core.g + 60) << "beam";
}

}  // namespace
