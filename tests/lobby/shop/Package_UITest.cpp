// The once-only shop tiles: bought at the lobby's start from their stored flag, or when the shop grants
// their product; another product leaves them on sale.
#include "lobby/shop/Package_UI.h"

#include <gtest/gtest.h>

#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/shop/PayMgr.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class Package_UITest : public HeadlessFixture {
  protected:
    template <class Tile>
    Tile* MakeTile() {
        GameObject* go = MakeObject("Tile");
        auto* tile = go->AddComponent<Tile>();
        tile->soldOutObj = MakeObject("SoldOut", go);
        // Hidden first, so that finding it active later can only be the tile's own doing.
        tile->soldOutObj->SetActive(false);
        return tile;
    }
};

TEST_F(Package_UITest, AStoredFlagShowsTheTileBoughtAtStart) {
    // Only the dragon's flag is stored. The VIP tile beside it shows that each kind of tile reads
    // its own flag.
    SecurePrefs::Default().SetBool("BuySuperPowerDragon", true);
    auto* dragon = MakeTile<SuperPowerDragon_UI>();
    auto* vip = MakeTile<Package_UI>();
    Step();
    EXPECT_TRUE(dragon->soldOut());
    EXPECT_TRUE(dragon->soldOutObj->activeSelf());
    EXPECT_FALSE(vip->soldOut()) << "the VIP package is not owned";
    EXPECT_FALSE(vip->soldOutObj->activeSelf());
}

TEST_F(Package_UITest, TheShopsGrantOfItsOwnProductMarksTheTile) {
    auto* shop = MakeWith<PayMgr>("PayMgr");
    auto* vip = MakeTile<Package_UI>();
    GameObject* plate = MakeObject("Button", vip->gameObject());
    vip->buttonImage = plate->AddComponent<UI::Image>();
    // The tile is handed only the image. The button it has to disable sits on the same object.
    auto* button = plate->AddComponent<UI::Button>();
    vip->moon = MakeObject("Moon", vip->gameObject());
    vip->moon->SetActive(false);
    // The tile must have started before a grant is raised, or it would not be listening yet.
    Step();
    shop->PurchaseGranted.Raise(kSuperPowerDragon);
    EXPECT_FALSE(vip->soldOut());
    EXPECT_TRUE(button->interactable);
    shop->PurchaseGranted.Raise(kVIPPack);
    EXPECT_TRUE(vip->soldOut());
    EXPECT_TRUE(vip->moon->activeSelf());
    EXPECT_FALSE(button->interactable) << "an owned package is not sold again";
    // The grant is also stored, so the tile shows as bought at later starts without the event.
    EXPECT_TRUE(SecurePrefs::Default().GetBool("BuyMoonPackage", false));
}

}  // namespace
