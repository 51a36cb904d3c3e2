// Table checks of the player's-turn and endless rules: damage-number text, the endless score example,
// guide-dot alphas and positions, the lobby's slide targets, the gauge's drawing and the plant cut floor.
#include <gtest/gtest.h>

#include "core/anim/Animation_UI.h"
#include "core/endless/ScoreMgr_Infinity.h"
#include "core/hud/CoolTime_UI.h"
#include "core/hud/DamageIndicatorMgr_UI.h"
#include "core/turn/GuidLine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class PlayRulesTest : public HeadlessFixture {};

TEST(DamageTextTest, RoundsHalvesToEvenAndMarksCriticals) {
    struct Case {
        float damage;
        bool critical;
        const char* text;
    } cases[] = {{12.5f, true, "12!"},
                 {13.5f, false, "14"},
                 {0.4f, false, "0"},
                 {2.5f, false, "2"},
                 {7.f, true, "7!"}};
    for (const Case& c : cases)
        EXPECT_EQ(DamageIndicator_UI::DamageText(c.damage, c.critical), c.text) << c.damage;
}

TEST_F(PlayRulesTest, EndlessScoreExample) {
    auto* score = MakeWith<ScoreMgr_Infinity>();
    score->scorePerNumOfPlane = 10;
    score->scorePerNumOfObstacle = 30;
    score->scorePerNumOfBoss = 500;
    score->rewardPerNumOfPlane = 5;
    score->rewardPerNumOfObstacle = 10;
    score->rewardPerNumOfBoss = 200;
    for (int i = 0; i < 12; ++i) score->IncreaseNumOfDestroyedPlane();
    for (int i = 0; i < 3; ++i) score->IncreaseNumOfDestroyedObstacle();
    score->IncreaseNumOfBoss();
    score->timeBonus = 3;
    EXPECT_EQ(score->GetTotalScore(), 2130);
    EXPECT_EQ(score->GetTotalReward(), 290);
    score->stop = true;
    score->IncreaseNumOfDestroyedPlane();
    EXPECT_EQ(score->numOfPlanesDestroyed, 12);
    EXPECT_EQ(score->GetLevelRatio(), 0.f);  // no level table yet
}

TEST_F(PlayRulesTest, GuideDotsFadeAndFollowTheStraightLineWithoutPower) {
    auto* guide = MakeWith<GuidLine>("Guide");
    GameObject* root = MakeObject("Dots");
    for (int i = 0; i < 12; ++i) MakeObject("Dot", root)->AddComponent<SpriteRenderer>();
    guide->dotRoot = root->transform();
    guide->dots.clear();
    for (Transform* t : root->transform()->children()) guide->dots.push_back(t->gameObject());
    guide->defaultGuideDotsNum = 6;
    guide->dotSeparation = 2.f;
    guide->dotShift = 1.f;
    GameObject* muzzle = MakeObject("Muzzle");
    guide->InitShootPos(muzzle->transform(), 0.f);
    guide->SetGuidLine({1.f, 0.f}, 0.3f, false);
    for (int i = 0; i < 12; ++i) {
        GameObject* dot = guide->dots[static_cast<size_t>(i)].get();
        ASSERT_EQ(dot->activeSelf(), i < 6);
        if (i >= 6) continue;
        EXPECT_NEAR(dot->GetComponent<SpriteRenderer>()->color.a, 1.f - i / 6.f, 1e-5f);
        float t = 2.f * static_cast<float>(i) + 1.f;
        EXPECT_NEAR(dot->transform()->position().x, 18.f * 0.02f * t, 1e-4f);
        EXPECT_NEAR(dot->transform()->position().y, 0.f, 1e-5f);
    }
}

TEST(LobbySlidesTest, TargetsOnTheCanvas) {
    const LobbySlides& s = Animation_UI::kSlides;
    EXPECT_EQ(s.setting.shown, 479.f);
    EXPECT_EQ(s.setting.hidden, 1600.f);
    EXPECT_EQ(s.playButton.hidden, -781.4f);
    EXPECT_EQ(s.progress.shown, -78.f);
    EXPECT_EQ(s.progress.hidden, 50.f);
    EXPECT_EQ(s.rankingButton.hidden, -250.f);
    EXPECT_EQ(s.storePackage.hidden, -960.f);
    EXPECT_EQ(s.reloadInfinity.shown, 125.f);
    EXPECT_EQ(s.reloadPanelStage, 500.f);
    EXPECT_EQ(s.reloadPanelPlaneMode, 600.f);
    EXPECT_EQ(s.shopButtonStage, -528.6f);
    EXPECT_EQ(s.shopButtonInfinity, -364.1f);
}

TEST_F(PlayRulesTest, GaugeDrawsTheFilledTheAnimatingAndTheNextSegments) {
    auto* gauge = MakeWith<CoolTime_UI>("Gauge");
    for (int i = 0; i < 10; ++i) {
        GameObject* go = MakeObject("Segment", gauge->gameObject());
        go->AddComponent<UI::Image>();
        gauge->coolTimeImages.push_back(go->AddComponent<CoolTimeImage_UI>());
    }
    gauge->Reset();
    gauge->SetGauageImage(0.35f);
    EXPECT_EQ(gauge->currentImageNum, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gauge->coolTimeImages[i]->image->fillAmount, 1.f);
    EXPECT_EQ(gauge->coolTimeImages[3]->image->fillAmount, 0.f);  // animating from 0
    EXPECT_EQ(gauge->coolTimeImages[5]->image->color, Color::clear());
    // No plants: the turn keeps its time; the cut never goes below a tenth.
    gauge->coolTime = 5.f;
    EXPECT_EQ(gauge->GetApplyPlantTurnTime(5.f), 5.f);
    EXPECT_EQ(gauge->GetApplyPlantTurnTime(-3.f), 0.5f);
    EXPECT_EQ(CoolTime_UI::GetFastTurnTimeOfAbility(), 1.f);
}

}  // namespace
