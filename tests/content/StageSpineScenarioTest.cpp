// Whole runs of a numbered stage on the real "Main" scene: start, waves and the ability step, clear with
// the count-up and payment, fail and the revives, the Next chain across reloads, Restart, Back and the end
// of an endless run. The wave spawner and the ability panel are stood in for by doubles (their own parts
// are built later); kills arrive as the spawner's die handlers deliver them, through DestoryPlanet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "content/Content.h"
#include "core/anim/NumberAnim_UI.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/TimeMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/ContinueButton_UI.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/ads/AdsCommunicator.h"
#include "lobby/ads/UserHelpReward.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/shop/Roulette.h"
#include "platform/Platform.h"
#include "platform/testing/RecordingAds.h"
#include "platform/testing/RecordingAnalytics.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScriptedPointer.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "world/spawn/EnemyMgr.h"

namespace {

// Lays out nothing; notes the wave index it was asked to lay out.
class FakeSpawner : public EnemyMgr {
  public:
    // One entry per layout request, in call order, with -1 for a request made while no stage or
    // wave group is current. Tests compare the whole vector, so the number of layouts is checked
    // as well as their wave indices.
    std::vector<int> laidOut;
    void SpawnEnemyPlanet() override {
        // The index is read at the moment of the call, so the list also shows whether the caller
        // had already moved on to the next wave: {0, 1} means the index stood at 1 when the second
        // layout was asked for.
        StageMgr* stage = StageMgr::Instance();
        laidOut.push_back(
            stage && stage->CurrentPlanetStage() ? stage->CurrentPlanetStage()->GetCurrentWaveNum() : -1);
    }
};

// Pauses play while open, as the card panel does; Pick closes it.
class FakeAbilityPanel : public AbilitySelect_UI {
  public:
    // Counts activations of the panel, not picks. A test expecting 1 after a later wave proves
    // that the panel did not open again.
    int opened = 0;
    int extraLives = 0;
    // Stays empty unless a test fills it, and then every lookup answers null, as for a player who
    // holds no ability.
    std::map<AbilityFileName, std::shared_ptr<AbilityInfo>> held;

    // The pause is taken under the SelectAbility key and Pick must release that same key; hiding
    // the object alone would leave time stopped, since this double has no OnDisable.
    void OnEnable() override {
        ++opened;
        TimeMgr::Instance()->Pause(PauseKey::SelectAbility);
    }
    void Pick() {
        TimeMgr::Instance()->Play(PauseKey::SelectAbility);
        gameObject()->SetActive(false);
    }
    // Uses find rather than operator[], so asking for an ability that is not held adds no empty
    // entry to the map.
    std::shared_ptr<AbilityInfo> GetAbilityInfo(AbilityFileName a) override {
        auto it = held.find(a);
        return it == held.end() ? nullptr : it->second;
    }
    void ExtraLife() override { ++extraLives; }
};

class StageSpineScenarioTest : public HeadlessFixture {
  protected:
    // The recording services go in before a test loads its scene, so the scene's objects report to
    // them from their first frame. The stored flags are written here for the same reason: the
    // lobby takes its state from them when it loads.
    void SetUp() override {
        HeadlessFixture::SetUp();
        RegisterContent();
        analytics = &Platform::Use<RecordingAnalytics>();
        ads = &Platform::Use<RecordingAds>();
        // These are statics, which outlive scenes and tests in one process. A count left above
        // zero would make the next "Main" start a chained stage by itself instead of showing the
        // lobby.
        StageMgr::continueNum = 0;
        StageMgr::continueStartStageNum = 0;
        UserHelpReward::dieNum = 0;
        // With this flag true the lobby offers the tutorial, whose clear stores no progress. The
        // tutorial test sets it back to true before loading.
        Prefs().SetBool("IsTutorialFirst", false);
        Prefs().Save();
    }
    // A test may end in the middle of a Next chain, so the count is cleared before the base class
    // takes the engine down.
    void TearDown() override {
        StageMgr::continueNum = 0;
        HeadlessFixture::TearDown();
    }

    static SecurePrefs& Prefs() { return SecurePrefs::Default(); }

    // Loads "Main" at once (outside a frame) and puts the doubles in.
    void LoadMain() {
        // LoadScene requests the change and FlushLoads carries it out on the spot. The doubles go
        // in before the first Step, so no frame of the scene runs with the real spawner or panel.
        SceneManager::LoadScene("Main");
        SceneManager::FlushLoads();
        InstallDoubles();
        Step();
    }

