// The layout of "Main" on the 1080 × 1920 canvas: the lobby's wallet row, stage progress and stage
// selector, and the play HUD's reload row at the heights the panel animation slides it to, stay clear of
// each other and of the shop and pause buttons; an empty reload slot shows no picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "core/anim/Animation_UI.h"
#include "engine/ui/RectTransform.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Measures the real "Main" scene as rectangles, so that a moved or resized element shows up as an
// overlap or as a panel in the wrong place. SetUp loads the lobby and lets it settle, and the
// tests then look elements up by path under the canvas. The first tests compare groups of
// rectangles pair by pair, placing the sliding rows by hand where needed. The operations test
// instead runs the animations of Animation_UI and checks where each panel ends. Both take their
// positions from Animation_UI::kSlides, so a changed slide value is tested without editing the
// numbers here.
class MainLayoutTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        // The lobby as it stays (a first start plays the tutorial instead).
        LoadMainAsReturningPlayer();
        Advance(2.f);  // the lobby has slid in
        canvas = GameObject::Find("Canvas")->transform();
    }
    // SceneManager is reached through static calls, so its registry is not part of the fixture and
    // is emptied here, after the base fixture has torn down.
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }

    // A missing path is recorded as a failure and gives null instead of ending the test, since a
    // gtest ASSERT cannot be used in a function that returns a value. Callers have to cope with
    // the null.
    UI::RectTransform* At(const std::string& path) {
        Transform* t = canvas->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? dynamic_cast<UI::RectTransform*>(t) : nullptr;
    }
    // Corners 0 and 2 are opposite ones, so corners at (100, 200) and (400, 260) give x 100, y
    // 200, width 300, height 60. It does not look at whether the element is active, so hidden HUD
    // rows can be measured from the lobby too. A missing element gives an empty rectangle, its
    // failure already recorded by At.
    Rect Bounds(const std::string& path) {
        UI::RectTransform* rt = At(path);
        if (!rt) return {};
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    // Compares each element of one list with each of the other, but never two of the same list:
    // seven slots against the three selector elements make 21 checks.
    void ExpectApart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
        for (const std::string& p : a)
            for (const std::string& q : b) EXPECT_FALSE(Bounds(p).Overlaps(Bounds(q))) << p << " over " << q;
    }
    static std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (int i = 0; i < 7; ++i) out.push_back("StageDefaultUI/ReloadPanel/Slot_" + std::to_string(i));
        return out;
    }

    Transform* canvas = nullptr;
    const std::vector<std::string> wallet{"GoldIcon", "GoldText", "DiamondIcon", "DiamondText"};
    const std::vector<std::string> selector{"StageSelect/StageText", "StageSelect/LeftArrow",
                                            "StageSelect/RightArrow"};
};

TEST_F(MainLayoutTest, TheLobbyRowsStayClearOfEachOther) {
    // Stops the test if the row is not at its resting height, because the overlap checks below
    // would then measure a place where the player does not see it.
    ASSERT_FLOAT_EQ(At("StageProgress")->anchoredPosition().y, Animation_UI::kSlides.progress.shown);
    // The children are listed beside their parent because Bounds takes only an element's own
    // rectangle, and a child may reach beyond it.
    const std::vector<std::string> progress{"StageProgress", "StageProgress/Indicator",
                                            "StageProgress/Number"};
    ExpectApart(wallet, progress);
    ExpectApart(selector, progress);
    ExpectApart(selector, wallet);
    ExpectApart(selector, {"BackButton", "ShopButton"});
}

