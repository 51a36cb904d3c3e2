// The player is armed through the hangar, on the real game from Boot: a new player's first stage has the
// starting shooter on the main mount, a returning player gets their stored loadout back, and the lobby's
// INFINITY button switches to the endless mode with the planet still armed.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Scenes.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/turn/CannonAim.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/RectTransform.h"
#include "lobby/hangar/MissileSlot.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/ScriptedPointer.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"

namespace {

class ArmingScenarioTest : public ContentFixture {
  protected:
    // Boots the game on the data folder as it is and waits for "Main" and its first frames.
    void BootToMain() {
        SceneManager::LoadScene(SceneManager::NameOfBuildIndex(0));
        ASSERT_TRUE(StepUntil([] { return Active() == Scenes::kMain; }, 20.f));
        Step();
        Step();
    }
    static ShooterEquipmentMgr* Loadout() {
        GameObject* group = GameObject::Find("MyPlanet/Skin/Shooters_1");
        return group ? group->GetComponent<ShooterEquipmentMgr>() : nullptr;
    }
    static std::string Mounted(const Ref<ShooterEquipment>& mount) {
        return mount && mount->isSet && mount->settingInfo ? mount->settingInfo->fileName : "";
    }
    void Tap(GameObject* go) {
        auto* rect = dynamic_cast<UI::RectTransform*>(go->transform());
        ASSERT_NE(rect, nullptr);
        ScriptedPointer(*engine).Tap(*rect, [this] { Step(); });
    }
    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }
};

TEST_F(ArmingScenarioTest, ANewPlayersFirstStageHasTheStartingShooterOnTheMainMount) {
    BootToMain();
    ShooterEquipmentMgr* loadout = Loadout();
    ASSERT_NE(loadout, nullptr);
    ASSERT_FALSE(loadout->mainMslots.empty()) << "the hangar lists the catalogue's main shooters";
    ButtonClick_UI::Instance()->StartButtonClicked();
    Step();

    EXPECT_EQ(Mounted(loadout->main), "SingleMissileShooter");
    ASSERT_NE(loadout->main->shooter, nullptr);
    EXPECT_EQ(CannonAim::Instance()->shooters.front(), loadout->main->shooter);
    // The first-run grant owns the first main and side shooters and stores them as the loadout.
    EXPECT_EQ(Prefs().GetInt("SingleMissileShooter", 0), 1);
    EXPECT_EQ(Prefs().GetInt("MultiMissileShooter", 0), 1);
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Main"), "SingleMissileShooter");
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Side"), "MultiMissileShooter");
    // The mounted record is the slot's own levelled copy, and the slot shows it equipped.
    EXPECT_EQ(loadout->main->settingInfo, loadout->mainMslots.front()->upgradeMissileInfo);
    EXPECT_TRUE(loadout->mainMslots.front()->isSet);
}

TEST_F(ArmingScenarioTest, AReturningPlayerGetsTheStoredLoadoutBack) {
    Prefs().SetBool("IntroFinish", true);
    Prefs().SetBool("IsTutorialFirst", false);
    for (const char* owned : {"SingleMissileShooter", "MultipleMissileShooter"}) Prefs().SetInt(owned, 2);
    Prefs().SetString("MountingInfo_Default_Main", "SingleMissileShooter");
    Prefs().SetString("MountingInfo_Default_Side", "MultipleMissileShooter");
    Prefs().SetString("MountingInfo_Default_Bottom", "NoSuchShooter");  // a removed item: skipped, kept
    Prefs().Save();
    BootToMain();
    ShooterEquipmentMgr* loadout = Loadout();
    ASSERT_NE(loadout, nullptr);
    ButtonClick_UI::Instance()->StartButtonClicked();
    Step();

    EXPECT_EQ(Mounted(loadout->main), "SingleMissileShooter");
    ASSERT_NE(loadout->main->shooter, nullptr);
    EXPECT_EQ(loadout->main->settingInfo, loadout->mainMslots.front()->upgradeMissileInfo);
    // The stored side shooter is the one restored (the first side slot stays unowned and unequipped).
    MissileSlot* side = loadout->EqualNameSlot("MultipleMissileShooter");
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(side->isSet);
    EXPECT_FALSE(loadout->sideMslots.front()->isSet);
    EXPECT_FALSE(Prefs().HasKey("MultiMissileShooter"));
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Side"), "MultipleMissileShooter");
    EXPECT_EQ(Mounted(loadout->bottom_left), "");
    EXPECT_EQ(Prefs().GetString("MountingInfo_Default_Bottom"), "NoSuchShooter");
    EXPECT_EQ(Prefs().GetInt("SingleMissileShooter", 0), 2) << "no first-run grant for a returning player";
}

TEST_F(ArmingScenarioTest, TheInfinityButtonSwitchesTheLobbyToTheEndlessModeStillArmed) {
    BootToMain();
    auto* reveal = GameObject::FindObjectOfType<InfinityModeButton>(true);
    ASSERT_NE(reveal, nullptr);
    GameObject* button = reveal->gameObject();
    button->SetActive(true);  // shown from the second world on; this player is in the first
    Tap(button);

    EXPECT_TRUE(InfinityModeMgr::IsInfinityMode());
    EXPECT_EQ(Mounted(Loadout()->main), "SingleMissileShooter");
    EXPECT_EQ(Prefs().GetString("MountingInfo_Main0"), "SingleMissileShooter");
    Tap(button);
    EXPECT_FALSE(InfinityModeMgr::IsInfinityMode());
    EXPECT_EQ(Mounted(Loadout()->main), "SingleMissileShooter");
}

}  // namespace
