/*
 * Tests the spinning ability board from the plan of a spin to the button that pays for it. A tap
 * on the button asks the grid whether anything can be won, takes diamonds or a video, and starts
 * the spin; the win is stored at once, and the highlight then runs over the cells until it stops
 * on it. The first spin and the first one from the second world have their winners fixed in
 * advance, which is remembered under two stored keys. The plan is tested by itself with plain
 * lists, the rest on a board built in code.
 */
#include "lobby/shop/AbilityGrid.h"

#include <gtest/gtest.h>

#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "core/stage/WorldMgr.h"
#include "engine/core/Random.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdMgr.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/shop/AbilityDescription.h"
#include "lobby/shop/AbilityGridButton.h"
#include "lobby/shop/AbilityGridItem.h"
#include "lobby/shop/AbilityUpgrade.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAds.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using List = std::vector<std::shared_ptr<AbilityInfo>>;

// The name is also the start of the stored keys, such as Ability3Upgrade and Ability3IsLock. The
// equal default weights give all cells the same chance in a draw, and a locked ability can still
// be won, which unlocks it.
std::shared_ptr<AbilityInfo> Ability(int i, int maxUpgrade = 10, bool locked = false, float weight = 20.f) {
    const std::string name = "Ability" + std::to_string(i);
    return std::make_shared<AbilityInfo>(name, name, "Does <VALUE> more", maxUpgrade, i % 3, false, locked,
                                         10.f, 5.f, weight, 1.f, Price{});
}

List Abilities(int n) {
    List out;
    for (int i = 0; i < n; ++i) out.push_back(Ability(i));
    return out;
}

// Covers only the planning, which needs no board; the fixture is there for the store that
// eligibility reads.
class AbilityGridPlan : public HeadlessFixture {};

// A plan makes two rounds over the eligible cells and then goes on to its winner. A drawn index k
// adds k steps: 2 x 25 + 3 = 53. A forced cell adds its position plus one: for cell 20, 2 x 25 +
// 20 + 1 = 71, and for cell 24, 75.
TEST_F(AbilityGridPlan, StepsAndForcedWins) {
    List all = Abilities(25);
    List fiveAtMax = Abilities(25);
    for (int i = 0; i < 5; ++i) {  // at the maximum, unlocked
        AbilityInfo& maxed = *fiveAtMax[static_cast<size_t>(i)];
        // Renamed because both lists would otherwise share the keys Ability0 to Ability4, and
        // storing level 10 there would make those cells of the full list ineligible as well.
        maxed.fileName = "Maxed" + std::to_string(i);
        SecurePrefs::Default().SetInt(maxed.fileName + "Upgrade", 10);
        maxed.level = 10;
    }
    List short12 = Abilities(12);
    struct Case {
        const char* what;
        const List* cells;
        int k;
        bool first, extraLife;
        int result, steps, eligible;
    };
    // With five at their maximum the eligible list starts at cell 5, so index 0 wins cell 5 in 2 x
    // 20 = 40 steps. The forced cell 20 is then at position 15, giving 40 + 15 + 1 = 56. In a grid
    // of 12 neither forced cell exists, so the drawn index 4 decides: 24 + 4 = 28.
    const Case cases[] = {
        {"a draw of 3 over 25", &all, 3, false, false, 3, 53, 25},
        {"the first spin", &all, 3, true, false, 20, 71, 25},
        {"the extra-life spin", &all, 3, false, true, 24, 75, 25},
        {"extra life wins over first", &all, 3, true, true, 24, 75, 25},
        {"five at their maximum", &fiveAtMax, 0, false, false, 5, 40, 20},
        {"first with five at their maximum", &fiveAtMax, 0, true, false, 20, 56, 20},
        {"a grid too short for the forced cells", &short12, 4, true, true, 4, 28, 12},
    };
    for (const Case& c : cases) {
        auto plan = AbilityGrid::PlanSpin(*c.cells, c.k, c.first, c.extraLife);
        // A failed plan is empty, and the lines below read through it, so the test has to stop
        // here.
        ASSERT_TRUE(plan) << c.what;
        EXPECT_EQ(plan->result, c.result) << c.what;
        EXPECT_EQ(plan->steps, c.steps) << c.what;
        EXPECT_EQ(static_cast<int>(plan->eligible.size()), c.eligible) << c.what;
    }
    auto plan = AbilityGrid::PlanSpin(all, 3, false, false);
    EXPECT_EQ(plan->eligible[static_cast<size_t>((plan->steps - 1) % 25)], 2) << "the last highlight is E[2]";
    // Valid indices for 25 eligible cells are 0 to 24, so 25 gives no plan. An empty list gives
    // none either, even when the first spin would force a winner.
    EXPECT_FALSE(AbilityGrid::PlanSpin(all, 25, false, false)) << "a draw outside the eligible cells";
    EXPECT_FALSE(AbilityGrid::PlanSpin({}, 0, true, false));
}