TEST_F(MainLayoutTest, TheReloadRowStaysClearOfTheSelectorAndTheShopWhereverItSlides) {
    const LobbySlides& s = Animation_UI::kSlides;
    struct Case {
        float reloadY;
        float shopY;
    };
    // Each reload height is paired with the shop button height of the same mode; mixing them would
    // test a layout of neither.
    for (Case c :
         {Case{s.reloadPanelStage, s.shopButtonStage}, Case{s.reloadPanelPlaneMode, s.shopButtonInfinity}}) {
        SCOPED_TRACE(c.reloadY);
        UI::RectTransform* panel = At("StageDefaultUI/ReloadPanel");
        ASSERT_NE(panel, nullptr);
        // Only the height changes; x and z stay as the scene has them. The row is placed by its
        // local position and the shop button by its anchored one, and the two are measured from
        // different origins, so the values cannot be swapped between the setters.
        Vector3 p = panel->localPosition();
        panel->SetLocalPosition({p.x, c.reloadY, p.z});
        At("ShopButton")->SetAnchoredPositionY(c.shopY);
        ExpectApart(Slots(), selector);
        ExpectApart(Slots(), wallet);
        ExpectApart(Slots(), {"ShopButton"});
    }
}

TEST_F(MainLayoutTest, ThePlayProgressStaysClearOfTheWalletAndThePauseButton) {
    ExpectApart(
        {"StageDefaultUI/CurrentStageProgress", "StageDefaultUI/CurrentStageProgress/Number"},
        {"GoldIcon", "GoldText", "DiamondIcon", "DiamondText", "PauseButton", "StageSelect/StageText"});
}

