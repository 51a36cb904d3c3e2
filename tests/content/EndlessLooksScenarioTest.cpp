// The look switches of "Main"'s field: the lobby's endless mode moves the star field to the middle of the
// endless framing, shows the nebula and turns the lobby's light violet; the return to the stages puts each
// back, and the stage played then starts with the stage look.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "tests/content/ContentFixture.h"

namespace {

class EndlessLooksScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        stars = GameObject::Find("Starfield");
        nebula = FindInactive("InfinityNebula");
        GameObject* light = GameObject::Find("LobbyLight");
        image = light ? light->GetComponent<UI::Image>() : nullptr;
    }
    static GameObject* FindInactive(const char* name) {
        for (Transform* t : GameObject::FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name == name) return t->gameObject();
        return nullptr;
    }
    void SwitchMode() {
        InfinityModeMgr::Instance()->InfinityModeButtonClick();
        Step();
    }

    GameObject* stars = nullptr;
    GameObject* nebula = nullptr;
    UI::Image* image = nullptr;
};

TEST_F(EndlessLooksScenarioTest, TheEndlessModeSwitchesTheFieldsLooksAndTheStagesSwitchThemBack) {
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(nebula, nullptr);
    ASSERT_NE(image, nullptr);
    const Vector3 stagePos = stars->transform()->position();
    const std::shared_ptr<Sprite> stageLight = image->sprite;
    EXPECT_FALSE(nebula->activeSelf()) << "no nebula in the stage mode";

    SwitchMode();
    ASSERT_TRUE(InfinityModeMgr::IsInfinityMode());
    EXPECT_EQ(Vector2(stars->transform()->position()), Vector2(0.f, 0.f));
    EXPECT_TRUE(nebula->activeSelf());
    EXPECT_NE(image->sprite, stageLight);

    SwitchMode();
    ASSERT_FALSE(InfinityModeMgr::IsInfinityMode());
    EXPECT_EQ(Vector2(stars->transform()->position()), Vector2(stagePos));
    EXPECT_FALSE(nebula->activeSelf());
    EXPECT_EQ(image->sprite, stageLight);

    // A stage started now plays with the stage look.
    StageMgr::Instance()->currentStageNum = 0;
    ButtonClick_UI::Instance()->StartButtonClicked();
    Advance(1.f);
    EXPECT_FALSE(nebula->activeSelf());
    EXPECT_EQ(Vector2(stars->transform()->position()), Vector2(stagePos));
}

TEST_F(EndlessLooksScenarioTest, AnEndlessRunHidesWhatOnlyAStageUsesAndAStageShowsItAgain) {
    const char* stageOnly[] = {"StageSelect/StageText", "StageDefaultUI/CurrentStageProgress",
                               "StageDefaultUI/PassiveButton", "StageDefaultUI/PassivePanel"};
    auto shown = [](const char* path) {
        GameObject* go = GameObject::Find(std::string("Canvas/") + path);
        return go && go->activeInHierarchy();
    };
    SwitchMode();
    ButtonClick_UI::Instance()->InfinityModeStartButtonClicked();
    Advance(3.f);
    ASSERT_TRUE(GameObject::Find("Canvas/StageDefaultUI")) << "the play HUD is up";
    for (const char* path : stageOnly) EXPECT_FALSE(shown(path)) << path << " in the endless run";

    // Back in the stage mode, a stage played shows them all.
    SwitchMode();
    ASSERT_FALSE(InfinityModeMgr::IsInfinityMode());
    StageMgr::Instance()->currentStageNum = 0;
    ButtonClick_UI::Instance()->StartButtonClicked();
    Advance(3.f);
    for (const char* path : stageOnly) EXPECT_TRUE(shown(path)) << path << " in a stage";
}

}  // namespace