// Holds the wallet, the ads and one board at a time. MakeGrid does the wiring; Spin and FinishSpin
// split a spin into its start and its end, so a test can look at what is stored before the
// highlight stops.
class AbilityGridTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ads = &Platform::Use<RecordingAds>();
        MakeWith<AdsCommunicator>("AdsCommunicator");
        MakeWith<AdMgr>("AdMgr");
        wallet = MakeWith<GoldMgr>("GoldMgr");
    }
    // Adds to the diamonds already in the wallet and does not set them. Calling it again makes a
    // new board and points grid and button at that one.
    void MakeGrid(List abilities, int diamonds) {
        wallet->IncreaseDiamond(diamonds);
        GameObject* root = MakeObject("Board");
        // Everything below the root is built while it is inactive, because the parts refer to each
        // other: the bubble and the button need the grid, and the grid needs its cell template,
        // blocker and bubble. Activating the root at the end wakes them with all pointers set.
        root->SetActive(false);
        root->AddComponent<UI::RectTransform>();
        GameObject* go = MakeObject("Grid", root);
        go->AddComponent<UI::RectTransform>();
        grid = go->AddComponent<AbilityGrid>();
        grid->abilityInfoList = std::move(abilities);
        // A short interval keeps the many steps of a spin quick to simulate, while the curve still
        // changes from 1 down to 0.2 along the way.
        grid->selectIntervalTime = 0.01f;
        grid->animCurve = [](float t) { return 1.f - 0.8f * t; };
        // Builds the parts a cell writes to: background, level text and lock. A cell made without
        // one of them would leave its pointer empty.
        grid->gridItemPref = Template{.name = "Cell", .build = [](GameObject& cellObject) {
                                          cellObject.AddComponent<UI::RectTransform>();
                                          auto* cell = cellObject.AddComponent<AbilityGridItem>();
                                          GameObject* bg = GameObject::Create("Bg", cellObject.transform());
                                          bg->AddComponent<UI::RectTransform>();
                                          cell->bgImage = bg->AddComponent<UI::Image>();
                                          GameObject* level =
                                              GameObject::Create("Level", cellObject.transform());
                                          level->AddComponent<UI::RectTransform>();
                                          cell->levelText = level->AddComponent<UI::Text>();
                                          cell->lockObj = GameObject::Create("Lock", cellObject.transform());
                                      }};
        grid->touchLockPanel = MakeObject("TouchLock", root);
        // The blocker starts hidden, so finding it active later means that a spin raised it.
        grid->touchLockPanel->SetActive(false);
        auto* bubble = MakeWith<AbilityDescription>("Bubble", root);
        bubble->ag = grid;
        bubble->nameText = MakeWith<UI::Text>("Name", bubble->gameObject());
        bubble->descriptionText = MakeWith<UI::Text>("Text", bubble->gameObject());
        grid->description = bubble;
        GameObject* b = MakeObject("SpinButton", root);
        button = b->AddComponent<AbilityGridButton>();
        button->grid = grid;
        button->price = 20;
        button->priceText = MakeWith<UI::Text>("Price", b);
        button->adContents = MakeObject("Video", b);
        button->originContents = MakeObject("Price", b);
        root->SetActive(true);
        // Two frames for the grid to create its cells and for the button to settle before a test
        // touches them.
        Step();
        Step();
        // Puts the button in its price state, so a tap costs 20 diamonds unless a test asks for
        // the video offer.
        button->SetAd(false);
    }
    AbilityGridItem* Cell(int i) { return grid->gridItemList[static_cast<size_t>(i)].get(); }
    // Taps the button as a player would, so price and refusal are part of it. The answer is
    // whether the grid is spinning afterwards; during a spin that is already running it would be
    // true as well.
    bool Spin() {
        button->OnClick();
        return grid->IsSpinning();
    }
    void FinishSpin() {
        // The limit keeps a spin that never ends from hanging the run. A failed ASSERT leaves only
        // this helper, so the calling test goes on and its own checks fail after it.
        ASSERT_TRUE(StepUntil([this] { return !grid->IsSpinning(); }, 30.f));
    }

    RecordingAds* ads = nullptr;
    GoldMgr* wallet = nullptr;
    AbilityGrid* grid = nullptr;
    AbilityGridButton* button = nullptr;
};