    // After a reload through the loading scene: the new "Main" with its doubles. `old` is held as a Ref
    // (null once destroyed): a new manager may be built at the old one's address.
    void WaitForNewMain(Ref<StageMgr> old) {
        // A loaded "Main" is not enough, as the old scene has the same name; the manager must also
        // differ from the old one. When the old one is destroyed, old.get() is null and any live
        // manager passes. A failed assertion leaves this helper without installing the doubles.
        ASSERT_TRUE(StepUntil([&] {
            StageMgr* s = StageMgr::Instance();
            return SceneManager::GetActiveScene().name == "Main" && s && s != old.get();
        }));
        // StepUntil stops at the first frame that meets the condition, so the listeners are in
        // place before a chained stage starts itself 0.1 s later. Installed later than that, they
        // would miss the start event.
        InstallDoubles();
    }

    // Needed once per loaded scene, because the managers and events it hooks into belong to that
    // scene. The host object is read from the real spawner before that component is destroyed, and
    // the double takes its place on the same object and as the instance.
    void InstallDoubles() {
        StageMgr* stage = Stage();
        ASSERT_NE(stage, nullptr);
        EnemyMgr* real = GameObject::FindObjectOfType<EnemyMgr>(true);
        GameObject* host = real->gameObject();
        Destroy(real);
        spawner = host->AddComponent<FakeSpawner>();
        EnemyMgr::SetInstance(spawner);
        GameObject* panelObject = GameObject::Create("FakeAbilityPanel");
        // Deactivated before the component is added, so that OnEnable does not run yet. Otherwise
        // the installation would itself count as an opening and pause the game.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<FakeAbilityPanel>();
        // The panel is reached by two routes: the stage manager holds the object it activates, and
        // the equipment side holds the component it asks about abilities. Both must lead to the
        // same double.
        stage->abilitySelectPanel = panelObject;
        EquipmentMgr::Instance()->abilityEquipment->abilitySelect = panel;
        // Counts restart with each scene. After a reload, startEvents == 1 therefore means one
        // start in the new scene, not one added to the chain's earlier starts.
        startEvents = 0;
        clearEvents = 0;
        continueEvents = 0;
        ButtonClick_UI::Instance()->OnStartButtonClickEvent.Add([this] { ++startEvents; }, spawner);
        stage->StageClearEvent.Add([this] { ++clearEvents; }, spawner);
        stage->StageContinuEvent.Add([this] { ++continueEvents; }, spawner);
    }

    static StageMgr* Stage() { return StageMgr::Instance(); }
    static GoldMgr* Wallet() { return GoldMgr::Instance(); }
    static ButtonClick_UI* Buttons() { return ButtonClick_UI::Instance(); }

    // Taps the button at `path` (active objects only) as the player would: a press and a release on its
    // centre, over two frames.
    void Click(const std::string& path) {
        // An inactive button is not found, so a tap on a hidden one fails with its path in the
        // message. The tap is aimed at the object's rectangle, hence the need for a RectTransform.
        GameObject* go = GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto* rect = dynamic_cast<UI::RectTransform*>(go->transform());
        ASSERT_NE(rect, nullptr) << path;
        ScriptedPointer(*engine).Tap(*rect, [this] { Step(); });
    }
    // False does not tell a hidden object from an absent one. The paths expected to be hidden are
    // those that another step or test expects to see.
    static bool Shown(const std::string& path) { return GameObject::Find(path) != nullptr; }
    // A missing object or text gives a marker holding the path, so a failed comparison names what
    // was not found instead of crashing on a null pointer.
    static std::string TextAt(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        UI::Text* text = go ? go->GetComponent<UI::Text>() : nullptr;
        return text ? text->text : "<missing " + path + ">";
    }

