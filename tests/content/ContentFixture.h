// The headless fixture with the game's content registered (scenes, sounds), as the game starts.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "core/catalogue/JsonParser.h"
#include "core/stage/StageMgr.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/ads/UserHelpReward.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"

// "Main" as a returning player opens it: the tutorial done, the starting shooter owned (level 1, so the
// first-run grant is behind them), no chain of Next reloads running, no failures counted towards the
// supply offer by an earlier run in this process.
inline void LoadMainAsReturningPlayer() {
    StageMgr::continueNum = 0;
    StageMgr::continueStartStageNum = 0;
    UserHelpReward::dieNum = 0;
    SecurePrefs::Default().SetBool("IsTutorialFirst", false);
    SecurePrefs::Default().SetInt("SingleMissileShooter", 1);
    SecurePrefs::Default().Save();
    SceneManager::LoadScene("Main");
    SceneManager::FlushLoads();
}

// The first loadout of the player's planet in "Main" once the hangar has mounted the starting main shooter
// (the single missile shooter); null while it is not mounted.
inline ShooterEquipmentMgr* StartingLoadout() {
    GameObject* skin = GameObject::Find("MyPlanet/Skin");
    Transform* mount = skin ? skin->transform()->Find("Shooters_1") : nullptr;
    auto* loadout = mount ? mount->GetComponent<ShooterEquipmentMgr>() : nullptr;
    if (!loadout || !loadout->main || !loadout->main->isSet || !loadout->main->settingInfo ||
        loadout->main->settingInfo->fileName != "SingleMissileShooter")
        return nullptr;
    return loadout;
}

// An enemy turret above the player's planet, facing it, carrying `info`; the turret, or null when it could
// not be mounted.
inline Shooter* EnemyTurretAbovePlanet(const std::shared_ptr<ShooterInfo>& info) {
    GameObject* turretMount = GameObject::Create("EnemyMount");
    turretMount->transform()->SetPosition({0.f, 0.5f, 0.f});
    turretMount->transform()->SetRotation(180.f);
    auto* mount = turretMount->AddComponent<ShooterEquipment>();
    mount->isEnemy = true;
    mount->Equip(info);
    Shooter* turret = mount->shooter;
    if (turret) turret->Init();
    return turret;
}

// The catalogue's record `name` in the shooter file `file` (category and number as the catalogue reads
// them); null when it is not there.
inline std::shared_ptr<ShooterInfo> CatalogueShooter(const std::string& category, int number,
                                                     const std::string& file, const std::string& name) {
    auto* parser = GameObject::Create("Catalogue")->AddComponent<JsonParser>();
    for (auto& info : parser->GetShooterInfo(category, number, file))
        if (info->fileName == name) return info;
    return nullptr;
}

// Writes the frame as it is drawn now to screenshots/<name>.png under the test's working folder.
inline bool SaveScreenshot(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path dir = fs::current_path() / "screenshots";
    std::error_code ec;
    fs::create_directories(dir, ec);
    Image frame = Engine::Current().System<RenderSystem>().CaptureFrame();
    return frame.SavePng((dir / (name + ".png")).string());
}

class ContentFixture : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name; }
};