TEST_F(AbilityGridTest, TheFirstSpinWinsCellTwentyAndIsStoredBeforeTheAnimation) {
    List abilities = Abilities(25);
    // Cell 20 is the fixed win of the first spin; locking it makes the win visible as an unlock
    // instead of a level.
    abilities[20]->isLock = true;
    MakeGrid(abilities, 45);
    ASSERT_EQ(grid->gridItemList.size(), 25u);
    EXPECT_EQ(Cell(7)->col, 2);
    // The label counts from 1, so the stored level 0 reads Lv.1.
    EXPECT_EQ(Cell(3)->levelText->text, "Lv.1");
    EXPECT_TRUE(Cell(20)->lockObj->activeSelf());

    ASSERT_TRUE(Spin());
    // 45 - 20 = 25, taken when the spin starts.
    EXPECT_EQ(wallet->Diamond(), 25);
    EXPECT_TRUE(grid->touchLockPanel->activeSelf());
    // The default given is true, so a key that was never written fails the check as well.
    EXPECT_FALSE(SecurePrefs::Default().GetBool("Ability20IsLock", true))
        << "stored at the start of the spin";
    EXPECT_FALSE(SecurePrefs::Default().GetBool(AbilityGrid::kFirstKey, true));
    EXPECT_TRUE(Cell(20)->lockObj->activeSelf()) << "the cell shows it only when the highlight stops";
    FinishSpin();
    EXPECT_FALSE(grid->touchLockPanel->activeSelf());
    EXPECT_FALSE(Cell(20)->lockObj->activeSelf());
    EXPECT_EQ(Cell(20)->levelText->text, "Lv.1") << "an unlock keeps the level";

    // The next spin is drawn: one ability gains one stored level.
    ASSERT_TRUE(Spin());
    EXPECT_EQ(wallet->Diamond(), 5);
    FinishSpin();
    int raised = 0;
    // Missing keys count as 0, and the unlock of the first spin left its level alone, so the sum
    // is exactly the one level of the second spin, whichever cell it drew.
    for (int i = 0; i < 25; ++i)
        raised += SecurePrefs::Default().GetInt("Ability" + std::to_string(i) + "Upgrade");
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(button->interactible) << "5 diamonds left: the button is disabled through the wallet";
    // A disabled button must ignore the tap itself, not just look disabled: the 5 diamonds stay.
    EXPECT_FALSE(Spin());
    EXPECT_EQ(wallet->Diamond(), 5);
}

TEST_F(AbilityGridTest, FromTheSecondWorldOnOneSpinUnlocksTheExtraLife) {
    auto* stage = MakeWith<StageMgr>("StageMgr");
    auto* worlds = MakeWith<WorldMgr>("WorldMgr");
    // Ten stages to a world puts stage 4 in the first world and stage 12 in the second.
    worlds->worldInterval = 10;
    worlds->worlds.assign(3, StageWorld{});
    // Marks the first spin as already made; otherwise it would force cell 20 here and hide the
    // ordinary draw.
    SecurePrefs::Default().SetBool(AbilityGrid::kFirstKey, false);
    List abilities = Abilities(25);
    abilities[24]->isLock = true;
    abilities[24]->upgradeProbability = 0.f;  // never drawn: only the forced win reaches it
    // Enough for two spins at 20 each.
    MakeGrid(abilities, 60);

    stage->currentStageNum = 4;  // the first world: an ordinary draw
    ASSERT_TRUE(Spin());
    FinishSpin();
    EXPECT_TRUE(abilities[24]->isLock);
    // A spin in the first world must not use up the extra life, or it would not be given in the
    // second.
    EXPECT_FALSE(SecurePrefs::Default().GetBool(AbilityGrid::kExtraLifeKey, false));

    stage->currentStageNum = 12;
    ASSERT_TRUE(Spin());
    FinishSpin();
    EXPECT_FALSE(abilities[24]->isLock) << "cell 24 won and unlocked";
    // The win went into the unlock, so the level stays 0, yet it still counts as one pick, which
    // lowers the weight in later draws.
    EXPECT_EQ(abilities[24]->level, 0);
    EXPECT_TRUE(SecurePrefs::Default().GetBool(AbilityGrid::kExtraLifeKey, false));
    EXPECT_EQ(abilities[24]->upgradeSelectNum, 1);
}

