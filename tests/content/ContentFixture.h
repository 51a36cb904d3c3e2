// The headless fixture with the game's content registered (scenes, sounds), as the game starts.
#pragma once

#include <string>

#include "content/Content.h"
#include "core/catalogue/JsonParser.h"
#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/base/ShooterEquipmentMgr.h"

// "Main" as a returning player opens it: the tutorial done, no chain of Next reloads running.
inline void LoadMainAsReturningPlayer() {
    StageMgr::continueNum = 0;
    StageMgr::continueStartStageNum = 0;
    SecurePrefs::Default().SetBool("IsTutorialFirst", false);
    SecurePrefs::Default().Save();
    SceneManager::LoadScene("Main");
}

// Mounts the starting main shooter (the single missile shooter of the catalogue) on the first loadout of
// the player's planet in "Main", as a new player's hangar has it; the loadout, or null when the catalogue
// or the planet lacks what it needs.
inline ShooterEquipmentMgr* EquipStartingMainShooter() {
    auto* parser = GameObject::Create("Catalogue")->AddComponent<JsonParser>();
    std::shared_ptr<ShooterInfo> single;
    for (auto& info : parser->GetShooterInfo("Shooter", 0, "Shooter_Main"))
        if (info->fileName == "SingleMissileShooter") single = info;
    GameObject* skin = GameObject::Find("MyPlanet/Skin");
    Transform* mount = skin ? skin->transform()->Find("Shooters_1") : nullptr;
    auto* loadout = mount ? mount->GetComponent<ShooterEquipmentMgr>() : nullptr;
    if (!single || !loadout) return nullptr;
    loadout->Equip(single, false, 0);
    return loadout;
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
