// Table checks of the player's-turn and endless rules: damage-number text, the endless score example,
// the guide dots without power, the gauge's drawing and the plant cut floor.
#include <gtest/gtest.h>

#include <vector>

#include "core/endless/ScoreMgr_Infinity.h"
#include "core/hud/CoolTime_UI.h"
#include "core/hud/DamageIndicatorMgr_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/GuidLine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class PlayRulesTest : public HeadlessFixture {};

// A half goes to its even neighbour: 12.5 gives 12 and 2.5 gives 2, where rounding halves up would
// give 13 and 3, while 13.5 gives 14 either way. Damage below a half still shows as "0".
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
    // 12 * 10 + 3 * 30 + 1 * 500 = 710, and the time bonus of 3 multiplies that sum to 2130.
    EXPECT_EQ(score->GetTotalScore(), 2130);
    // 12 * 5 + 3 * 10 + 1 * 200 = 290; the time bonus does not touch the reward.
    EXPECT_EQ(score->GetTotalReward(), 290);
    score->stop = true;
    score->IncreaseNumOfDestroyedPlane();
    EXPECT_EQ(score->numOfPlanesDestroyed, 12);
    EXPECT_EQ(score->GetLevelRatio(), 0.f);  // no level table yet
}

// Between the planet's death and the end event the run is over: kills then lift no score.
TEST_F(PlayRulesTest, EndlessKillsAfterThePlanetDiedDoNotCount) {
    // The score has to see this stage's end flag. Without a StageMgr, as in the test above, kills
    // count as long as the score itself is not stopped.
    auto* stage = MakeWith<StageMgr>();
    auto* score = MakeWith<ScoreMgr_Infinity>();
    score->IncreaseNumOfDestroyedPlane();
    stage->endStage = true;
    score->IncreaseNumOfDestroyedPlane();
    score->IncreaseNumOfBoss();
    EXPECT_EQ(score->numOfPlanesDestroyed, 1);
    EXPECT_EQ(score->numOfBossDestroyed, 0);
    stage->endStage = false;  // revived
    // The kill refused while the run was over is not made up for: the count goes from 1 to 2, not
    // to 3.
    score->IncreaseNumOfDestroyedPlane();
    EXPECT_EQ(score->numOfPlanesDestroyed, 2);
}

// A shooter without power: the dots run out from the muzzle along the aim in a straight line, evenly
// spaced and whatever the drag strength, the first six shown and fading.
TEST_F(PlayRulesTest, GuideDotsFadeAlongAStraightRayWithoutPower) {
    auto* guide = MakeWith<GuidLine>("Guide");
    GameObject* root = MakeObject("Dots");
    for (int i = 0; i < 12; ++i) MakeObject("Dot", root)->AddComponent<SpriteRenderer>();
    guide->dotRoot = root->transform();
    // Filled by hand so that the list holds exactly the twelve children in child order; the alpha
    // check below depends on that order.
    guide->dots.clear();
    for (Transform* t : root->transform()->children()) guide->dots.push_back(t->gameObject());
    guide->defaultGuideDotsNum = 6;
    guide->dotSeparation = 2.f;
    guide->dotShift = 1.f;
    GameObject* muzzle = MakeObject("Muzzle");
    muzzle->transform()->SetPosition({0.5f, -1.f, 0.f});
    guide->InitShootPos(muzzle->transform(), 0.f);
    // Of length one (0.36 + 0.64 = 1), so a dot product with it is directly a distance along the
    // ray.
    const Vector2 aim{0.6f, 0.8f};
    // Returns the shown dots as offsets from the muzzle. They are copied out because the next call
    // moves the same dots again.
    auto placed = [&](float drag) {
        guide->SetGuidLine(aim, drag, false);
        std::vector<Vector2> out;
        for (const Ref<GameObject>& dot : guide->dots)
            if (dot->activeSelf()) out.push_back(Vector2(dot->transform()->position()) - Vector2{0.5f, -1.f});
        return out;
    };
    const std::vector<Vector2> weak = placed(0.3f);
    const std::vector<Vector2> strong = placed(1.f);
    ASSERT_EQ(strong.size(), 6u);
    ASSERT_EQ(weak.size(), strong.size());
    const float gap = Vector2::Dot(strong[1] - strong[0], aim);
    EXPECT_GT(Vector2::Dot(strong[0], aim), 0.f) << "ahead of the muzzle";
    EXPECT_GT(gap, 0.f);
    for (size_t i = 0; i < strong.size(); ++i) {
        SCOPED_TRACE(i);
        // The cross product of offset and aim is zero when the two are parallel. It would also
        // pass for a dot behind the muzzle, which is why the first dot's distance is checked to be
        // positive and the later gaps to equal the first one.
        EXPECT_NEAR(strong[i].x * aim.y - strong[i].y * aim.x, 0.f, 1e-4f) << "on the aim's ray";
        if (i > 0) {
            EXPECT_NEAR(Vector2::Dot(strong[i] - strong[i - 1], aim), gap, 1e-4f) << "evenly spaced";
        }
        EXPECT_NEAR((strong[i] - weak[i]).magnitude(), 0.f, 1e-5f) << "the drag strength plays no part";
        // The first dot is opaque, the fourth has alpha 0.5 and the sixth about 0.17. Index i fits
        // both lists because the shown dots are the first six.
        EXPECT_NEAR(guide->dots[i]->GetComponent<SpriteRenderer>()->color.a,
                    1.f - static_cast<float>(i) / 6.f, 1e-5f);
    }
}

TEST_F(PlayRulesTest, GaugeDrawsTheFilledTheAnimatingAndTheNextSegments) {
    auto* gauge = MakeWith<CoolTime_UI>("Gauge");
    for (int i = 0; i < 10; ++i) {
        GameObject* go = MakeObject("Segment", gauge->gameObject());
        // The image goes on before the segment component, whose image pointer is read below but
        // never set by the test.
        go->AddComponent<UI::Image>();
        gauge->coolTimeImages.push_back(go->AddComponent<CoolTimeImage_UI>());
    }
    gauge->Reset();
    // 0.35 of ten segments is 3.5: segments 0 to 2 are full, segment 3 is the one being filled,
    // and segment 5 lies beyond the next one and is clear.
    gauge->SetGauageImage(0.35f);
    EXPECT_EQ(gauge->currentImageNum, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gauge->coolTimeImages[i]->image->fillAmount, 1.f);
    EXPECT_EQ(gauge->coolTimeImages[3]->image->fillAmount, 0.f);  // animating from 0
    EXPECT_EQ(gauge->coolTimeImages[5]->image->color, Color::clear());
    // No plants: the turn keeps its time; the cut never goes below a tenth.
    gauge->coolTime = 5.f;
    EXPECT_EQ(gauge->GetApplyPlantTurnTime(5.f), 5.f);
    // A negative time is raised to the floor, a tenth of the gauge's coolTime: 5 / 10 = 0.5.
    EXPECT_EQ(gauge->GetApplyPlantTurnTime(-3.f), 0.5f);
    EXPECT_EQ(CoolTime_UI::GetFastTurnTimeOfAbility(), 1.f);
}

}  // namespace