// Three ways of having nothing to win. The refusal has to come before the payment, since a player
// charged first would lose 20 diamonds for no spin.
TEST_F(AbilityGridTest, NothingToRaiseRefusesBeforeCharging) {
    struct Case {
        const char* what;
        List abilities;
    };
    List allMax = Abilities(6);
    // A maximum of 0 leaves no level to raise even for a fresh ability, and the abilities are
    // unlocked, so there is no lock to open either.
    for (auto& a : allMax) a->maxUpgradeNum = a->level = 0;
    List noWeight = Abilities(6);
    for (auto& a : noWeight) {
        a->upgradeProbability = 4.f;
        a->upgradeSelectNum = 3;  // 4 - 6 < 0
    }
    Case cases[] = {
        {"every ability at its maximum", allMax}, {"no positive weight", noWeight}, {"no ability", {}}};
    // Filled once here, so the boards below are made with 0 and the balance must be 40 in each
    // case.
    wallet->IncreaseDiamond(40);
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeGrid(c.abilities, 0);
        EXPECT_FALSE(grid->CanSpin());
        EXPECT_FALSE(Spin());
        EXPECT_EQ(wallet->Diamond(), 40) << "nothing charged";
        EXPECT_FALSE(grid->touchLockPanel->activeSelf());
        // The grid refuses on its own when called directly, without relying on the button to have
        // asked first.
        EXPECT_FALSE(grid->SlotButtonClicked());
        EXPECT_TRUE(SecurePrefs::Default().GetBool(AbilityGrid::kFirstKey, true)) << "no spin was made";

        // With this purchase a video spin runs without a video, so only the grid's refusal can
        // stop it. A button that gave up its offer here would cost the player the free spin.
        SecurePrefs::Default().SetBool("BuyNoAds", true);
        button->SetAd(true);
        button->OnClick();
        EXPECT_TRUE(button->isAd) << "no video asked for, the offer stays";
        EXPECT_FALSE(grid->touchLockPanel->activeSelf());
        // Removed so that the next case begins without the purchase.
        SecurePrefs::Default().DeleteKey("BuyNoAds");
    }
}

TEST_F(AbilityGridTest, AVideoSpinCostsNothingAndTurnsTheButtonIntoThePriceOne) {
    // No diamonds at all, so a spin that runs can only have come from the video offer.
    MakeGrid(Abilities(25), 0);
    button->SetAd(true);
    EXPECT_TRUE(button->interactible) << "the video offer is always open";
    // The recorder has no video ready and the purchase is not set yet, so the offer must survive
    // the tap.
    button->OnClick();
    EXPECT_FALSE(grid->IsSpinning()) << "no video ready: nothing runs";
    EXPECT_TRUE(button->isAd);

    // The owner of the no-ads purchase gets the reward without watching, so the same tap now spins
    // at once.
    SecurePrefs::Default().SetBool("BuyNoAds", true);
    button->OnClick();
    EXPECT_TRUE(grid->IsSpinning());
    EXPECT_FALSE(button->isAd);
    EXPECT_FALSE(button->interactible) << "no diamonds for the price";
    EXPECT_EQ(button->priceText->text, "x20");
    FinishSpin();
}

TEST_F(AbilityGridTest, ClosingTheBoardDuringASpinLiftsTheBlockerAndKeepsTheWin) {
    MakeGrid(Abilities(25), 20);
    ASSERT_TRUE(Spin());
    // Goes part of the way into the highlight's 71 steps, so the board closes while the spin is
    // under way.
    Advance(0.2f);
    // Closes the parent, as a player closing the board would, and the grid goes inactive with it.
    // The spin cannot finish after that, so the blocker has to be lifted here or it would still
    // cover the screen when the board opens again.
    grid->transform()->parent()->gameObject()->SetActive(false);
    EXPECT_FALSE(grid->touchLockPanel->activeSelf());
    EXPECT_FALSE(grid->IsSpinning());
    EXPECT_EQ(SecurePrefs::Default().GetInt("Ability20Upgrade"), 1) << "the first spin's win was stored";
}

TEST_F(AbilityGridTest, TheBubbleOpensUnderACellAndClosesOnASecondTap) {
    List abilities = Abilities(6);
    // A locked neighbour, so moving the bubble also shows that it hides the name and the text of
    // an ability not yet won.
    abilities[1]->isLock = true;
    MakeGrid(abilities, 0);
    Cell(0)->ButtonClicked();
    EXPECT_EQ(grid->currentSelectInfo, abilities[0]);
    EXPECT_EQ(grid->description->nameText->text, "Ability0");
    // The <VALUE> mark is replaced by the value at level 0, the 10 the ability was made with.
    EXPECT_EQ(grid->description->descriptionText->text, "Does 10% more");
    // Lets the bubble's opening punch run out, because taps during it are dropped.
    Advance(0.4f);
    Cell(1)->ButtonClicked();
    EXPECT_EQ(grid->currentSelectInfo, abilities[1]) << "another cell moves it";
    EXPECT_EQ(grid->description->nameText->text, "???");
    EXPECT_EQ(grid->description->descriptionText->text, "Locked");
    // Comes right after the move with no time passed, so it must not count as the second tap that
    // closes the bubble.
    Cell(1)->ButtonClicked();
    EXPECT_EQ(grid->currentSelectInfo, abilities[1]) << "a tap during the punch is ignored";
    Advance(0.4f);
    Cell(1)->ButtonClicked();
    EXPECT_EQ(grid->currentSelectInfo, nullptr) << "the same cell again closes it";
}

}  // namespace
