// The HUD rows that draw nothing while empty: the reload row shows a slot only while its mount reloads,
// the relay strip its plate only while one of its planets shows.
#include <gtest/gtest.h>

#include "core/hud/EmptyRowPlate_UI.h"
#include "core/hud/ReloadSlotsShown_UI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class EmptyHudRowsTest : public HeadlessFixture {};

TEST_F(EmptyHudRowsTest, AReloadSlotShowsOnlyWhileItsMaskIsFilled) {
    auto* row = MakeWith<UI::RectTransform>("ReloadPanel");
    auto* shown = row->gameObject()->AddComponent<ReloadSlotsShown_UI>();
    UI::Image* masks[2];
    GameObject* frames[2];
    for (int i = 0; i < 2; ++i) {
        frames[i] = MakeWith<UI::Image>("Slot", row->gameObject())->gameObject();
        masks[i] = MakeWith<UI::Image>("Mask", frames[i]);
        masks[i]->fillAmount = 0.f;
        shown->slots.push_back({frames[i], masks[i]});
    }
    Step();
    EXPECT_FALSE(frames[0]->activeSelf()) << "an idle row draws nothing";
    EXPECT_FALSE(frames[1]->activeSelf());

    masks[1]->fillAmount = 0.6f;  // the second mount reloads
    Step();
    EXPECT_FALSE(frames[0]->activeSelf());
    EXPECT_TRUE(frames[1]->activeSelf());

    masks[1]->fillAmount = 0.f;  // and is loaded again
    Step();
    EXPECT_FALSE(frames[1]->activeSelf());
}

TEST_F(EmptyHudRowsTest, ARowPlateIsDrawnAndTakesPressesOnlyWhileAnEntryShows) {
    auto* plate = MakeWith<UI::Image>("RelayItems");
    plate->gameObject()->AddComponent<EmptyRowPlate_UI>()->plate = plate;
    GameObject* entry = MakeWith<UI::RectTransform>("RelayItem_1", plate->gameObject())->gameObject();
    entry->SetActive(false);
    Step();
    EXPECT_EQ(plate->color.a, 0.f);
    EXPECT_FALSE(plate->raycastTarget);

    entry->SetActive(true);
    Step();
    EXPECT_EQ(plate->color.a, 1.f);
    EXPECT_TRUE(plate->raycastTarget);
}

}  // namespace
