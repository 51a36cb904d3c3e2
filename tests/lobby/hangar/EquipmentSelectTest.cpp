// The endless loadout selector: the shorter turn per choice and the renumbered buttons, a second choice
// during a turn ignored, every mode switch back to loadout 0 (a running turn killed), and a run's start
// hiding it with the planet upright.
#include "lobby/hangar/EquipmentSelect_Infinity.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/endless/InfinityModeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/ui/Text.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class EquipmentSelectTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
        mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
        planet = MakeObject("MyPlanet")->transform();
        mode->myPlanet = planet;
        GameObject* go = MakeObject("Selector");
        // The selector stays inactive until its planet and all four buttons are assigned, so
        // activating it on the last lines never meets a half-wired object.
        go->SetActive(false);
        selector = go->AddComponent<EquipmentSelect_Infinity>();
        selector->myPlanet = planet;
        for (int i = 0; i < 4; ++i) {
            auto* item = MakeWith<EquipmentSelectItem_Infinity>("Item", go);
            item->num = i;
            item->selectCtrl = selector;
            item->text = item->gameObject()->AddComponent<UI::Text>();
            selector->items.push_back(item);
        }
        go->SetActive(true);
        mode->select_Infinity = selector;
        mode->isInfinityMode = true;
    }
    // Looks a button up by the number it carries now, not by its place, because numbers move after
    // each choice. Returns nullptr for a number no button has; callers here use the result
    // unchecked, so pass 0 to 3.
    EquipmentSelectItem_Infinity* Numbered(int num) {
        for (const auto& item : selector->items)
            if (item->num == num) return item.get();
        return nullptr;
    }
    std::array<int, 4> Numbers() const {
        std::array<int, 4> out{};
        for (int i = 0; i < 4; ++i) out[i] = selector->items[i]->num;
        return out;
    }
    // The 1.1 s lets the turn end before returning. With a shorter wait, the next click would fall
    // into a running turn and be ignored.
    void Choose(int num) {
        Numbered(num)->OnClick();
        Advance(1.1f);
    }

    ButtonClick_UI* buttons = nullptr;
    InfinityModeMgr* mode = nullptr;
    Transform* planet = nullptr;
    EquipmentSelect_Infinity* selector = nullptr;
};

TEST_F(EquipmentSelectTest, ChoicesTurnTheShorterWayAndRenumber) {
    struct Case {
        int from, to;
        float turn;
        std::array<int, 4> numbers;  // of the buttons in scene order, after the choice
    };
    // One loadout is 90 degrees, and a step over half a turn goes the other way: 0 to 3 would be
    // 270, so it is -90. Exactly half a turn goes positive, as in 0 to 2 and 1 to 3. Afterwards
    // button i carries (i + to) % 4, so choosing 3 gives 3, 0, 1, 2.
    const Case cases[] = {
        {0, 3, -90.f, {3, 0, 1, 2}}, {0, 2, 180.f, {2, 3, 0, 1}}, {3, 0, 90.f, {0, 1, 2, 3}},
        {1, 3, 180.f, {3, 0, 1, 2}}, {2, 2, 0.f, {2, 3, 0, 1}},
    };
    for (const Case& c : cases) {
        mode->InfinityModeAct.Raise();  // back to loadout 0, the buttons numbered as built
        Advance(1.1f);
        ASSERT_EQ(Numbers(), (std::array<int, 4>{0, 1, 2, 3}));
        if (c.from != 0) Choose(c.from);
        // Read after the preparatory choice, so the difference covers the tested turn alone.
        float before = planet->localRotation();
        Choose(c.to);
        EXPECT_EQ(selector->GetSelectedNum(), c.to) << c.from << " to " << c.to;
        EXPECT_NEAR(planet->localRotation() - before, c.turn, 0.01f) << c.from << " to " << c.to;
        EXPECT_EQ(Numbers(), c.numbers) << c.from << " to " << c.to;
        // The label counts from one: number 3 shows "4".
        EXPECT_EQ(selector->items[0]->text->text, std::to_string(c.numbers[0] + 1));
    }
}

TEST_F(EquipmentSelectTest, ASecondChoiceDuringATurnIsIgnored) {
    Numbered(1)->OnClick();
    Advance(0.5f);
    Numbered(3)->OnClick();
    Advance(1.f);
    EXPECT_EQ(selector->GetSelectedNum(), 1);
    // 90 degrees belongs to loadout 1; had the second click counted, the planet would have ended
    // elsewhere.
    EXPECT_NEAR(planet->localRotation(), 90.f, 0.01f);
}

TEST_F(EquipmentSelectTest, AModeSwitchAlwaysReturnsToTheFirstLoadout) {
    Choose(2);
    Numbered(1)->OnClick();  // a turn under way when the switch comes
    Advance(0.3f);
    mode->isInfinityMode = false;
    mode->DefaultModeAct.Raise();
    // The selection is already 0 before any time passes; the wait that follows shows that the
    // interrupted turn does not change it later.
    EXPECT_EQ(selector->currentSelectNum, 0);
    Advance(1.1f);
    // Any whole number of turns counts as upright. Adding 720 lifts negative angles above zero
    // first: -360 becomes 360, with remainder 0.
    EXPECT_NEAR(std::fmod(planet->localRotation() + 720.f, 360.f), 0.f, 0.01f);
    EXPECT_EQ(selector->GetSelectedNum(), 0);
    EXPECT_FALSE(selector->isClick);
}

TEST_F(EquipmentSelectTest, ARunsStartHidesItAndSetsThePlanetUpright) {
    Numbered(1)->OnClick();
    Advance(0.4f);
    buttons->OnInfinityModeStartButtonClickEvent.Raise();
    EXPECT_FALSE(selector->gameObject()->activeSelf());
    // The turn had run 0.4 s. A further second would have carried it to its end had it survived
    // the start event.
    Advance(1.f);
    EXPECT_EQ(planet->localRotation(), 0.f) << "the turn was stopped";
    EXPECT_FALSE(selector->isClick);
}

}  // namespace
