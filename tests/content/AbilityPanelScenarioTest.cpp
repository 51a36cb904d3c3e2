// The ability pick on the real "Main" scene, headless: a stage of three waves is started from the lobby
// with the new player's shooter mounted, and its waves are cleared by ending their planets. Each clear
// opens the card panel 1.5 s of real time later over a paused world; the cards flip in and shuffle, and a
// tap on a card (a pointer click at its place on the screen) picks it into the HUD row; the close tap lets
// time run again. The picked ability is not dealt again in the stage, and the reshuffle is offered only at
// the stage's last pick. A picture of the open panel goes to screenshots/ability_panel.png.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "content/Content.h"
#include "core/catalogue/ItemDatabase.h"
#include "core/catalogue/JsonParser.h"
#include "core/framework/TimeMgr.h"
#include "core/hud/CoolTime_UI.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "core/turn/CannonAim.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"
#include "weapons/abilities/AbilityButton_UI.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/AbilityStateWindow_UI.h"
#include "weapons/abilities/SelectPanelDestroyButton_UI.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

namespace {

constexpr float kDt = 1.f / 30.f;
constexpr int kThreeWaveStage = 3;

AbilityFileName AbilityNamed(const std::string& fileName) {
    for (int a = 0; a <= static_cast<int>(AbilityFileName::Shooter_Num6); ++a)
        if (AbilityFileNameText(static_cast<AbilityFileName>(a)) == fileName)
            return static_cast<AbilityFileName>(a);
    ADD_FAILURE() << "no ability " << fileName;
    return AbilityFileName::IncreaseMissileSize;
}

class AbilityPanelScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step(kDt);
    }

    static AbilitySelect_UI* Panel() { return EquipmentMgr::GetAbilitySelect(); }
    static StageMgr* Stage() { return StageMgr::Instance(); }
    static bool PanelOpen() { return Panel() && Panel()->gameObject()->activeInHierarchy(); }

    // The new player's shooter on the main mount, as the hangar mounts it, then the stage from the lobby.
    void StartStage(int stageNum) {
        auto* parser = MakeWith<JsonParser>("Catalogue");
        std::shared_ptr<ShooterInfo> single;
        for (auto& info : parser->GetShooterInfo("Shooter", 0, "Shooter_Main"))
            if (info->fileName == "SingleMissileShooter") single = info;
        ASSERT_NE(single, nullptr);
        GameObject* skin = GameObject::Find("MyPlanet/Skin");
        ASSERT_NE(skin, nullptr);
        skin->transform()->Find("Shooters_1")->GetComponent<ShooterEquipmentMgr>()->Equip(single, false, 0);
        Stage()->currentStageNum = stageNum;
        ButtonClick_UI::Instance()->StartButtonClicked();
    }

    // The player lets every turn pass, so that the world goes on.
    static void PassTurn() {
        CoolTime_UI* gauge = CannonAim::Instance() ? CannonAim::Instance()->coolTime.get() : nullptr;
        if (gauge && gauge->isMyTurn) gauge->FinishMyTurn();
    }

    // Ends the wave's planets as they warp in, until the wave counts as cleared; returns the real time of
    // the clear.
    float ClearWave() {
        const int cleared = Stage()->clearWaveNum;
        for (float t = 0.f; t < 120.f && Stage()->clearWaveNum == cleared; t += kDt) {
            PassTurn();
            for (const Ref<EnemyPlanet>& planet : EnemyMgr::Instance()->enemyPlanets) {
                if (!planet || !planet->gameObject()->activeInHierarchy() || planet->centerPlanet.empty())
                    continue;
                DestroyPlanet* death = planet->destroyPlanet.get();
                if (death && !death->isDestroy && planet->centerPlanet[0])
                    death->PlanetDestroy(planet->centerPlanet[0].get());
            }
            if (Stage()->clearWaveNum != cleared) break;
            Step(kDt);
        }
        EXPECT_GT(Stage()->clearWaveNum, cleared) << "the wave was cleared";
        return Time::realtimeSinceStartup();
    }

    std::vector<AbilityButton_UI*> ShownCards() {
        std::vector<AbilityButton_UI*> out;
        for (const Ref<AbilityButton_UI>& card : Panel()->abilityButtons)
            if (card && card->gameObject()->activeInHierarchy()) out.push_back(card.get());
        return out;
    }

    bool AllSettled() {
        for (AbilityButton_UI* card : ShownCards())
            if (!card->isSelected) return false;
        return true;
    }

    int HudSlots() { return static_cast<int>(Panel()->abilityStateWindow->transform()->childCount()); }
};

