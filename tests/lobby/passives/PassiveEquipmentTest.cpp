/*
 * Checks how passive items start, run out and give their button back. StartPassive takes an item's
 * name; for the timed items the matching row supplies the duration, and the button is blocked with
 * a mask that empties as the item runs down. Power-up and booster count turn starts signalled by
 * the gauge, the shield runs on scaled time that a pause stops, and the meteor runs on real time.
 * The double reward acts at once and leaves its button blocked. Gauge, buttons and rows must be in
 * place before an item is started.
 */
#include "lobby/passives/PassiveEquipment.h"

#include <gtest/gtest.h>

#include <string>

#include "core/hud/CoolTime_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Image.h"
#include "lobby/hangar/MissileSlot2.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/abilities/Shield.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/spawn/EnemyMgr.h"

namespace {

// The holder with the catalogue rows, a turn gauge and one masked button per timed item.
class PassiveEquipmentTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Has the items run as they do once the tutorial is over.
        SecurePrefs::Default().SetBool("IsTutorialFirst", false);
        passives = MakeWith<PassiveEquipment>("Passives");
        gauge = MakeWith<CoolTime_UI>("Gauge");
        passives->coolTime = gauge;
        passives->shieldButton = Button("Shield");
        passives->powerUpButton = Button("PowerUp");
        passives->boosterButton = Button("Booster");
        passives->doubleCoinButton = Button("DoubleReward");
        passives->destroyFirstLayerButton = Button("Meteor");
    }
    // The object and passiveFileName get the same name, and the mask starts at 0, the state of a
    // button that is free to use.
    PassiveContentsButton_UI* Button(const std::string& name) {
        auto* button = MakeWith<PassiveContentsButton_UI>(name);
        button->passiveFileName = name;
        button->maskImage = button->gameObject()->AddComponent<UI::Image>();
        button->maskImage->fillAmount = 0.f;
        return button;
    }
    // Adds the row that gives an item its cool time: a number of turns for power-up and booster,
    // seconds for the shield. The other values are -1, meaning unset.
    void Row(const std::string& name, float coolTime) {
        auto* row = MakeWith<MissileSlot2>(name + "Row");
        row->missileInfo =
            std::make_shared<ShooterInfo>(name, "Passive", 0, Info(-1.f, coolTime, -1.f, -1.f, -1.f));
        passives->passiveSlotList.push_back(row);
    }
    // Raising the gauge's finish event stands for a new turn, so no time has to pass in the turn
    // tests.
    void TurnStarts() { gauge->CoolTimeFinishEvent.Raise(); }

    PassiveEquipment* passives = nullptr;
    CoolTime_UI* gauge = nullptr;
};

// Power-up and booster of C turns: the factor holds from the use until the C-th turn start after it.
TEST_F(PassiveEquipmentTest, TurnItemsLastTheirCountOfTurnStartsAndThenFreeTheirButton) {
    struct Case {
        const char* item;
        float coolTime;
        float factor;
    };
    // A count of 0 has no effect at all: the factor stays at 1 and the button stays usable, so no
    // turn start is needed to free it.
    const Case cases[] = {{"PowerUp", 3.f, 3.f},
                          {"PowerUp", 1.f, 3.f},
                          {"Booster", 2.f, 1.5f},
                          {"PowerUp", 0.f, 1.f},
                          {"Booster", 0.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.coolTime));
        // The power-up appears with several counts; an old row left in the list could be found in
        // place of the new one.
        passives->passiveSlotList.clear();
        Row(c.item, c.coolTime);
        bool power = std::string(c.item) == "PowerUp";
        auto factor = [&] { return power ? passives->GetPowerUp() : passives->GetBoosterCoolTime(); };
        PassiveContentsButton_UI* button =
            power ? passives->powerUpButton.get() : passives->boosterButton.get();
        passives->StartPassive(c.item);
        EXPECT_FLOAT_EQ(factor(), c.factor);
        const int turns = static_cast<int>(c.coolTime);
        EXPECT_EQ(button->interactalbe, turns == 0) << "a 0-turn item leaves its button usable";
        // Covers the starts before the last. With 3 turns the mask goes to 2/3 and then 1/3, while
        // the factor does not fade but stays at its full value.
        for (int k = 1; k < turns; ++k) {
            TurnStarts();
            EXPECT_FLOAT_EQ(factor(), c.factor) << "turn start " << k;
            EXPECT_FALSE(button->interactalbe);
            EXPECT_NEAR(button->maskImage->fillAmount, float(turns - k) / float(turns), 1e-4f);
        }
        // The last start ends the item: factor, button and mask all return to their idle state
        // together. An item of 0 turns is there already.
        if (turns > 0) TurnStarts();
        EXPECT_FLOAT_EQ(factor(), 1.f);
        EXPECT_TRUE(button->interactalbe);
        EXPECT_FLOAT_EQ(button->maskImage->fillAmount, 0.f);
        TurnStarts();  // nothing is left subscribed
        EXPECT_FLOAT_EQ(factor(), 1.f);
    }
}

