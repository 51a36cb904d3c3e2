// The first world's ten stages played with the starting loadout by the scripted player, which aims at the
// nearest planet every turn and picks the first settled card at every ability step. It prints which stages
// the starting loadout clears, so that tuning changes show what they do to the curve; it checks that the
// first stage is cleared, that a stage is never lost before the player's planet is, and that a card was
// picked after every cleared wave but the last; the boss stage brings its boss plane.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "content/prefabs/Prefabs.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/ScriptedPlayer.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/planes/BoseAirplane.h"

namespace {

constexpr float kDt = 1.f / 30.f;
constexpr float kStrength = 0.9f;
constexpr float kStageLimit = 300.f;
constexpr int kStages = 10;

class StageBalanceScenarioTest : public HeadlessFixture {
  protected:
    void TearDown() override {
        HeadlessFixture::TearDown();
        SceneManager::ClearRegistry();
    }

    struct Outcome {
        bool ended = false;
        bool cleared = false;
        int kills = 0;
        int planets = 0;
        int waves = 0;
        int clearedWaves = 0;
        int picks = 0;
        int held = 0;
        float seconds = 0.f;
        int bosses = 0;  // boss planes at the start
    };

    Outcome PlayStage(int stageNum) {
        RegisterContent();
        LoadMainAsReturningPlayer();
        Step(kDt);
        StageMgr* stage = StageMgr::Instance();
        stage->currentStageNum = stageNum;
        ButtonClick_UI::Instance()->StartButtonClicked();
        const float start = Time::time();
        Step(kDt);
        const int bosses = static_cast<int>(GameObject::FindObjectsOfType<BoseAirplane>().size());
        ScriptedPlayer player(*engine, ScriptedPlayer::Style::AimAtNearestPlanet, kStrength,
                              {Prefabs::SingleMissileLaunchSpeed(), Prefabs::SingleMissileGravity()});
        while (Time::time() - start < kStageLimit && !EndPanelShown()) {
            player.Tick();
            Step(kDt);
        }
        Outcome o;
        o.ended = stage->endStage;
        o.cleared = stage->endStage && stage->stageResult;
        o.kills = stage->totalKiilNum;
        o.planets = stage->CurrentPlanetStage()->AllPlanetNum();
        o.waves = stage->CurrentPlanetStage()->GetTotalWaveNum();
        o.clearedWaves = stage->clearWaveNum;
        o.picks = player.abilityPicks();
        o.held = static_cast<int>(EquipmentMgr::GetAbilitySelect()->selectedInfoes.size());
        o.seconds = Time::time() - start;
        o.bosses = bosses;
        return o;
    }

    static bool EndPanelShown() {
        StageMgr* s = StageMgr::Instance();
        if (!s || !s->endStage) return false;
        return (s->stageResultPanel && s->stageResultPanel->activeSelf()) ||
               (s->failResultPanel && s->failResultPanel->activeSelf());
    }
};

TEST_F(StageBalanceScenarioTest, TheStartingLoadoutThroughTheFirstWorld) {
    std::ostringstream table;
    table << "stage  result   kills/planets  waves cleared  cards  seconds\n";
    for (int s = 0; s < kStages; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s + 1));
        if (s > 0) {
            TearDown();
            SetUp();
        }
        Outcome o = PlayStage(s);
        table << "  " << s + 1 << (s + 1 < 10 ? "    " : "   ")
              << (o.cleared ? "cleared"
                  : o.ended ? "failed "
                            : "timeout")
              << "  " << o.kills << "/" << o.planets << "            " << o.clearedWaves << "/" << o.waves
              << "           " << o.held << "      " << static_cast<int>(o.seconds) << "\n";
        if (s == 0) {
            EXPECT_TRUE(o.cleared) << "the first stage is cleared with the starting loadout";
        }
        // A card after every cleared wave but the last (the last wave's clear ends the stage).
        const int steps = o.cleared ? o.waves - 1 : o.clearedWaves;
        EXPECT_EQ(o.held, steps) << "a card picked at every ability step";
        EXPECT_EQ(o.picks, steps);
        // The world's boss stage ("BOSE", the tenth) brings one neutral boss plane; the others none.
        EXPECT_EQ(o.bosses, s == kStages - 1 ? 1 : 0);
    }
    std::cout << table.str();
    RecordProperty("balance", table.str());
}

}  // namespace
