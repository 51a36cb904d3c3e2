// The developer tools in the real scenes: without the developer switch neither the test panel nor the
// frame-rate read-out exists; with it the lobby's TEST button opens the panel, ADD GOLD fills the wallet
// and DELETE ALL DATA wipes every stored setting and boots again into the first-run intro.
#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "core/dev/DevSwitch.h"
#include "core/dev/FPSDisplay.h"
#include "core/dev/Test.h"
#include "core/stage/GoldMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/storage/SettingsStore.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"

namespace {

// Each test sets DevSwitch::on before calling Boot(), because the frame-rate read-out is looked
// for as soon as the boot scene is up, and only then loads the lobby, where the test panel is
// found.
class DevToolsScenarioTest : public ContentFixture {
  protected:
    void TearDown() override {
        // The switch is a static, so it would outlast the test; clearing it here lets the next one
        // start with it off, as the first test asserts.
        DevSwitch::on = false;
        ContentFixture::TearDown();
    }
    // Flushes the load and runs one frame, so callers can look up the boot scene's objects as soon
    // as this returns.
    void Boot() {
        SceneManager::LoadScene(Scenes::kBoot);
        SceneManager::FlushLoads();
        Step();
    }
};

TEST_F(DevToolsScenarioTest, WithoutTheSwitchThereIsNoTestPanelAndNoReadOut) {
    ASSERT_FALSE(DevSwitch::on);
    Boot();
    LoadMainAsReturningPlayer();
    Advance(1.f);
    // The argument true takes in inactive objects, so a panel that was merely hidden would fail
    // this too. The leading :: is needed because plain Test would name the fixture's gtest base
    // class.
    EXPECT_TRUE(GameObject::FindObjectsOfType<::Test>(true).empty());
    EXPECT_TRUE(GameObject::FindObjectsOfType<FPSDisplay>(true).empty());
    EXPECT_EQ(GameObject::Find("Canvas/TestButton"), nullptr);
}

TEST_F(DevToolsScenarioTest, TheSwitchBringsTheReadOutOnceAndTheLobbysTestPanel) {
    DevSwitch::on = true;
    Boot();
    ASSERT_EQ(GameObject::FindObjectsOfType<FPSDisplay>().size(), 1u);
    LoadMainAsReturningPlayer();
    Advance(1.f);
    // A second boot in the same process: if every boot added a read-out, the count below would be
    // 2.
    Boot();
    LoadMainAsReturningPlayer();
    Advance(1.f);
    EXPECT_EQ(GameObject::FindObjectsOfType<FPSDisplay>().size(), 1u) << "one read-out across loads";

    GameObject* open = GameObject::Find("Canvas/TestButton");
    ASSERT_NE(open, nullptr);
    ::Test* test = GameObject::FindObjectOfType<::Test>(true);
    ASSERT_TRUE(test && test->testPanel);
    EXPECT_FALSE(test->testPanel->activeSelf());
    ClickUi(*engine, open);
    ASSERT_TRUE(test->testPanel->activeSelf());

    GoldMgr* wallet = GoldMgr::Instance();
    ASSERT_NE(wallet, nullptr);
    // Read before the click, so the checks measure the increase whatever the wallet already held.
    const int gold = wallet->Gold(), diamonds = wallet->Diamond();
    ClickUi(*engine, GameObject::Find("Canvas/TestPanel/AddGoldButton"));
    EXPECT_EQ(wallet->Gold(), gold + ::Test::kGrant);
    EXPECT_EQ(wallet->Diamond(), diamonds + ::Test::kGrant);
    // Asks the store rather than the wallet, so a grant kept only in memory fails here.
    EXPECT_EQ(SecurePrefs::Default().GetInt("Gold"), gold + ::Test::kGrant) << "stored at once";

    ClickUi(*engine, GameObject::Find("Canvas/TestPanel/CloseButton"));
    EXPECT_FALSE(test->testPanel->activeSelf());
}

TEST_F(DevToolsScenarioTest, DeleteAllDataWipesBothStoresAndBootsAsAFreshInstall) {
    DevSwitch::on = true;
    Boot();
    SecurePrefs::Default().SetBool("IntroFinish", true);
    SettingsStore::Default().SetString("zorvanUUID", "device-1");  // the client library's own key
    LoadMainAsReturningPlayer();
    Advance(1.f);
    // Proves the key exists before the wipe; otherwise its absence afterwards would show nothing.
    ASSERT_TRUE(SecurePrefs::Default().HasKey("IntroFinish"));
    ::Test* test = GameObject::FindObjectOfType<::Test>(true);
    ASSERT_NE(test, nullptr);
    test->OpenTestPanel();
    Step();
    ClickUi(*engine, GameObject::Find("Canvas/TestPanel/DeleteAllDataButton"));
    SceneManager::FlushLoads();
    EXPECT_EQ(Active(), Scenes::kBoot);
    EXPECT_FALSE(SecurePrefs::Default().HasKey("IntroFinish"));
    EXPECT_FALSE(SecurePrefs::Default().HasKey("IsTutorialFirst"));
    EXPECT_FALSE(SettingsStore::Default().HasKey("zorvanUUID"));
    // Saved: a new process finds the store empty too.
    SettingsStore::Reset();
    EXPECT_FALSE(SettingsStore::Default().HasKey("zorvanUUID"));
    EXPECT_FALSE(SecurePrefs::Default().HasKey("SingleMissileShooter"));
    // Polls until boot hands over to another scene, for at most 2 simulated seconds.
    ASSERT_TRUE(StepUntil([] { return Active() != Scenes::kBoot; }, 2.f));
    EXPECT_EQ(Active(), Scenes::kIntro) << "the first-run intro again";
    // The wipe leaves the static switch on, so the read-out is still expected after this second
    // boot, and still only once.
    EXPECT_EQ(GameObject::FindObjectsOfType<FPSDisplay>().size(), 1u);
}

}  // namespace
