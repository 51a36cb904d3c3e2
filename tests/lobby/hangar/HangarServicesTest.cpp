// The small hangar services the stage flow and the play field rely on: tabs, base plants, slots and levels,
// passive items, the loadout selector.
#include <gtest/gtest.h>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/BaseEquipmentMgr.h"
#include "lobby/hangar/CategoryButtonGroup2.h"
#include "lobby/hangar/EquipmentMountingPanel_UI.h"
#include "lobby/hangar/EquipmentSelect_Infinity.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/passives/PassiveEquipment.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Adds nothing to the headless fixture: each test builds just the services it needs.
class HangarServicesTest : public HeadlessFixture {};

TEST_F(HangarServicesTest, TabsBehaveAsRadioButtons) {
    auto* group = MakeWith<CategoryButtonGroup2>("Tabs");
    std::vector<CategoryButton2*> tabs;
    int clicks = 0, releases = 0;
    for (int i = 0; i < 3; ++i) {
        auto* tab = MakeWith<CategoryButton2>("Tab", group->gameObject());
        tab->slot = MakeObject("Slot");
        tab->category = MakeObject("Category");
        // The counters are shared by all three tabs and captured by reference, so they show the
        // total number of events, not which tab raised them.
        tab->buttonClicked.Add([&] { ++clicks; });
        tab->buttonRelease.Add([&] { ++releases; });
        group->categoryButtons.push_back(tab);
        tabs.push_back(tab);
    }
    group->ButtonClick(tabs[1]);
    EXPECT_TRUE(tabs[1]->IsPressed());
    EXPECT_TRUE(tabs[1]->slot->activeSelf());
    EXPECT_FALSE(tabs[0]->slot->activeSelf());
    EXPECT_EQ(clicks, 1);
    // One press gives a release for every tab in the group, three in all, but a click for one
    // alone. Listeners to buttonRelease must therefore cope with a release on a tab that was not
    // pressed.
    EXPECT_EQ(releases, 3);
    group->ButtonClick(tabs[1]);
    EXPECT_EQ(clicks, 1) << "pressing the pressed tab does nothing";
    group->ButtonClick(tabs[2]);
    EXPECT_FALSE(tabs[1]->IsPressed());
    EXPECT_TRUE(tabs[2]->category->activeSelf());
    // originIndex matches the tab's position in categoryButtons, so the order of the push_back
    // calls matters.
    EXPECT_EQ(tabs[2]->originIndex, 2);
}