TEST_F(PassiveEquipmentTest, TheShieldRunsOnUnpausedTimeAndFreesItsButtonAtItsEnd) {
    Row("Shield", 5.f);
    GameObject* shield = MakeObject("Shield");
    shield->AddComponent<Shield>();
    // Inactive at first, so StartPassive has to be what switches it on.
    shield->SetActive(false);
    passives->shield = shield;
    passives->StartPassive("Shield");
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_FALSE(passives->shieldButton->interactalbe);
    Advance(2.f);
    Time::SetTimeScale(0.f);
    Advance(3.f);  // a pause holds the shield
    Time::SetTimeScale(1.f);
    Advance(2.3f);
    EXPECT_TRUE(shield->activeSelf());
    // 2 + 2.3 = 4.3 s have counted and the 3 s of pause have not, so 0.7 of 5 s are left and the
    // mask stands near 0.14. The tolerance allows for the frame step.
    EXPECT_NEAR(passives->shieldButton->maskImage->fillAmount, 0.7f / 5.f, 0.02f);
    Advance(0.4f);  // 4.7 s: going, not gone
    EXPECT_TRUE(shield->activeSelf());
    EXPECT_FALSE(passives->shieldButton->interactalbe);
    // Brings the total to 5.1 s, just past the end, when shield and button must change together.
    Advance(0.4f);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_TRUE(passives->shieldButton->interactalbe);
}

TEST_F(PassiveEquipmentTest, DoubleRewardPaysTheRunsGoldAgainAndDisablesItsButton) {
    auto* wallet = MakeWith<GoldMgr>("GoldMgr");
    auto* stage = MakeWith<StageMgr>("StageMgr");
    // Gold the run has already earned. The item pays this amount once more into the wallet and
    // adds it to the run's total: 120 + 120 = 240.
    stage->totalPlanetDestroyGold = 120;
    // Comparing with the balance before the use keeps the check independent of the gold the wallet
    // starts with.
    const int before = wallet->Gold();
    passives->StartPassive("DoubleReward");
    EXPECT_TRUE(stage->doubleCoin);
    EXPECT_EQ(wallet->Gold() - before, 120);
    EXPECT_EQ(stage->totalPlanetDestroyGold, 240);
    EXPECT_FALSE(passives->doubleCoinButton->interactalbe);
}

// The meteor strips each live enemy planet's first piece after 0.7 s of real time, even paused; a piece
// destroyed meanwhile takes its tweens with it.
TEST_F(PassiveEquipmentTest, TheMeteorStripsFirstPiecesAndItsTweensDieWithTheirPiece) {
    auto* enemies = MakeWith<EnemyMgr>("EnemyMgr");
    std::vector<Destructible*> firsts;
    for (int i = 0; i < 3; ++i) {
        auto* planet = MakeWith<EnemyPlanet>("Enemy" + std::to_string(i));
        auto* piece = MakeWith<Destructible>("Ring", planet->gameObject());
        piece->sr = piece->gameObject()->AddComponent<SpriteRenderer>();
        auto* core = MakeWith<Destructible>("Core", planet->gameObject());
        // The order in the list decides what the meteor hits: the ring is first and goes, the core
        // behind it must survive.
        planet->destructibles = {piece, core};
        enemies->enemyPlanets.push_back(planet);
        firsts.push_back(piece);
    }
    // A Ref turns false once its object is destroyed, while the raw pointer in firsts would
    // dangle. The third piece is therefore checked through this alone.
    Ref<GameObject> doomed = firsts[2]->gameObject();
    passives->StartPassive("Meteor");
    EXPECT_FALSE(passives->destroyFirstLayerButton->interactalbe);
    Time::SetTimeScale(0.f);
    // Two frames get the tweens going, so the third piece is destroyed in the middle of them and
    // not before they begin.
    Step();
    Step();
    Destroy(doomed.get());
    // About 0.4 s have passed, short of 0.7, so the rings still stand; the next 0.4 s go beyond
    // it. Scaled time is stopped throughout.
    Advance(0.4f);
    EXPECT_TRUE(firsts[0]->gameObject()->activeSelf());
    Advance(0.4f);
    EXPECT_FALSE(firsts[0]->gameObject()->activeSelf());
    EXPECT_FALSE(firsts[1]->gameObject()->activeSelf());
    EXPECT_FALSE(doomed);
    // Includes the planet whose ring was destroyed early: its core must be untouched as well.
    for (const Ref<EnemyPlanet>& planet : enemies->enemyPlanets)
        EXPECT_TRUE(planet->destructibles[1]->gameObject()->activeSelf()) << "only the first piece goes";
    // The time scale is global state, so it is put back to normal after the pause.
    Time::SetTimeScale(1.f);
}

}  // namespace
