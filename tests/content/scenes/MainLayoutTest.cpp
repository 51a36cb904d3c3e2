// The layout of "Main" on the 1080 × 1920 canvas: the lobby's wallet row, stage progress and stage
// selector, and the play HUD's reload row at the heights the panel animation slides it to, stay clear of
// each other and of the shop and pause buttons; an empty reload slot shows no picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "core/anim/Animation_UI.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class MainLayoutTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        SceneManager::LoadScene("Main");
        SceneManager::FlushLoads();
        Advance(2.f);  // the lobby has slid in
        canvas = GameObject::Find("Canvas")->transform();
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }

    UI::RectTransform* At(const std::string& path) {
        Transform* t = canvas->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? dynamic_cast<UI::RectTransform*>(t) : nullptr;
    }
    Rect Bounds(const std::string& path) {
        UI::RectTransform* rt = At(path);
        if (!rt) return {};
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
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
    ASSERT_FLOAT_EQ(At("StageProgress")->anchoredPosition().y, Animation_UI::kSlides.progress.shown);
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
    for (Case c :
         {Case{s.reloadPanelStage, s.shopButtonStage}, Case{s.reloadPanelPlaneMode, s.shopButtonInfinity}}) {
        SCOPED_TRACE(c.reloadY);
        UI::RectTransform* panel = At("StageDefaultUI/ReloadPanel");
        ASSERT_NE(panel, nullptr);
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

TEST_F(MainLayoutTest, AnEmptyReloadSlotShowsNoPicture) {
    for (const std::string& slot : Slots()) {
        UI::RectTransform* item = At(slot + "/Item");
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->gameObject()->activeSelf()) << slot;
    }
}

}  // namespace
