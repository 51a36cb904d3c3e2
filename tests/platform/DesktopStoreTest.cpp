/*
 * Plays purchases through the desktop store and its confirmation dialog. Purchase opens the
 * dialog, a tap or a direct Confirm settles it, and the answer reaches the results list in a later
 * frame as product and outcome. Ownership is saved apart from that answer, so it outlives both the
 * owner of the callback and a restart. Most tests therefore step a frame between settling a
 * purchase and reading the list.
 */
#include "platform/DesktopStore.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"

#include "engine/storage/SettingsStore.h"
#include "platform/Platform.h"
#include "tests/platform/OverlayTap.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class DesktopStoreTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Game time stands still in these tests, so the dialog and its answers have to work while
        // the game is paused.
        Time::SetTimeScale(0);
        store = &Platform::Use<DesktopStore>();
        // The order matters: the restore test expects vip_pack before dragon because they are
        // listed that way here.
        store->SetProducts({{"vip_pack", "4.99$", ProductType::NonConsumable},
                            {"gems", "0.99$", ProductType::Consumable},
                            {"dragon", "11.99$", ProductType::NonConsumable}});
    }

    // Starts a purchase whose answers land in `results`.
    void Buy(const std::string& id, const Object* owner = nullptr) {
        // With the default null owner the answer is not tied to an object; with an owner it is
        // dropped once that object is destroyed.
        store->Purchase(
            id,
            [this](const std::string& product, PurchaseResult r) {
                results.push_back(product + ":" + PurchaseResultName(r));
            },
            owner);
    }

    void TapAt(Vector2 screen) { TapScreen(*engine, screen); }

    DesktopStore* store = nullptr;
    std::vector<std::string> results;
};

TEST_F(DesktopStoreTest, ConfirmedNonConsumableIsOwnedAcrossRestarts) {
    Buy("vip_pack");
    Advance(1.f);
    EXPECT_TRUE(store->dialogOpen()) << "the dialog waits for the player";
    EXPECT_TRUE(engine->System<InputSystem>().modal()) << "nothing behind the dialog takes presses";
    EXPECT_EQ(store->dialogProduct(), "vip_pack");
    EXPECT_TRUE(results.empty());

    TapAt(DesktopStore::ConfirmButtonRect().center());
    EXPECT_FALSE(store->dialogOpen());
    EXPECT_FALSE(engine->System<InputSystem>().modal());
    // No Step is needed here, since the tap itself plays two frames and the answer arrives within
    // them.
    EXPECT_EQ(results, std::vector<std::string>{"vip_pack:Success"});
    EXPECT_TRUE(store->IsOwned("vip_pack"));

    SettingsStore::Reset();  // as a restart: only what was saved survives
    DesktopStore fresh;
    EXPECT_TRUE(fresh.IsOwned("vip_pack"));
    EXPECT_FALSE(fresh.IsOwned("dragon"));
}

TEST_F(DesktopStoreTest, CancelButtonAndTapOutsideBothCancel) {
    // The second point is close to the corner of the screen, outside the dialog.
    for (Vector2 tap : {DesktopStore::CancelButtonRect().center(), Vector2{5, 5}}) {
        results.clear();
        Buy("vip_pack");
        Step();
        TapAt(tap);
        EXPECT_EQ(results, std::vector<std::string>{"vip_pack:Cancelled"});
        EXPECT_FALSE(store->IsOwned("vip_pack"));
    }
}

TEST_F(DesktopStoreTest, RefusedPurchasesFailInALaterFrame) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* product;
    };
    // The order counts, as failPurchases stays set once it is switched on and would make the cases
    // after it fail for the wrong reason. The owned case writes the saved flag directly instead of
    // buying first.
    const std::vector<Case> cases = {
        {"unknown product", [] {}, "no_such_product"},
        {"already owned", [&] { SettingsStore::Default().SetBool("Platform.Owned.dragon", true); }, "dragon"},
        {"store error", [&] { store->settings().failPurchases = true; }, "gems"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        c.arrange();
        Buy(c.product);
        // Some refusals may come before the dialog opens and others after it is confirmed. Either
        // way the answer must not arrive in the same frame.
        if (store->dialogOpen()) store->Confirm();
        EXPECT_TRUE(results.empty());
        Step();
        EXPECT_EQ(results, std::vector<std::string>{std::string(c.product) + ":Failed"});
        EXPECT_FALSE(store->dialogOpen());
    }
}

TEST_F(DesktopStoreTest, SecondPurchaseWhileTheDialogIsOpenFails) {
    Buy("vip_pack");
    Buy("gems");
    Step();
    // The refused purchase is answered while the first one keeps its dialog and can still be
    // confirmed.
    EXPECT_EQ(results, std::vector<std::string>{"gems:Failed"});
    EXPECT_EQ(store->dialogProduct(), "vip_pack");
    store->Confirm();
    Step();
    EXPECT_EQ(results.back(), "vip_pack:Success");
}

TEST_F(DesktopStoreTest, ConsumablesCanBeBoughtAgainAndAreNeverOwned) {
    for (int i = 0; i < 2; ++i) {
        // No frame passes before Confirm: the dialog can be settled as soon as Purchase returns.
        Buy("gems");
        store->Confirm();
        Step();
    }
    EXPECT_EQ(results, (std::vector<std::string>{"gems:Success", "gems:Success"}));
    EXPECT_FALSE(store->IsOwned("gems"));
}

TEST_F(DesktopStoreTest, AnswerForADestroyedOwnerIsDropped) {
    GameObject* shop = MakeObject("Shop");
    Buy("vip_pack", shop);
    // The owner goes while the dialog is still open, so Confirm has a purchase to record but
    // nobody to tell.
    Destroy(shop);
    Step();
    store->Confirm();
    Step();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(store->IsOwned("vip_pack")) << "the purchase itself went through";
}

TEST_F(DesktopStoreTest, RestoreReportsOwnedNonConsumablesInProductOrder) {
    // Bought in the reverse of the listed order, so the result below cannot simply be the order of
    // purchase.
    for (const char* id : {"dragon", "vip_pack"}) {
        Buy(id);
        store->Confirm();
        Step();
    }
    std::vector<std::string> restored;
    bool answered = false;
    store->Restore([&](const std::vector<std::string>& ids) {
        restored = ids;
        answered = true;
    });
    EXPECT_FALSE(answered);
    Step();
    EXPECT_EQ(restored, (std::vector<std::string>{"vip_pack", "dragon"}));
}

}  // namespace