    // Kills every planet of the current wave.
    void KillWave() {
        PlanetStageGroup* group = Stage()->CurrentPlanetStage();
        // The remaining count is fixed before the loop because killNum changes with the calls.
        // With 6 planets in the wave and 1 already killed, n is 5.
        int n = group->SelectedStagePlanetNum() - Stage()->killNum;
        for (int i = 0; i < n; ++i) Stage()->DestoryPlanet(false);
    }
    // Plays every wave, picking an ability between them.
    void ClearStage() {
        PlanetStageGroup* group = Stage()->CurrentPlanetStage();
        // With W waves there are W - 1 picks: the last kill ends the stage and no panel follows.
        // Waiting for one there would run into the time limit.
        int waves = group->GetTotalWaveNum();
        for (int w = 0; w < waves; ++w) {
            KillWave();
            if (w + 1 < waves) {
                // The limit of 3 s leaves room for the 1.5 s wait before the panel opens. Pick
                // must follow at once, as play stays paused until the panel is closed.
                ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeSelf(); }, 3.f));
                panel->Pick();
            }
        }
    }
    void Start() { Click("Canvas/StageSelect/StartButton"); }
    // Copies the stage events in the order they were recorded, leaving out other categories, so
    // tests can compare the entire list without depending on unrelated analytics.
    std::vector<AnalyticsEvent> StageEvents() const {
        std::vector<AnalyticsEvent> out;
        for (const AnalyticsEvent& e : analytics->events)
            if (e.category == "stage_info") out.push_back(e);
        return out;
    }
    // Asks about one key among the pause requests. Time::timeScale() only tells that play is
    // stopped, not which request stopped it.
    bool Paused(PauseKey key) const { return TimeMgr::Instance()->IsKeyInRequestList(key); }

    RecordingAnalytics* analytics = nullptr;
    RecordingAds* ads = nullptr;
    // Both doubles live in the loaded scene, so these pointers are good until the next reload,
    // after which InstallDoubles must set them again.
    FakeSpawner* spawner = nullptr;
    FakeAbilityPanel* panel = nullptr;
    int startEvents = 0, clearEvents = 0, continueEvents = 0;
};

