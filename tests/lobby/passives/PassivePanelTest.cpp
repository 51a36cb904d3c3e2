/*
 * Drives a passive item's button and its purchase panel in a small lobby built by hand. A tap goes
 * from the button to the stored item count; with none left it opens the purchase panel, which
 * takes its price from the equipment's row and pays from the wallet. The panel also holds the
 * joystick still while it is open. The tutorial can block both the purchase and the toggle of the
 * passive panel, so the fixture switches it off and one test switches it on again.
 */
#include "lobby/passives/PassivePanel_UI.h"

#include <gtest/gtest.h>

#include "core/stage/GoldMgr.h"
#include "core/turn/VirtualJoystickCtrl.h"
#include "core/tutorial/Tutorial.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/hangar/MissileSlot2.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/passives/PassiveEquipment.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class PassivePanelTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Written before the components exist, so the tests run outside the first-run tutorial,
        // where an empty button may open the purchase.
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
        wallet = MakeWith<GoldMgr>("GoldMgr");
        passives = MakeWith<PassiveEquipment>("Passives");
        auto* row = MakeWith<MissileSlot2>("RecoveryRow");
        Price price;
        // The panel shows this price times its increaseValue: 15 x 1.5 = 22.5, which comes out as
        // 22 in the text and in the charge.
        price.upgradePrice = 15.f;
        row->missileInfo = std::make_shared<ShooterInfo>("Recovery", "Passive", 0, Info());
        row->missileInfo->price = price;
        passives->passiveSlotList.push_back(row);
        joystick = MakeWith<VirtualJoystickCtrl>("Joystick");
        buy = MakeWith<PassiveBuyPanel_UI>("BuyPanel");
        buy->increaseValue = 1.5f;
        buy->joystick = joystick;
        buy->priceText = MakeWith<UI::Text>("Price", buy->gameObject());
        buy->yesButton = MakeWith<UI::Button>("Yes", buy->gameObject());
        // Starts hidden, so that an active panel later in a test can only come from a tap.
        buy->gameObject()->SetActive(false);
        button = MakeWith<PassiveContentsButton_UI>("RecoveryButton");
        // Two names are at work: this one matches the row's ShooterInfo and leads to the price,
        // while the owned count is stored under the object's name, RecoveryButton.
        button->passiveFileName = "Recovery";
        button->passiveEquipment = passives;
        button->passiveBuyPanel = buy;
        button->numText = MakeWith<UI::Text>("Num", button->gameObject());
    }
    GoldMgr* wallet = nullptr;
    PassiveEquipment* passives = nullptr;
    VirtualJoystickCtrl* joystick = nullptr;
    PassiveBuyPanel_UI* buy = nullptr;
    PassiveContentsButton_UI* button = nullptr;
};

TEST_F(PassivePanelTest, ATapSpendsOneOwnedItemAndWithNoneLeftOpensThePurchase) {
    // Must be stored before the first Step, which is when the button picks up its count and fills
    // its label.
    SecurePrefs::Default().SetInt("RecoveryButton", 1);
    Step();
    EXPECT_EQ(button->numText->text, "1");
    button->OnClick();
    EXPECT_EQ(SecurePrefs::Default().GetInt("RecoveryButton", -1), 0);
    // A count of zero is shown as an empty label, not as "0".
    EXPECT_EQ(button->numText->text, "");
    EXPECT_FALSE(buy->gameObject()->activeSelf());
    button->OnClick();
    EXPECT_TRUE(buy->gameObject()->activeSelf()) << "none owned: the purchase panel";
    EXPECT_EQ(buy->priceText->text, "x22");
}

TEST_F(PassivePanelTest, BuyingTakesTheDiamondsOrRefusesAndTheJoystickGetsItsStateBack) {
    wallet->IncreaseDiamond(30);
    // The panel has to remember this value when it opens. If closing simply switched the joystick
    // on, the player could aim outside their turn.
    joystick->isRunning = false;  // not the player's turn
    Step();
    button->OnClick();
    EXPECT_FALSE(joystick->isRunning);
    EXPECT_TRUE(buy->yesButton->interactable);
    buy->YesButtonClick();
    // 30 - 22 = 8, which is also too little for the second purchase below.
    EXPECT_EQ(wallet->Diamond(), 8);
    EXPECT_EQ(button->number, 1);
    EXPECT_FALSE(buy->gameObject()->activeSelf());
    EXPECT_FALSE(joystick->isRunning) << "hiding gives back the earlier state, not aiming";

    joystick->isRunning = true;
    // Sets only the count in memory, so the next tap finds none owned and opens the panel again;
    // the store still holds the 1 bought above.
    button->number = 0;
    button->OnClick();
    EXPECT_FALSE(joystick->isRunning) << "no aiming under the panel";
    EXPECT_FALSE(buy->yesButton->interactable) << "8 diamonds for a 22-diamond item";
    buy->YesButtonClick();
    EXPECT_TRUE(Logged("NO MONEY"));
    EXPECT_EQ(wallet->Diamond(), 8);
    EXPECT_EQ(SecurePrefs::Default().GetInt("RecoveryButton", -1), 1);
    // The refused purchase closes the panel too, and this time the state given back is true.
    EXPECT_TRUE(joystick->isRunning);
}

TEST_F(PassivePanelTest, AButtonInUseRefusesTapsUntilItsMaskClears) {
    SecurePrefs::Default().SetInt("RecoveryButton", 2);
    Step();
    // With 1 of 3 on the mask the item is still in use and the tap leaves the count at 2; with 3
    // of 3 the mask is clear and the same tap spends one.
    button->SetMask(3.f, 1.f);
    button->OnClick();
    EXPECT_EQ(button->number, 2);
    button->SetMask(3.f, 3.f);
    button->OnClick();
    EXPECT_EQ(button->number, 1);
}

// The first-run tutorial's passive step: the toggle works only inside it, and spending an item ends it.
TEST_F(PassivePanelTest, TheTutorialsPassiveStepGatesTheToggleAndEndsWithAnItemSpent) {
    // Overrides the fixture's false before the Tutorial is created and the first Step runs.
    SecurePrefs::Default().SetBool("IsTutorialFirst", true);
    auto* tutorial = MakeWith<Tutorial>("Tutorial");
    tutorial->finger = MakeObject("Finger");
    auto* toggle = MakeWith<PassiveButton_UI>("PassiveButton");
    toggle->passivePanel = MakeWith<PassivePanel_UI>("PassivePanel");
    Step();
    toggle->OnClick();
    EXPECT_FALSE(toggle->IsOpen()) << "outside the passive step";
    tutorial->SetPassiveState(true);
    toggle->OnClick();
    EXPECT_TRUE(toggle->IsOpen());
    EXPECT_FLOAT_EQ(tutorial->finger->transform()->position().x, -5.22f);
    // The panel is open here, so an accepted tap would close it; still being open is the sign of
    // the refusal.
    tutorial->isRelayStart = true;
    toggle->OnClick();
    EXPECT_TRUE(toggle->IsOpen()) << "refused during the relay step";
    tutorial->isRelayStart = false;

    // No count was stored in this test, so outside the tutorial this tap would open the purchase
    // panel.
    button->OnClick();
    EXPECT_FALSE(buy->gameObject()->activeSelf()) << "no purchase in the tutorial";
    button->number = 1;
    button->OnClick();
    // Spending the item is what ends the step; the tap with none owned, just before, was not
    // enough to show it.
    EXPECT_FALSE(tutorial->isUsePassiveStart);
}

}  // namespace
