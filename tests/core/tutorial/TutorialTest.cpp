// The tutorial's rules on their own: the deadly enemy shot, the turn hooks that exist only while the tutorial
// is pending, the relay and passive hints, and the finger's targets.
#include <gtest/gtest.h>

#include "core/hud/CoolTime_UI.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/passives/PassiveContentsButton_UI.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "tests/support/HeadlessFixture.h"
#include "world/planet/PlayContext.h"

namespace {

// Tests that need the turn hooks build their scene with MakeTutorial, which fills gauge and
// passives. Those that only ask the rules make a bare Tutorial, and there both members stay empty.
class TutorialTest : public HeadlessFixture {
  protected:
    // Has to be called before the tutorial is made, because the tutorial decides when it wakes
    // whether to install its hooks.
    static void SetPending(bool pending) {
        SecurePrefs::Default().SetBool("IsTutorialFirst", pending);
        SecurePrefs::Default().Save();
    }

    // A relay strip whose first `free` items are set up and unused, and `used` more already spent.
    RelayGroup_UI* MakeRelay(int free, int used = 0) {
        auto* relay = MakeWith<RelayGroup_UI>("Relay");
        for (int i = 0; i < free + used; ++i) {
            auto* item = MakeWith<RelayItem_UI>("Item", relay->gameObject());
            item->isInit = true;
            // The spent items take the front places: with one free and one used, item 0 is spent
            // and item 1 is still free. A rule that looked only at the first items or at the
            // length of the strip would get such rows wrong.
            item->isUsed = i < used;
            relay->relayItems.push_back(item);
        }
        return relay;
    }

    // The tutorial of a scene with a turn gauge, the two fingers, the relay indicator and the four passive
    // buttons it switches off; created inactive so the references are in place before it wakes.
    Tutorial* MakeTutorial() {
        gauge = MakeWith<CoolTime_UI>("CoolTime");
        GameObject* host = MakeObject("Tutorial");
        host->SetActive(false);
        auto* t = host->AddComponent<Tutorial>();
        t->coolTime = gauge;
        t->slideFinger = MakeObject("SlideFinger");
        t->finger = MakeObject("Finger");
        t->relayIndicator = MakeObject("RelayIndicator");
        t->adsButton = MakeObject("AdsButton");
        for (Ref<PassiveContentsButton_UI>* slot :
             {&t->powerUp, &t->recovery, &t->fastCoolTime, &t->shield}) {
            *slot = MakeWith<PassiveContentsButton_UI>("Passive");
            // These are plain pointers to objects owned by the scene, kept so that a test can
            // check all four buttons in one loop.
            passives.push_back(slot->get());
        }
        // Waking happens here, with every reference set: the pending flag is read, the hooks go
        // onto the gauge's events and the buttons are switched off.
        host->SetActive(true);
        return t;
    }

    CoolTime_UI* gauge = nullptr;
    std::vector<PassiveContentsButton_UI*> passives;
};

TEST_F(TutorialTest, EnemyShotsAreDeadlyOnlyAfterThePanelWithAKillAndTwoRelayPlanetsLeft) {
    // A shot is deadly when three things hold together: criticalStart is set, at least one kill is
    // counted and exactly two relay items are unused. One free and one used make two items but
    // only one left, so that row is not deadly.
    struct Case {
        bool criticalStart;
        int free;
        int used;
        int kills;
        bool deadly;
    };
    const Case cases[] = {
        {true, 2, 0, 1, true},   {true, 2, 2, 3, true},  // two left, however many were spent
        {false, 2, 0, 1, false},                         // the ability panel has not opened
        {true, 2, 0, 0, false},                          // nothing destroyed yet
        {true, 1, 1, 1, false},  {true, 3, 0, 1, false}, {true, 4, 0, 5, false}, {true, 0, 2, 1, false},
    };
    SetPending(true);
    auto* stage = MakeWith<StageMgr>("StageMgr");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "criticalStart " << c.criticalStart << ", free " << c.free
                                        << ", used " << c.used << ", kills " << c.kills);
        RelayGroup_UI* relay = MakeRelay(c.free, c.used);
        auto* t = MakeWith<Tutorial>("Tutorial");
        t->relay = relay;
        t->isCriticalStart = c.criticalStart;
        stage->totalKiilNum = c.kills;
        EXPECT_EQ(t->EnemyCrticalShot(), c.deadly);
        // The static PlayContext call takes no tutorial, so it has to find this one through the
        // instance. The instance is cleared before the object is destroyed, so that it doesn't
        // point to a dead tutorial in the next row.
        Tutorial::SetInstance(t);
        EXPECT_EQ(PlayContext::TutorialCriticalShot(), c.deadly);
        Tutorial::SetInstance(nullptr);
        Destroy(t->gameObject());
        Destroy(relay->gameObject());
        Step();
    }
}

// The kills and the critical start are both met here, so the absent strip alone decides the
// answer, and asking without one must give false instead of failing.
TEST_F(TutorialTest, WithoutARelayStripNoShotIsDeadly) {
    SetPending(true);
    MakeWith<StageMgr>("StageMgr")->totalKiilNum = 3;
    auto* t = MakeWith<Tutorial>("Tutorial");
    t->isCriticalStart = true;
    EXPECT_FALSE(t->EnemyCrticalShot());
}