TEST_F(AbilityPanelScenarioTest, AClearedWaveOpensTheCardsAndATapPicksOne) {
    ASSERT_NO_FATAL_FAILURE(StartStage(kThreeWaveStage));
    ASSERT_EQ(Stage()->CurrentPlanetStage()->GetTotalWaveNum(), 3);
    std::set<std::string> picked;

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        const float clearedAt = ClearWave();
        ASSERT_FALSE(PanelOpen());
        while (!PanelOpen() && Time::realtimeSinceStartup() - clearedAt < 3.f) {
            PassTurn();
            Step(kDt);
        }
        ASSERT_TRUE(PanelOpen());
        float delay = Time::realtimeSinceStartup() - clearedAt;
        EXPECT_GE(delay, StageMgr::kNextWaveDelay - 1e-3f);
        EXPECT_LE(delay, StageMgr::kNextWaveDelay + kDt + 1e-3f);
        EXPECT_TRUE(TimeMgr::Instance()->IsKeyInRequestList(PauseKey::SelectAbility));
        EXPECT_EQ(Time::timeScale(), 0.f) << "the world is paused";

        // The cards flip in from edge-on.
        std::vector<AbilityButton_UI*> cards = ShownCards();
        ASSERT_EQ(cards.size(), 3u) << "the bonus card stays hidden";
        Step(kDt);
        Step(kDt);
        float midFlip = cards[0]->transform()->localScale().x;
        EXPECT_GT(midFlip, 0.f);
        EXPECT_LT(midFlip, 1.f);
        // They shuffle through their decks on real time, then settle.
        std::set<std::string> faces;
        for (float t = 0.f; t < 6.f && !AllSettled(); t += kDt) {
            if (cards[0]->info) faces.insert(cards[0]->info->fileName);
            Step(kDt);
        }
        ASSERT_TRUE(AllSettled());
        EXPECT_GT(faces.size(), 1u) << "the first card showed more than one ability while shuffling";
        EXPECT_FLOAT_EQ(cards[0]->transform()->localScale().x, 1.f);
        std::set<std::string> dealt;
        for (AbilityButton_UI* card : cards) {
            ASSERT_NE(card->info, nullptr);
            dealt.insert(card->info->fileName);
            EXPECT_FALSE(picked.count(card->info->fileName)) << card->info->fileName << " was dealt again";
            EXPECT_FALSE(card->info->isLock);
        }
        EXPECT_EQ(dealt.size(), cards.size()) << "the decks of one deal are disjoint";
        for (const auto& info : Panel()->selectedDeckInfoes)
            EXPECT_FALSE(picked.count(info->fileName)) << "a held ability is never put in a deck";
        // The reshuffle is offered at the stage's last pick only (after the second-to-last wave).
        EXPECT_EQ(Panel()->oneMoreButton->activeSelf(), opening == 1);
        EXPECT_EQ(Time::timeScale(), 0.f);

        if (opening == 0) {
            Advance(AbilityButton_UI::kFlashTime + kDt, kDt);  // the settling flash fades
            Image frame = engine->System<RenderSystem>().CaptureFrame();
            Vector3 corners[4];
            static_cast<UI::RectTransform*>(cards[1]->iconImage->transform())->GetWorldCorners(corners);
            Color32 icon = frame.GetPixel(static_cast<int>((corners[0].x + corners[2].x) / 2.f),
                                          static_cast<int>((corners[0].y + corners[2].y) / 2.f));
            Color32 dimmed = frame.GetPixel(8, 8);
            EXPECT_FALSE(icon == dimmed) << "the card is drawn over the dimmed field";
            std::filesystem::create_directories("screenshots");
            EXPECT_TRUE(frame.SavePng("screenshots/ability_panel.png"));
        }

        // A tap on the middle card picks it.
        std::shared_ptr<AbilityInfo> chosen = cards[1]->info;
        const int slots = HudSlots();
        ClickUi(*engine, cards[1]->gameObject());
        EXPECT_TRUE(Panel()->isFirst);
        EXPECT_EQ(Panel()->GetAbilityInfo(AbilityNamed(chosen->fileName)), chosen) << "the registry holds it";
        picked.insert(chosen->fileName);
        ASSERT_EQ(HudSlots(), slots + 1);
        auto* slot = Panel()
                         ->abilityStateWindow->transform()
                         ->GetChild(slots)
                         ->gameObject()
                         ->GetComponent<AbilityStateSlot_UI>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->fileName, chosen->fileName);
        EXPECT_EQ(slot->transform()->localScale().x, 0.f) << "the slot grows once play resumes";
        EXPECT_FALSE(Panel()->oneMoreButton->activeSelf());
        // A second tap on another card does nothing; the close tap waits for the pick to settle.
        ClickUi(*engine, cards[0]->gameObject());
        EXPECT_EQ(HudSlots(), slots + 1);
        EXPECT_FALSE(Panel()->destroyButton->IsRaycastTarget());
        ClickUi(*engine, Panel()->destroyButton->gameObject());
        EXPECT_TRUE(PanelOpen()) << "the close tap does nothing before the pick settles";
        EXPECT_TRUE(StepUntil([&] { return Panel()->destroyButton->IsRaycastTarget(); }, 3.f, kDt));
        EXPECT_EQ(Time::timeScale(), 0.f);
        ClickUi(*engine, Panel()->destroyButton->gameObject());
        EXPECT_FALSE(PanelOpen());
        EXPECT_FALSE(TimeMgr::Instance()->IsKeyInRequestList(PauseKey::SelectAbility));
        EXPECT_EQ(Time::timeScale(), 1.f) << "time runs again";
        Advance(0.6f, kDt);
        EXPECT_NEAR(slot->transform()->localScale().x, 1.f, 1e-3f);
    }
    EXPECT_EQ(Panel()->selectedInfoes.size(), 2u);
}

