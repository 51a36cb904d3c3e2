// The equipment collection screen's pieces: the get button follows the wallet (available again without
// reopening once the diamonds cover its price; the video offer is always available), the card pop ignores
// taps while it runs and opens the info panel, and the info panel closes only on its backdrop.
#include "lobby/hangar/EquipmentMgr_UI.h"

#include <gtest/gtest.h>

#include "core/stage/GoldMgr.h"
#include "engine/ui/Text.h"
#include "tests/core/fixtures/SoundFixture.h"

namespace {

class EquipmentCollectionTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        AddKey("Error", 0.05f);
        AddKey("Click", 0.05f);
        wallet = MakeWith<GoldMgr>("GoldMgr");
    }
    EquipmentGetButton_UI* MakeGetButton(bool ad, int price) {
        auto* button = MakeWith<EquipmentGetButton_UI>("GetButton");
        button->priceText = MakeWith<UI::Text>("Price", button->gameObject());
        button->isAd = ad;
        button->price = price;
        button->SetButtonState();
        return button;
    }
    GoldMgr* wallet = nullptr;
};

TEST_F(EquipmentCollectionTest, TheGetButtonFollowsTheWallet) {
    wallet->IncreaseDiamond(20);
    EquipmentGetButton_UI* button = MakeGetButton(false, 30);
    EXPECT_EQ(button->priceText->text, "x30");
    EXPECT_FALSE(button->interactible);
    UI::PointerEventData tap;
    button->OnPointerClick(tap);
    EXPECT_EQ(Plays("Error"), 1);
    EXPECT_EQ(wallet->Diamond(), 20);
    wallet->IncreaseDiamond(10);
    EXPECT_TRUE(button->interactible) << "the money event re-evaluates it";

    EquipmentGetButton_UI* video = MakeGetButton(true, 1000);
    EXPECT_TRUE(video->interactible) << "the video offer takes no diamonds";
    // The button's wallet subscription ends with it.
    Destroy(button->gameObject());
    Step();
    wallet->IncreaseDiamond(1);
}

TEST_F(EquipmentCollectionTest, ACardPopsOnceAtATimeAndOpensTheInfoPanel) {
    auto* screen = MakeWith<EquipmentMgr_UI>("EquipmentMgr_UI");
    screen->infoPanel = MakeWith<EquipmentInfoPanel_UI>("InfoPanel");
    GameObject* content = MakeObject("Content", screen->infoPanel->gameObject());
    screen->infoPanel->gameObject()->SetActive(false);
    auto* card = MakeWith<EquipmentItem_UI>("Card");
    Step();
    UI::PointerEventData tap;
    card->OnPointerClick(tap);
    EXPECT_TRUE(card->isStartAnim);
    EXPECT_TRUE(screen->infoPanel->gameObject()->activeSelf());
    screen->infoPanel->Close();
    card->OnPointerClick(tap);
    EXPECT_FALSE(screen->infoPanel->gameObject()->activeSelf()) << "ignored while the pop runs";
    Advance(0.35f);
    EXPECT_FALSE(card->isStartAnim);

    card->OnPointerClick(tap);
    UI::PointerEventData onContent;
    onContent.pointerPressRaycast = content;
    screen->infoPanel->OnPointerClick(onContent);
    EXPECT_TRUE(screen->infoPanel->gameObject()->activeSelf()) << "a tap on its content keeps it";
    UI::PointerEventData onBackdrop;
    onBackdrop.pointerPressRaycast = screen->infoPanel->gameObject();
    screen->infoPanel->OnPointerClick(onBackdrop);
    EXPECT_FALSE(screen->infoPanel->gameObject()->activeSelf());
}

}  // namespace