// Each lobby operation, played to its end, leaves the panels it drives at their places: the shown ones
// whole on the 1080 × 1920 canvas, the hidden ones wholly off it or put away (nothing of them on screen).
// The play button only steps down while the store is open.
TEST_F(MainLayoutTest, EachLobbyOperationLeavesItsPanelsOnOrOffTheCanvas) {
    Animation_UI* anim = GameObject::FindObjectOfType<Animation_UI>(true);
    ASSERT_NE(anim, nullptr);
    enum class Axis { LocalX, LocalY, AnchoredX, AnchoredY };
    // Whole asks for the full rectangle on the canvas, Not for an inactive panel or one clear of
    // the canvas, and Either checks the end position alone.
    enum class Seen { Whole, Not, Either };
    struct Panel {
        // Points at the Ref inside anim, so the panel is looked up when it is checked, after the
        // operation has run.
        const Ref<UI::RectTransform>* rt;
        const char* name;
        Axis axis;
        float target;
        Seen seen;
    };
    struct Case {
        const char* operation;
        std::function<void()> run;
        std::vector<Panel> panels;
    };
    const LobbySlides& s = Animation_UI::kSlides;
    const Panel storeShown{&anim->storePackageRt, "store package", Axis::LocalX, s.storePackage.shown,
                           Seen::Whole};
    const Panel storeHidden{&anim->storePackageRt, "store package", Axis::LocalX, s.storePackage.hidden,
                            Seen::Not};
    const Panel playShown{&anim->playButtonRt, "play button", Axis::LocalY, s.playButton.shown, Seen::Whole};
    // Shares its target with playHidden but makes no demand on visibility; CloseSettings uses the
    // stricter one.
    const Panel playDown{&anim->playButtonRt, "play button", Axis::LocalY, s.playButton.hidden, Seen::Either};
    const Panel playHidden{&anim->playButtonRt, "play button", Axis::LocalY, s.playButton.hidden, Seen::Not};
    const Panel progressShown{&anim->progressRt, "progress", Axis::AnchoredY, s.progress.shown, Seen::Whole};
    const Panel progressHidden{&anim->progressRt, "progress", Axis::AnchoredY, s.progress.hidden, Seen::Not};
    const Panel rankingShown{&anim->rankingButtonRt, "ranking", Axis::AnchoredX, s.rankingButton.shown,
                             Seen::Whole};
    const Panel rankingHidden{&anim->rankingButtonRt, "ranking", Axis::AnchoredX, s.rankingButton.hidden,
                              Seen::Not};
    const Panel endlessShown{&anim->infinityModeRt, "endless button", Axis::AnchoredX,
                             s.infinityModeButton.shown, Seen::Whole};
    const Panel endlessHidden{&anim->infinityModeRt, "endless button", Axis::AnchoredX,
                              s.infinityModeButton.hidden, Seen::Not};
    // The cases run in this order on one scene, each starting from the state the one before left:
    // HideStorePackage closes what OpenStorePackage opened, and Default undoes Infinity. Moving or
    // adding a case changes the starting point of those after it.
    const Case cases[] = {
        {"OpenSettings",
         [&] { anim->OpenSettings(); },
         {{&anim->settingRt, "settings", Axis::LocalX, s.setting.shown, Seen::Whole},
          playShown,
          progressShown}},
        {"OpenStorePackage",
         [&] { anim->OpenStorePackage(); },
         {storeShown, playDown, progressHidden, rankingHidden, endlessHidden}},
        {"HideStorePackage",
         [&] { anim->HideStorePackage(); },
         {storeHidden, playShown, progressShown, endlessShown}},
        {"Infinity", [&] { anim->Infinity(); }, {rankingShown, progressHidden}},
        {"Default", [&] { anim->Default(); }, {rankingHidden, progressShown}},
        {"OpenReloadInfinity",
         [&] { anim->OpenReloadInfinity(); },
         {{&anim->reloadRt_infinity, "endless reload", Axis::AnchoredX, s.reloadInfinity.shown,
           Seen::Whole}}},
        {"CloseReloadInfinity",
         [&] { anim->CloseReloadInfinity(); },
         {{&anim->reloadRt_infinity, "endless reload", Axis::AnchoredX, s.reloadInfinity.hidden, Seen::Not}}},
        {"CloseSettings",
         [&] { anim->CloseSettings(); },
         {{&anim->settingRt, "settings", Axis::LocalX, s.setting.hidden, Seen::Not},
          playHidden,
          storeHidden,
          progressHidden,
          {&anim->reloadPanel, "reload row", Axis::LocalY, s.reloadPanelStage, Seen::Whole}}},
    };
    Vector3 c[4];
    canvas->GetComponent<UI::RectTransform>()->GetWorldCorners(c);
    // Copied out of c here, because the loop below reuses that array for each panel's corners.
    const Rect screen{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.operation);
        k.run();
        // Waits out the start delay and the slide itself, with 0.2 s to spare, so that the end
        // position is measured and not a point on the way.
        Advance(Animation_UI::kSlideDelay + Animation_UI::kSlideTime + 0.2f);
        for (const Panel& p : k.panels) {
            SCOPED_TRACE(p.name);
            UI::RectTransform* rt = p.rt->get();
            ASSERT_NE(rt, nullptr);
            // Reads the coordinate the slide value is given in; the same panel has different
            // numbers in local and anchored terms.
            const float at = p.axis == Axis::LocalX      ? rt->localPosition().x
                             : p.axis == Axis::LocalY    ? rt->localPosition().y
                             : p.axis == Axis::AnchoredX ? rt->anchoredPosition().x
                                                         : rt->anchoredPosition().y;
            EXPECT_NEAR(at, p.target, 0.5f) << "ends at its place";
            rt->GetWorldCorners(c);
            const Rect r{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
            // Half a unit of slack lets a panel lie flush with the edge despite rounding: on a
            // canvas from 0 to 1080, a right edge at 1080.4 still counts as whole and one at 1081
            // does not.
            const bool whole = r.xMin() >= screen.xMin() - 0.5f && r.xMax() <= screen.xMax() + 0.5f &&
                               r.yMin() >= screen.yMin() - 0.5f && r.yMax() <= screen.yMax() + 0.5f;
            if (p.seen == Seen::Whole) {
                EXPECT_TRUE(whole) << "shown whole on the canvas";
            } else if (p.seen == Seen::Not) {
                EXPECT_TRUE(!rt->gameObject()->activeInHierarchy() || !r.Overlaps(screen))
                    << "hidden off the canvas";
            }
        }
    }
}

TEST_F(MainLayoutTest, AnEmptyReloadSlotShowsNoPicture) {
    for (const std::string& slot : Slots()) {
        UI::RectTransform* item = At(slot + "/Item");
        ASSERT_NE(item, nullptr);
        // Asks for the item's own flag, because activeInHierarchy would also be false when only
        // the row around it is hidden, and the check would then prove nothing about the slot.
        EXPECT_FALSE(item->gameObject()->activeSelf()) << slot;
    }
}

}  // namespace