TEST_F(TutorialTest, WhilePendingTheTurnShowsTheDragHintAndHidesItWhenTheShotIsFired) {
    SetPending(true);
    Tutorial* t = MakeTutorial();
    EXPECT_FALSE(t->adsButton->activeSelf());
    for (PassiveContentsButton_UI* b : passives) EXPECT_FALSE(b->interactalbe);
    // Switched off by hand first, so that finding it active afterwards can only be the work of the
    // hook. The finish event stands for the start of the player's turn and the start event for the
    // shot that sets the gauge filling again.
    t->slideFinger->SetActive(false);
    gauge->CoolTimeFinishEvent.Raise();
    EXPECT_TRUE(t->slideFinger->activeSelf());
    EXPECT_FALSE(t->finger->activeSelf());
    gauge->CoolTimeStartEvent.Raise();
    EXPECT_FALSE(t->slideFinger->activeSelf());
}

TEST_F(TutorialTest, OnceClearedNoHookIsInstalledAndTheLobbyKeepsItsButtons) {
    SetPending(false);
    Tutorial* t = MakeTutorial();
    EXPECT_TRUE(t->adsButton->activeSelf());
    for (PassiveContentsButton_UI* b : passives) EXPECT_TRUE(b->interactalbe);
    t->slideFinger->SetActive(false);
    t->finger->SetActive(false);
    t->relayIndicator->SetActive(false);
    // With the relay step marked as started, a hook would show the finger and the indicator on the
    // next turn. All three hints staying hidden therefore shows that nothing listens to the event.
    t->isRelayStart = true;
    gauge->CoolTimeFinishEvent.Raise();
    EXPECT_FALSE(t->slideFinger->activeSelf());
    EXPECT_FALSE(t->finger->activeSelf());
    EXPECT_FALSE(t->relayIndicator->activeSelf());
}

TEST_F(TutorialTest, TheRelayHintPointsAtTheRelayEachTurnUntilItIsCancelled) {
    SetPending(true);
    Tutorial* t = MakeTutorial();
    t->relayTr = MakeObject("RelayStrip")->transform();
    t->relayTr->SetPosition({-2.f, 1.5f, 0.f});
    // From here on the relay hint takes the place of the drag hint: each finished gauge shows the
    // finger at relayTr together with the indicator, and each start of the gauge hides both.
    t->RelayStart();
    EXPECT_FALSE(t->startSlide);
    gauge->CoolTimeFinishEvent.Raise();
    EXPECT_FALSE(t->slideFinger->activeSelf());
    EXPECT_TRUE(t->finger->activeSelf());
    EXPECT_TRUE(t->relayIndicator->activeSelf());
    EXPECT_FLOAT_EQ(t->finger->transform()->position().x, -2.f);
    EXPECT_FLOAT_EQ(t->finger->transform()->position().y, 1.5f);
    gauge->CoolTimeStartEvent.Raise();
    EXPECT_FALSE(t->finger->activeSelf());
    EXPECT_FALSE(t->relayIndicator->activeSelf());

    // Cancelling brings the drag hint back at once, without waiting for a gauge event, and the
    // turn after it uses the drag hint again.
    t->RelayCancle();
    EXPECT_FALSE(t->isRelayStart);
    EXPECT_TRUE(t->slideFinger->activeSelf());
    gauge->CoolTimeFinishEvent.Raise();
    EXPECT_TRUE(t->slideFinger->activeSelf());
    EXPECT_FALSE(t->finger->activeSelf());
    EXPECT_FALSE(t->relayIndicator->activeSelf());
}

TEST_F(TutorialTest, ThePassiveStepHoldsTheDragHintBackAndPointsAtThePassiveButton) {
    SetPending(true);
    Tutorial* t = MakeTutorial();
    t->passiveBuyButton = MakeObject("PassiveToggle")->transform();
    t->passiveBuyButton->SetPosition({1.f, -4.f, 0.f});
    t->slideFinger->SetActive(false);
    // While this step is on, a finished gauge moves the finger to passiveBuyButton and leaves the
    // drag hint hidden.
    t->SetPassiveState(true);
    EXPECT_TRUE(t->isUsePassiveStart);
    gauge->CoolTimeFinishEvent.Raise();
    EXPECT_FALSE(t->slideFinger->activeSelf());
    EXPECT_TRUE(t->finger->activeSelf());
    EXPECT_FLOAT_EQ(t->finger->transform()->position().y, -4.f);

    // Ending the step swaps the hints straight away, with no event raised in between.
    t->SetPassiveState(false);
    EXPECT_FALSE(t->isUsePassiveStart);
    EXPECT_TRUE(t->slideFinger->activeSelf());
    EXPECT_FALSE(t->finger->activeSelf());
}

}  // namespace

namespace {

// No skin slots exist in this scene, so the search for the skin fails. That must only be logged:
// the start carries on and still stores the meteor.
TEST_F(TutorialTest, WithoutTheTutorialSkinTheTutorialStillStartsWithItsFreeMeteor) {
    SetPending(true);
    auto* t = MakeWith<Tutorial>("Tutorial");
    t->StartTutorial();
    EXPECT_TRUE(Logged("no skin slot holds \"Skin_8\""));
    // The fallback is 0, so reading 1 means the value was really stored.
    EXPECT_EQ(SecurePrefs::Default().GetInt("MeteorButton", 0), 1);
}

}  // namespace
