// The unlock pop-up's queue: shown 0.5 s after the scene starts, one card per distinct item in queue order,
// the announcement stored as each card shows, the next card after a confirm (or a card gone), closed
// after the last; never shown with nothing queued.
#include "lobby/hangar/UnlockPopUp_UI.h"

#include <gtest/gtest.h>

#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Text.h"
#include "tests/core/fixtures/SoundFixture.h"

namespace {

class UnlockPopUpTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Registers the sound under the key that Plays counts below.
        AddKey("UnlockPopUp", 0.05f);
        GameObject* go = MakeObject("UnlockPopUp");
        // Kept inactive so that a test can fill the queue first; the delay before the first card
        // runs from Wake.
        go->SetActive(false);
        popUp = go->AddComponent<UnlockPopUp_UI>();
        popUp->unlockPanel = MakeObject("Panel", go);
        popUp->unlockPanel->SetActive(false);
        popUp->slotParent = MakeObject("Cards", popUp->unlockPanel)->transform();
        // The card is built by code in place of a prefab. It needs its name text, which the tests
        // read to tell the cards apart.
        popUp->unlockSlotPref = Template{.name = "Card", .build = [](GameObject& card) {
                                             auto* slot = card.AddComponent<UnlockSlot_UI>();
                                             slot->name = card.AddComponent<UI::Text>();
                                         }};
    }
    // The first argument is the file name, which forms the stored key; the display name gets "
    // name" appended, so a card showing the wrong one of the two is noticed.
    static std::shared_ptr<ShooterInfo> Item(const std::string& name) {
        return std::make_shared<ShooterInfo>(name, "Shooter", 0, name + " name", "", 1, -1, 0, Price(),
                                             Info());
    }
    void Wake() { popUp->gameObject()->SetActive(true); }

    UnlockPopUp_UI* popUp = nullptr;
};

TEST_F(UnlockPopUpTest, ShowsEachQueuedItemOnceInOrder) {
    auto a = Item("A"), b = Item("B"), c = Item("C");
    // The item a is queued twice, with b between, so dropping only neighbouring duplicates would
    // not be enough.
    for (const auto& item : {a, b, a, c}) popUp->AddUnlockInfo(item);
    Wake();
    // 0.4 s is before the delay of 0.5 s and the next 0.15 s makes 0.55 s, so the two checks
    // enclose the moment of opening.
    Run(0.4f);
    EXPECT_FALSE(popUp->unlockPanel->activeSelf());
    Run(0.15f);
    ASSERT_TRUE(popUp->unlockPanel->activeSelf());
    for (const auto& item : {a, b, c}) {
        UnlockSlot_UI* card = popUp->CurrentCard();
        ASSERT_NE(card, nullptr) << item->fileName;
        EXPECT_EQ(card->name->text, item->name);
        // Checked while the card is still up: the flag must not wait for the confirm. The default
        // of false makes a missing key fail.
        EXPECT_TRUE(SecurePrefs::Default().GetBool(item->fileName + "IsUnlock", false));
        Run(0.5f);
        EXPECT_EQ(popUp->CurrentCard(), card) << "waits for the confirm";
        card->ButtonClicked();
        // Leaves time for the next card to replace this one or, after the last, for the panel to
        // close.
        Run(0.1f);
    }
    EXPECT_FALSE(popUp->unlockPanel->activeSelf());
    // Four entries were queued but three cards shown, and the sound plays once per card.
    EXPECT_EQ(Plays("UnlockPopUp"), 3);
}

TEST_F(UnlockPopUpTest, ACardGoneAnyOtherWayCountsAsConfirmed) {
    popUp->AddUnlockInfo(Item("A"));
    popUp->AddUnlockInfo(Item("B"));
    Wake();
    Run(0.6f);
    ASSERT_NE(popUp->CurrentCard(), nullptr);
    // Destroys the card without a confirm. The queue must notice this and go on to B, or the
    // pop-up would stay open with nothing to press.
    Destroy(popUp->CurrentCard()->gameObject());
    Run(0.1f);
    ASSERT_NE(popUp->CurrentCard(), nullptr);
    EXPECT_EQ(popUp->CurrentCard()->name->text, "B name");
}

TEST_F(UnlockPopUpTest, NothingQueuedShowsNothing) {
    Wake();
    // Four times the opening delay, so a late pop-up would be seen too.
    Run(2.f);
    EXPECT_FALSE(popUp->unlockPanel->activeSelf());
    EXPECT_EQ(Plays("UnlockPopUp"), 0);
}

}  // namespace