TEST_F(StageSpineScenarioTest, FirstStartShowsTheFirstWorldAndStartsTheRun) {
    LoadMain();
    // The label counts from 1 while the stage index counts from 0, so index 0 reads as 1. Neither
    // arrow shows, as there is no stage below and none unlocked above.
    EXPECT_EQ(TextAt("Canvas/StageSelect/StageText"), "ASH BELT : <color=yellow>1</color>");
    EXPECT_FALSE(Shown("Canvas/StageSelect/LeftArrow"));
    EXPECT_FALSE(Shown("Canvas/StageSelect/RightArrow"));
    // Stages run from index 0 to 59. A stored NextStage of 60 therefore means that all of them are
    // cleared, which a later test relies on.
    EXPECT_EQ(Stage()->StageCount(), 60);

    Start();
    EXPECT_EQ(startEvents, 1);
    // True because the stage played is the furthest one stored. The chain test replays stage 2
    // with NextStage at 5 and gets false.
    EXPECT_TRUE(Stage()->isFirst);
    EXPECT_FALSE(Paused(PauseKey::PausePanelOpen));
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(StageSpineScenarioTest, WavesAbilityStepClearCountUpAndPayment) {
    LoadMain();
    Start();
    PlanetStageGroup* group = Stage()->CurrentPlanetStage();
    ASSERT_EQ(group->GetTotalWaveNum(), 2);
    int planets = group->AllPlanetNum();
    // Integer division drops the remainder on each kill. With 12 planets a kill pays 8 and the
    // whole stage 96, not 100, which is why the totals below are written as perKill * planets.
    int perKill = 100 / planets;  // stage 0: baseGold_Stage spread over the stage's planets

    KillWave();
    EXPECT_EQ(Wallet()->Gold(), perKill * group->stageGroup[0].AllPlanetNum());
    EXPECT_EQ(Stage()->clearWaveNum, 1);
    // 1.4 s and then 0.2 s more bracket the 1.5 s wait from both sides, so a panel that opens too
    // early fails as surely as one that opens too late.
    Advance(1.4f);
    EXPECT_EQ(panel->opened, 0) << "the ability panel waits 1.5 s of real time";
    Advance(0.2f);
    EXPECT_EQ(panel->opened, 1);
    EXPECT_TRUE(Paused(PauseKey::SelectAbility));
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_EQ(group->GetCurrentWaveNum(), 1);
    // Checked before the pick: the second wave is already laid out while the panel is open, and
    // closing it only lets time run again.
    EXPECT_EQ(spawner->laidOut, (std::vector<int>{0, 1})) << "the start lays out the first wave";
    panel->Pick();
    EXPECT_EQ(Time::timeScale(), 1.f);

    KillWave();
    // No frame passes between the last kill and these checks. The result, the stored progress, the
    // diamonds and the analytics event must all be in place when DestoryPlanet returns, so
    // quitting during the count-up cannot lose the clear.
    EXPECT_TRUE(Stage()->endStage);
    EXPECT_TRUE(Stage()->stageResult);
    EXPECT_EQ(Prefs().GetInt("NextStage"), 1);
    EXPECT_EQ(Wallet()->Diamond(), 10) << "the first clear pays its diamonds at once";
    EXPECT_EQ(StageEvents(), (std::vector<AnalyticsEvent>{{"stage_info", "clear", "0", 1}}));
    // The clear event is expected between 0.1 s and 0.25 s after the last kill, and the result
    // panel between 0.25 s and 3.05 s. Keep these sums in mind when changing one of the steps.
    Advance(0.1f);
    EXPECT_EQ(clearEvents, 0);
    Advance(0.15f);
    EXPECT_EQ(clearEvents, 1);
    EXPECT_TRUE(Logged("CLEAR"));
    EXPECT_FALSE(Shown("Canvas/StageResultPanel"));
    Advance(2.8f);
    ASSERT_TRUE(Shown("Canvas/StageResultPanel"));
    EXPECT_TRUE(Shown("Canvas/StageClearParticle"));
    EXPECT_EQ(panel->opened, 1) << "the last wave's clear ends the stage without a pick";

    // Rows 0, 1 and 2 s after the panel opens; no bonus planets, so the first-clear row follows the first.
    Advance(0.1f);
    // The panel has been open for little more than 0.1 s, so the first row is in and the one due
    // after a second is not.
    EXPECT_TRUE(Shown("Canvas/StageResultPanel/Panel/DestroyPlanetInfo"));
    EXPECT_EQ(TextAt("Canvas/StageResultPanel/Panel/DestroyPlanetInfo/Count"), "x" + std::to_string(planets));
    EXPECT_FALSE(Shown("Canvas/StageResultPanel/Panel/BonusPlanetInfo"));
    EXPECT_FALSE(Shown("Canvas/StageResultPanel/Panel/FirstClearInfo"));
    Advance(1.f);
    EXPECT_TRUE(Shown("Canvas/StageResultPanel/Panel/FirstClearInfo"));
    Advance(1.f);
    EXPECT_EQ(TextAt("Canvas/StageResultPanel/Panel/Totals/GoldTotal"), std::to_string(perKill * planets));
    EXPECT_EQ(TextAt("Canvas/StageResultPanel/Panel/Totals/DiamondTotal"), "10");
    // The stored balance is compared as well as the text, so a count-up that only animates the
    // labels would not pass.
    EXPECT_EQ(Prefs().GetInt("Gold"), perKill * planets);
    EXPECT_EQ(Prefs().GetInt("Diamond"), 10);
    EXPECT_EQ(TextAt("Canvas/GoldText"), std::to_string(perKill * planets));

    // Missiles still in flight: their kills count for nothing now.
    Stage()->DestoryPlanet(false);
    Advance(2.f);
    EXPECT_EQ(Stage()->totalKiilNum, planets);
    EXPECT_EQ(Wallet()->Gold(), perKill * planets);
    // Still the two layouts of the run: a late kill must not count as the start of another wave.
    // The kill total, gold and clear event are held to the same standard.
    EXPECT_EQ(spawner->laidOut.size(), 2u);
    EXPECT_EQ(clearEvents, 1);
}

TEST_F(StageSpineScenarioTest, BossKillThatCompletesAWaveClearsWithoutTheAbilityStep) {
    LoadMain();
    // Two waves; the first holds the stage's only boss and one escort.
    auto stage = std::make_shared<PlanetStageGroup>();
    StagePlanet boss{.isBose = true, .planetSize = PlanetSize::Big, .coordinate = {2, 8}};
    StagePlanet escort{.planetSize = PlanetSize::Small, .coordinate = {3, 8}};
    stage->stageGroup.push_back(PlanetStage(0, 0, 0, 0, 1.f, {boss, escort}));
    stage->stageGroup.push_back(PlanetStage(3, 0, 0, 0, 1.f, {escort}));
    // The group is replaced before Start, in the slot that a new player's lobby has selected, so
    // the run is played on these two waves.
    Stage()->stagePlanet[0] = stage;
    Start();
    // The escort goes first so that the boss's kill does two things in one call: it completes wave
    // 0 and removes the last boss. The clear must win over the ability step, though wave 1 was
    // never played.
    Stage()->DestoryPlanet(false);
    Stage()->DestoryPlanet(true);
    EXPECT_TRUE(Stage()->endStage);
    EXPECT_EQ(Prefs().GetInt("NextStage"), 1);
    // Long enough for both outcomes to show: the ability panel would open after 1.5 s and the
    // result panel opens after about 3 s.
    Advance(3.5f);
    EXPECT_EQ(panel->opened, 0);
    EXPECT_EQ(spawner->laidOut, std::vector<int>{0}) << "only the start's layout";
    EXPECT_EQ(stage->GetCurrentWaveNum(), 0);
    EXPECT_EQ(clearEvents, 1);
    EXPECT_TRUE(Shown("Canvas/StageResultPanel"));
}

TEST_F(StageSpineScenarioTest, FailFreeReviveThenSecondFail) {
    // Set before the scene loads, so the run begins with one free revive in store.
    StageMgr::SetFreeRevive(1);
    LoadMain();
    Start();
    // One kill before the fail gives the counters a value that the fail panel must show and the
    // revive must keep.
    Stage()->DestoryPlanet(false);
    Stage()->StageFailed();
    EXPECT_TRUE(Stage()->endStage);
    EXPECT_FALSE(Stage()->stageResult);
    EXPECT_EQ(StageEvents(), (std::vector<AnalyticsEvent>{{"stage_info", "fail", "0", 1}}));
    Advance(3.1f);
    // The clear event is raised for a failed run too, so its listeners must not take it as proof
    // of a win; stageResult tells the two apart.
    EXPECT_EQ(clearEvents, 1);
    ASSERT_TRUE(Shown("Canvas/FailResultPanel"));
    // While a free revive is left, the button offers that one and hides the diamond price.
    EXPECT_TRUE(Shown("Canvas/FailResultPanel/Panel/ContinueButton/FreeRevive"));
    EXPECT_FALSE(Shown("Canvas/FailResultPanel/Panel/ContinueButton/DiamondRevive"));
    EXPECT_EQ(TextAt("Canvas/FailResultPanel/Panel/ContinueButton/FreeRevive/FreeNum"), "x1");
    Advance(0.1f);
    EXPECT_TRUE(Shown("Canvas/FailResultPanel/Panel/FailPlanetInfo"));
    EXPECT_EQ(TextAt("Canvas/FailResultPanel/Panel/FailPlanetInfo/Count"), "x1");

    Click("Canvas/FailResultPanel/Panel/ContinueButton");
    EXPECT_EQ(Prefs().GetInt("FreeRevive"), 0);
    EXPECT_EQ(continueEvents, 1);
    EXPECT_FALSE(Stage()->endStage);
    EXPECT_FALSE(Shown("Canvas/FailResultPanel"));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Stage()->totalKiilNum, 1) << "a revive keeps the run's counters";

    Stage()->StageFailed();
    Advance(3.1f);
    ASSERT_TRUE(Shown("Canvas/FailResultPanel"));
    auto* button =
        GameObject::Find("Canvas/FailResultPanel/Panel/ContinueButton")->GetComponent<UI::Button>();
    EXPECT_FALSE(button->IsInteractable());
    // Called directly because the disabled button would swallow a tap. This checks that the
    // manager itself refuses, whatever state the button is in.
    Buttons()->ContinueButtonClicked();  // a second revive in the scene is refused
    EXPECT_EQ(continueEvents, 1);
    // One event for each fail; the refused revive adds none.
    EXPECT_EQ(clearEvents, 2);
}