TEST_F(AbilityPanelScenarioTest, WhatARunChangesInTheCatalogueLastsForThatLoadOnly) {
    auto pet = [](const char* name) -> std::shared_ptr<AbilityInfo> {
        for (auto& info : Panel()->missileInventory->itemDatabase->abilityList)
            if (info->fileName == name) return info;
        return nullptr;
    };
    ASSERT_NE(pet("Pet_2"), nullptr);
    const float weight = pet("Pet_2")->probability;
    ASSERT_GT(weight, 0.f);
    Panel()->ApplyAbility(pet("Pet_1"));
    EXPECT_EQ(pet("Pet_2")->probability, 0.f);
    LoadMainAsReturningPlayer();
    Step(kDt);
    ASSERT_NE(pet("Pet_2"), nullptr);
    EXPECT_EQ(pet("Pet_2")->probability, weight) << "the next run deals from the catalogue's weights";
    EXPECT_TRUE(Panel()->selectedInfoes.empty());
}

}  // namespace

namespace {

TEST_F(AbilityPanelScenarioTest, APanelWithNothingToDealCanStillBeClosed) {
    ASSERT_NO_FATAL_FAILURE(StartStage(kThreeWaveStage));
    // Only two abilities can be dealt: the first card gets both, the other two slots stay empty.
    auto& catalogue = Panel()->missileInventory->itemDatabase->abilityList;
    ASSERT_GE(catalogue.size(), 2u);
    for (auto& info : catalogue) info->isLock = true;
    catalogue[0]->isLock = false;
    catalogue[1]->isLock = false;
    catalogue[0]->probability = 0.f;
    catalogue[1]->probability = 0.f;
    ClearWave();
    ASSERT_TRUE(StepUntil([] { return PanelOpen(); }, 3.f, kDt));
    ASSERT_TRUE(StepUntil([&] { return ShownCards()[0]->isSelected; }, 6.f, kDt));
    Advance(1.f, kDt);
    std::vector<AbilityButton_UI*> cards = ShownCards();
    ASSERT_NE(cards[0]->info, nullptr) << "all weights 0: one of the two still wins";
    for (size_t i = 1; i < cards.size(); ++i) {
        EXPECT_FALSE(cards[i]->isSelected);
        EXPECT_EQ(cards[i]->transform()->localScale().x, 0.f) << "no card is shown in an empty slot";
    }
    EXPECT_EQ(Panel()->selectedDeckInfoes.size(), 2u);
    ClickUi(*engine, cards[0]->gameObject());
    EXPECT_TRUE(StepUntil([&] { return Panel()->destroyButton->IsRaycastTarget(); }, 3.f, kDt));
    ClickUi(*engine, Panel()->destroyButton->gameObject());
    EXPECT_FALSE(PanelOpen());

    // Nothing at all left to deal: the close tap is offered at once, and play goes on.
    catalogue[0]->isLock = true;
    catalogue[1]->isLock = true;
    ClearWave();
    ASSERT_TRUE(StepUntil([] { return PanelOpen(); }, 3.f, kDt));
    EXPECT_TRUE(StepUntil([&] { return Panel()->destroyButton->IsRaycastTarget(); }, 3.f, kDt));
    for (AbilityButton_UI* card : ShownCards()) EXPECT_FALSE(card->isSelected);
    EXPECT_EQ(Time::timeScale(), 0.f);
    ClickUi(*engine, Panel()->destroyButton->gameObject());
    EXPECT_FALSE(PanelOpen());
    EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