TEST_F(HangarServicesTest, StageStartCollectsTheMountedPlantsAndClosesTheMountingPanel) {
    auto* buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
    auto* stage = MakeWith<StageMgr>("StageMgr");
    // Gives the stage manager one planet group, so its list is not empty when the start event
    // arrives.
    stage->stagePlanet.push_back(std::make_shared<PlanetStageGroup>());
    auto* mgr = MakeWith<BaseEquipmentMgr>("BaseEquipmentMgr");
    auto* panel = MakeWith<EquipmentMountingPanel_UI>("MountingPanel");
    // Three mounts, two of them set. All three have a plant with a Base component, so the expected
    // count of 2 depends on isSet alone.
    for (bool set : {true, false, true}) {
        auto* mount = MakeWith<BaseEquipment>("Base");
        mount->isSet = set;
        mount->pref = MakeObject("Plant", mount->gameObject());
        mount->pref->AddComponent<Base>();
        mgr->baseEquipments.push_back(mount);
    }
    // Nothing calls the manager or the panel directly: both have to react to the start event
    // through their own subscriptions.
    buttons->OnStartButtonClickEvent.Raise();
    EXPECT_EQ(mgr->bases.size(), 2u);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(HangarServicesTest, LevelsAreStoredAndShownAndMakeTheSlotAvailable) {
    auto* slot = MakeWith<MissileSlot>("Slot");
    slot->disablePanel = MakeObject("Disable");
    slot->missileSlotClick = MakeWith<MissileSlotClick>("Click", slot->gameObject());
    slot->missileSlotClick->missileSlot = slot;
    // Starts the slot as unavailable, so the later check on interactible proves that the level-up
    // switched it on.
    slot->missileSlotClick->SetDisable();
    auto* upgrade = MakeWith<UpgradeButton>("Upgrade", slot->gameObject());
    upgrade->missileSlot = slot;
    upgrade->key = "SingleMissileShooter";
    upgrade->lvText = MakeWith<UI::Text>("Lv");
    slot->upgradeButton = upgrade;
    // A key that was never stored reads as level 0, which means not owned.
    EXPECT_EQ(upgrade->GetUpgradeNum(), 0);
    // A single call has to do four things: store the level under the button's key, refresh the
    // text, make the slot clickable and hide the panel that covers it.
    upgrade->IncreaseUpgrade(1);
    EXPECT_EQ(upgrade->GetUpgradeNum(), 1);
    EXPECT_EQ(SecurePrefs::Default().GetInt("SingleMissileShooter"), 1);
    EXPECT_EQ(upgrade->lvText->text, "Lv. 1");
    EXPECT_TRUE(slot->missileSlotClick->interactible);
    EXPECT_FALSE(slot->disablePanel->activeSelf());
}

TEST_F(HangarServicesTest, EquipMarksOnlyOwnedSlots) {
    auto* slot = MakeWith<MissileSlot>("Slot");
    // Two clearly different colours, so the background tells whether the slot is marked as
    // equipped or back to its default.
    slot->pressColor = Color::red();
    slot->defaultColor = Color::blue();
    auto* click = MakeWith<MissileSlotClick>("Click", slot->gameObject());
    click->missileSlot = slot;
    click->equipedLine = MakeObject("Line");
    click->edge = MakeObject("Edge");
    click->bgImage = MakeWith<UI::Image>("Bg");
    click->equipedLine->SetActive(false);
    // interactible still has its initial value here, and equipping such a slot must leave isSet
    // alone.
    click->ConfirmEquip(0);
    EXPECT_FALSE(slot->isSet) << "not owned: nothing";
    click->interactible = true;
    click->ConfirmEquip(0);
    EXPECT_TRUE(slot->isSet);
    EXPECT_TRUE(click->equipedLine->activeSelf());
    EXPECT_EQ(click->bgImage->color, Color::red());
    // Removal undoes the mark completely: isSet is cleared, the edge is hidden and the default
    // colour returns. It works with a null argument.
    click->ConfirmRemove(nullptr);
    EXPECT_FALSE(slot->isSet);
    EXPECT_FALSE(click->edge->activeSelf());
    EXPECT_EQ(click->bgImage->color, Color::blue());
}

TEST_F(HangarServicesTest, PassiveItems) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    auto* passive = MakeWith<PassiveEquipment>("Passive");
    auto* button = MakeWith<PassiveContentsButton_UI>("DoubleReward");
    button->maskImage = MakeWith<UI::Image>("Mask");
    // Starts the mask empty, so the full mask checked below must come from using the item.
    button->maskImage->fillAmount = 0.f;
    passive->doubleCoinButton = button;
    passive->DoubleCoin();
    EXPECT_TRUE(stage->doubleCoin);
    EXPECT_FALSE(button->interactalbe);
    EXPECT_EQ(button->maskImage->fillAmount, 1.f);

    // With no turns left both factors are a neutral 1, so callers can multiply by them without
    // asking whether an item is active.
    EXPECT_EQ(passive->GetPowerUp(), 1.f);
    EXPECT_EQ(passive->GetBoosterCoolTime(), 1.f);
    // The factors depend on whether turns are left, not on how many: two turns give 3 for the
    // power-up, and one turn gives 1.5 for the booster.
    passive->powerUpPassiveTurnNum = 2;
    passive->boosterPassiveTurnNum = 1;
    EXPECT_EQ(passive->GetPowerUp(), 3.f);
    EXPECT_EQ(passive->GetBoosterCoolTime(), 1.5f);

    passive->decreaseCoolTimeAnim = MakeObject("Anim");
    passive->decreaseCoolTimeAnim->SetActive(false);
    passive->StartDecreaseCoolTimeAnim();
    EXPECT_TRUE(passive->decreaseCoolTimeAnim->activeSelf());
    Time::SetTimeScale(0.f);  // real time: it runs during pauses
    // The animation object must switch itself off within 1.1 s although scaled time stands still.
    Advance(1.1f);
    EXPECT_FALSE(passive->decreaseCoolTimeAnim->activeSelf());
}

TEST_F(HangarServicesTest, EndlessSelectorFollowsTheModeAndHidesOnStart) {
    auto* buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
    auto* mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
    auto* selector = MakeWith<EquipmentSelect_Infinity>("Selector");
    selector->myPlanet = MakeObject("MyPlanet")->transform();
    // A tilt that the final check can tell from upright; starting at 0 would prove nothing.
    selector->myPlanet->SetRotation(40.f);
    // The mode flag has not been set yet, and Appear then hides the selector instead of showing
    // it.
    selector->Appear();
    EXPECT_FALSE(selector->gameObject()->activeSelf());
    mode->isInfinityMode = true;
    selector->Appear();
    EXPECT_TRUE(selector->gameObject()->activeSelf());
    buttons->OnInfinityModeStartButtonClickEvent.Raise();
    EXPECT_FALSE(selector->gameObject()->activeSelf());
    // The start event hid the selector but left the mode flag set, so Appear can bring it back.
    // Disappear then has something to hide, and the planet must be upright at the end.
    selector->Appear();
    selector->Disappear();
    EXPECT_FALSE(selector->gameObject()->activeSelf());
    EXPECT_EQ(selector->myPlanet->rotation(), 0.f);
}

}  // namespace
