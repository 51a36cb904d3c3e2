// The endless look switches following the lobby's mode events.
#include "world/endless/ObjectCtrls_Infinity.h"

#include <gtest/gtest.h>

#include "core/endless/InfinityModeMgr.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Drives the endless object switches through an InfinityModeMgr, whose two mode events the Endless
// and Stages helpers raise by hand. Each test takes its object inactive, adds the switch, fills in
// its public fields and only then activates the object, so that the switch wakes with its settings
// in place. The expectations read the plain result on the object: its active flag, its position or
// its sprite.
class ObjectCtrlsInfinityTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    }
    void Endless() { mode->InfinityModeAct.Raise(); }
    void Stages() { mode->DefaultModeAct.Raise(); }
    InfinityModeMgr* mode = nullptr;
};

TEST_F(ObjectCtrlsInfinityTest, AnObjectHiddenInTheEndlessModeComesBackOnTheReturn) {
    GameObject* go = MakeObject("Badge");
    go->SetActive(false);
    auto* ctrl = go->AddComponent<ObjectActiveStateCtrl_Infinity>();
    ctrl->ActiveState_Infinity = false;
    ctrl->ActiveState_Default = true;
    go->SetActive(true);
    Endless();
    EXPECT_FALSE(go->activeSelf());
    // The object is inactive by now, so its switch has to hear this event while switched off; a
    // subscription dropped on deactivation would leave the object hidden for good.
    Stages();
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(ObjectCtrlsInfinityTest, TheActiveSwitchAppliesTheCurrentModeAtCreation) {
    // The flag is set without raising an event, so the switch has to read it for itself when the
    // object is activated.
    mode->isInfinityMode = true;
    GameObject* go = MakeObject("Badge");
    go->SetActive(false);
    go->AddComponent<ObjectActiveStateCtrl_Infinity>()->ActiveState_Infinity = false;
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(ObjectCtrlsInfinityTest, SwitchesWokenBeforeTheModeSwitchFollowItFromTheirStart) {
    // The manager is off while both switches wake and on again before the frame runs, which leaves
    // the hookup to the Step below.
    mode->gameObject()->SetActive(false);
    GameObject* hidden = MakeObject("Badge");
    hidden->SetActive(false);
    auto* shown = hidden->AddComponent<ObjectActiveStateCtrl_Infinity>();
    shown->ActiveState_Infinity = true;
    shown->ActiveState_Default = false;
    hidden->SetActive(true);
    GameObject* moved = MakeObject("Panel");
    moved->SetActive(false);
    moved->AddComponent<ObjectPositionCtrl_Infinity>()->infinityPos = {-4.f, 5.f};
    moved->SetActive(true);
    mode->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(hidden->activeSelf()) << "the stage mode applied once it follows";
    Endless();
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(Vector2(moved->transform()->position()), Vector2(-4.f, 5.f));
}

TEST_F(ObjectCtrlsInfinityTest, ThePositionSwitchMovesBetweenItsTwoPlacesAtZeroDepth) {
    GameObject* go = MakeObject("Panel");
    // The depth of 3 is there to be lost: both moves write a depth of 0, including the one back to
    // the first place.
    go->transform()->SetPosition({1.f, 2.f, 3.f});
    go->SetActive(false);
    go->AddComponent<ObjectPositionCtrl_Infinity>()->infinityPos = {-4.f, 5.f};
    go->SetActive(true);
    Endless();
    EXPECT_EQ(go->transform()->position(), Vector3(-4.f, 5.f, 0.f));
    Stages();
    EXPECT_EQ(go->transform()->position(), Vector3(1.f, 2.f, 0.f));
}

TEST_F(ObjectCtrlsInfinityTest, TheImageSwitchSwapsTheSpriteAndGivesItBack) {
    GameObject* go = MakeObject("Icon");
    go->SetActive(false);
    auto* image = go->AddComponent<UI::Image>();
    // Both sprites are 4 by 4, so only which one the image holds tells the two modes apart.
    auto origin = Sprite::Create(Texture::Create(4, 4));
    auto endless = Sprite::Create(Texture::Create(4, 4));
    image->sprite = origin;
    go->AddComponent<ObjectImageCtrl_Infinity>()->infinitySprite = endless;
    go->SetActive(true);
    EXPECT_EQ(image->sprite, origin) << "nothing at creation";
    Endless();
    EXPECT_EQ(image->sprite, endless);
    Stages();
    EXPECT_EQ(image->sprite, origin);
}

}  // namespace