TEST_F(StageSpineScenarioTest, DiamondReviveAndRefusedPayment) {
    struct Case {
        const char* name;
        int diamonds;
        int spentBeforeClick;  // the balance falls while the panel is open
        bool revived;
        int diamondsAfter;
    };
    // A revive costs 30 diamonds. From 50 it leaves 20; if 40 are spent while the panel is open,
    // the 10 left cannot pay and stay untouched; with 10 from the start the button is disabled.
    const Case cases[] = {
        {"paid revive", 50, 0, true, 20},
        {"payment refused", 50, 40, false, 10},
        {"too few diamonds: disabled", 10, 0, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs().SetInt("Diamond", c.diamonds);
        Prefs().Save();
        // The scene is loaded anew for each case, because a scene allows one revive and the
        // balance just stored has to be picked up by the new wallet. The event counts also
        // restart.
        LoadMain();
        Start();
        Stage()->StageFailed();
        Advance(3.1f);
        ASSERT_TRUE(Shown("Canvas/FailResultPanel/Panel/ContinueButton/DiamondRevive"));
        EXPECT_FALSE(Shown("Canvas/FailResultPanel/Panel/ContinueButton/FreeRevive"));
        Wallet()->DecreaseDiamond(c.spentBeforeClick);
        // The component is fetched while the panel is open and kept, since a successful revive
        // hides the panel and Find would no longer reach the button.
        auto* revive = GameObject::Find("Canvas/FailResultPanel/Panel/ContinueButton")
                           ->GetComponent<ContinueButton_UI>();
        auto* button = revive->GetComponent<UI::Button>();
        // The button's state comes from the balance at the time the panel opened. In the second
        // case it is still enabled with 10 diamonds, so the refusal has to come from the payment
        // itself.
        EXPECT_EQ(button->IsInteractable(), c.diamonds >= 30);
        if (button->IsInteractable()) button->onClick.Raise();
        EXPECT_EQ(continueEvents, c.revived ? 1 : 0);
        EXPECT_EQ(Stage()->endStage, !c.revived);
        EXPECT_EQ(Prefs().GetInt("Diamond"), c.diamondsAfter);
        EXPECT_FALSE(button->IsInteractable());
    }
}

TEST_F(StageSpineScenarioTest, NextChainAcrossReloadsKeepsItsCounters) {
    Prefs().SetInt("NextStage", 5);
    Prefs().SetBool("RateUs", true);  // stage index 3 would show the prompt over the result panel
    Prefs().Save();
    LoadMain();
    // The lobby opens on the stored furthest stage, index 5, and three steps down select index 2,
    // which is already cleared.
    for (int i = 0; i < 3; ++i) Stage()->DownStage();
    ASSERT_EQ(Stage()->currentStageNum, 2);
    Start();
    EXPECT_FALSE(Stage()->isFirst);
    ClearStage();
    Advance(3.5f);
    Click("Canvas/StageResultPanel/Panel/NextButton");
    // The chain is kept as its first stage plus a count of Next taps: 2 + 1 gives stage 3 after
    // this reload, and 2 + 2 gives stage 4 after the second one.
    EXPECT_EQ(StageMgr::continueStartStageNum, 2);
    EXPECT_EQ(StageMgr::continueNum, 1);

    Ref<StageMgr> first = Stage();
    WaitForNewMain(first);
    EXPECT_EQ(Stage()->CurrentStageNum(), 3);
    // Two indices are in play: CurrentStageNum() is the stage being played, here 3, while the
    // field currentStageNum is the lobby's selection. Code that mixes them up shows no error
    // outside a chain, where both agree.
    EXPECT_EQ(Stage()->currentStageNum, 5) << "the lobby field holds the stored furthest stage";
    EXPECT_EQ(startEvents, 0);
    Advance(0.15f);
    EXPECT_EQ(startEvents, 1) << "the chained stage starts by itself 0.1 s after the scene";
    EXPECT_EQ(Stage()->CurrentPlanetStage(), Stage()->stagePlanet[3].get());

    int gold = Wallet()->Gold();
    ClearStage();
    int planets = Stage()->CurrentPlanetStage()->AllPlanetNum();
    // The factor 5 is the lobby field, not the played stage 3. The division comes first, as in the
    // game, so the remainder of each kill's share is dropped before multiplying.
    const int pay = Wallet()->baseGold_Stage + 5 * Wallet()->increaseGold_Stage;
    EXPECT_EQ(Wallet()->Gold() - gold, pay / planets * planets) << "per-kill gold uses the lobby index";
    EXPECT_EQ(Prefs().GetInt("NextStage"), 5);
    // The event also carries the lobby index, "5", although stage 3 was cleared, and clearing an
    // old stage leaves NextStage at 5.
    EXPECT_EQ(StageEvents().back(), (AnalyticsEvent{"stage_info", "clear", "5", 1}));
    Advance(3.5f);
    Click("Canvas/StageResultPanel/Panel/NextButton");
    EXPECT_EQ(StageMgr::continueNum, 2);
    Ref<StageMgr> second = Stage();
    WaitForNewMain(second);
    Advance(0.15f);
    EXPECT_EQ(Stage()->CurrentStageNum(), 4);
    EXPECT_EQ(startEvents, 1);
}

TEST_F(StageSpineScenarioTest, NextWithEveryStageUnlockedLandsInTheLobby) {
    Prefs().SetInt("NextStage", 60);
    Prefs().Save();
    LoadMain();
    EXPECT_EQ(TextAt("Canvas/StageSelect/StageText"), "COMING SOON !");
    EXPECT_FALSE(Shown("Canvas/StageSelect/RightArrow"));
    // From index 60, one past the end, a single step down selects stage 59, the last real one.
    Stage()->DownStage();
    EXPECT_EQ(TextAt("Canvas/StageSelect/StageText"), "LAST LIGHT : <color=red>BOSE</color>");
    Start();
    Stage()->DestoryPlanet(true);  // stage 59's only boss
    ASSERT_TRUE(Stage()->endStage);
    Advance(3.5f);
    Click("Canvas/StageResultPanel/Panel/NextButton");
    Ref<StageMgr> old = Stage();
    WaitForNewMain(old);
    // A full second is far beyond the 0.1 s after which a chained stage would start, so zero start
    // events really means that the lobby is waiting.
    Advance(1.f);
    EXPECT_EQ(StageMgr::continueNum, 0);
    EXPECT_EQ(startEvents, 0);
    EXPECT_TRUE(Shown("Canvas/StageSelect/StartButton"));
    EXPECT_EQ(TextAt("Canvas/StageSelect/StageText"), "COMING SOON !");
    EXPECT_TRUE(Shown("Canvas/StageSelect/LeftArrow"));
}

TEST_F(StageSpineScenarioTest, RestartAndBackEndTheChain) {
    LoadMain();
    Start();
    ClearStage();
    Advance(3.5f);
    // The first clear alone leaves the count at 0, so a value is planted here; without it the zero
    // below would prove nothing about Restart.
    StageMgr::continueNum = 3;  // as if deep in a chain
    Click("Canvas/StageResultPanel/Panel/RestartButton");
    EXPECT_EQ(StageMgr::continueNum, 0);
    Ref<StageMgr> old = Stage();
    WaitForNewMain(old);
    Advance(1.f);
    EXPECT_EQ(startEvents, 0) << "Restart comes back to the lobby";
    // Clearing stage 0 unlocked stage 1, and the lobby selects it. The pause panel below shows it
    // as 2, counted from 1.
    EXPECT_EQ(Stage()->currentStageNum, 1);

    Start();
    Click("Canvas/PauseButton");
    EXPECT_TRUE(Paused(PauseKey::PausePanelOpen));
    EXPECT_EQ(TextAt("Canvas/PausePanel/Panel/StageText"), "ASH BELT 2");
    EXPECT_TRUE(Shown("Canvas/PausePanel/Panel/RestartButton"));
    StageMgr::continueNum = 2;
    Click("Canvas/PausePanel/Panel/BackButton");
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Title");
    EXPECT_EQ(StageMgr::continueNum, 0);
    // Back leaves from an open pause panel, so its pause request must be released on the way;
    // otherwise the title would stand still.
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(StageSpineScenarioTest, TutorialRunLeavesNoProgressAndRestartClearsIt) {
    Prefs().SetBool("IsTutorialFirst", true);
    Prefs().Save();
    LoadMain();
    EXPECT_EQ(TextAt("Canvas/StageSelect/StageText"), "TUTORIAL");
    Start();
    ClearStage();
    EXPECT_TRUE(Stage()->endStage);
    EXPECT_TRUE(StageEvents().empty());
    // Asks for the key itself, since reading the number could not tell a progress of 0 from none
    // stored.
    EXPECT_FALSE(Prefs().HasKey("NextStage"));
    Advance(3.5f);
    Click("Canvas/StageResultPanel/Panel/RestartButton");
    // The default of true makes a missing key fail here, so only a stored false passes.
    EXPECT_FALSE(Prefs().GetBool("IsTutorialFirst", true));
}

TEST_F(StageSpineScenarioTest, EndlessRunEndsOnce) {
    LoadMain();
    InfinityModeMgr::Instance()->isInfinityMode = true;
    int endlessStarts = 0;
    // The endless mode starts through an event of its own, which the fixture's startEvents does
    // not count, so the test listens separately.
    Buttons()->OnInfinityModeStartButtonClickEvent.Add([&] { ++endlessStarts; }, spawner);
    Buttons()->InfinityModeStartButtonClicked();
    EXPECT_EQ(endlessStarts, 1);
    // Fails come twice in the same frame and once more after 0.3 s, when the result is already up.
    // One clear event in total shows that neither kind of repeat starts a second ending.
    Stage()->StageFailed();
    Stage()->StageFailed();
    Advance(0.3f);
    Stage()->StageFailed();
    EXPECT_TRUE(Shown("Canvas/ResultPanel_Infinit"));
    Advance(3.f);
    EXPECT_EQ(clearEvents, 1);
    EXPECT_TRUE(StageEvents().empty());
    EXPECT_FALSE(Shown("Canvas/FailResultPanel"));
}

TEST_F(StageSpineScenarioTest, RewardVideoSpinsTheWheelAndPaysTheSector) {
    LoadMain();
    AdsCommunicator* wrapper = AdsCommunicator::Instance();
    // The recording double does nothing by itself: the test raises the network's answers, first
    // initialization and then the loaded video. Without them the reward would not be ready, as the
    // next assertion checks.
    ads->sdkInitialized.Raise(AdsCommunicator::kRewardedVideoUnit);
    ads->rewardedVideo.loaded.Raise(AdsCommunicator::kRewardedVideoUnit);
    ASSERT_TRUE(wrapper->rv_clear.isLoaded);
    Start();
    ClearStage();
    // Leaves time for the rows and totals to finish, so the balances noted next are final and
    // later differences come from the wheel alone.
    Advance(6.f);
    int gold = Wallet()->Gold(), diamonds = Wallet()->Diamond();
    int totalGold = Stage()->totalGold, totalDiamond = Stage()->totalDiamond;

    Click("Canvas/StageResultPanel/Panel/DoubleRewardButton");
    ASSERT_EQ(ads->Count("Show"), 1u);
    EXPECT_FALSE(Shown("Canvas/Roulette")) << "nothing before the video has been watched";
    ads->rewardReceived.Raise(AdsCommunicator::kRewardedVideoUnit, "reward", 1.f);
    ASSERT_TRUE(Shown("Canvas/Roulette"));
    auto* exit = GameObject::Find("Canvas/Roulette")->GetComponent<RouletteExitPanel>();
    UI::PointerEventData tap;
    // Checks at 4 s and 5.2 s lie on either side of the end of the spin: the first tap must be
    // ignored and the second must close the wheel.
    Advance(4.f);
    exit->OnPointerClick(tap);
    EXPECT_TRUE(Shown("Canvas/Roulette")) << "taps during the spin are ignored";
    Advance(1.2f);
    exit->OnPointerClick(tap);
    Step();
    EXPECT_FALSE(Shown("Canvas/Roulette"));
    Advance(1.f);

    // Which sector the seeded draw picked decides the payment.
    const std::string ratio = TextAt("Canvas/StageResultPanel/Panel/AdsInfo/AdsRatio");
    ASSERT_FALSE(ratio.empty());
    if (ratio[0] == 'x') {
        float v = std::stof(ratio.substr(1));
        // The stage's gold was paid before, so only the extra is added. With v = 1.5 and a total
        // of 96 the wheel pays 144 - 96 = 48. The subtraction is done before the cast, so a
        // fraction is dropped once, from the difference.
        EXPECT_EQ(Wallet()->Gold() - gold, static_cast<int>(v * totalGold - totalGold));
        EXPECT_EQ(Wallet()->Diamond(), diamonds);
        EXPECT_TRUE(Shown("Canvas/StageResultPanel/Panel/AdsInfo/AdsGoldIcon"));
    } else {
        // A text without the leading x is a plain number of diamonds, added to both the wallet and
        // the panel's total.
        EXPECT_EQ(Wallet()->Diamond() - diamonds, std::stoi(ratio));
        EXPECT_EQ(TextAt("Canvas/StageResultPanel/Panel/Totals/DiamondTotal"),
                  std::to_string(totalDiamond + std::stoi(ratio)));
        EXPECT_TRUE(Shown("Canvas/StageResultPanel/Panel/AdsInfo/AdsDiamondIcon"));
    }
    auto* again =
        GameObject::Find("Canvas/StageResultPanel/Panel/DoubleRewardButton")->GetComponent<UI::Button>();
    EXPECT_FALSE(again->IsInteractable());
    EXPECT_FALSE(Shown("Canvas/StageResultPanel/Panel/IconBalloon"));
}

TEST_F(StageSpineScenarioTest, RateUsShowsOnceWhenStageThreeIsReached) {
    Prefs().SetInt("NextStage", 3);
    Prefs().Save();
    LoadMain();
    EXPECT_TRUE(Shown("Canvas/RateUs"));
    // Stored as soon as the prompt shows, before any answer, so leaving without tapping a button
    // also counts as having been asked.
    EXPECT_TRUE(Prefs().GetBool("RateUs"));
    Click("Canvas/RateUs/Panel/NoButton");
    EXPECT_FALSE(Shown("Canvas/RateUs"));
    // NextStage is still 3 after the reload, so the stored flag is the one thing that keeps the
    // prompt from coming back.
    Buttons()->RestartButtonClicked();
    Ref<StageMgr> old = Stage();
    WaitForNewMain(old);
    Step();
    EXPECT_FALSE(Shown("Canvas/RateUs"));
}

// The lobby's stage selector and the result panel after a clear, as pictures (written beside the test
// run, under screenshots/).
TEST_F(StageSpineScenarioTest, Screenshots) {
    Prefs().SetInt("NextStage", 12);
    Prefs().Save();
    LoadMain();
    Stage()->DownStage();
    Advance(1.f);
    RenderSystem& rs = engine->System<RenderSystem>();
    std::filesystem::create_directories("screenshots");
    Image lobby = rs.CaptureFrame();
    EXPECT_TRUE(lobby.SavePng("screenshots/stage_selector.png"));

    Start();
    ClearStage();
    Advance(6.f);
    ASSERT_TRUE(Shown("Canvas/StageResultPanel"));
    Image result = rs.CaptureFrame();
    EXPECT_TRUE(result.SavePng("screenshots/stage_result.png"));
    // The pictures are judged by eye; the test only makes sure that both were written and that
    // they differ, which catches a capture that returns the same frame twice.
    EXPECT_NE(lobby.EncodePng(), result.EncodePng());
}

}  // namespace
