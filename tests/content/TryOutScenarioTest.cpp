// The hangar try-out on the real "Main" scene, headless: a shooter tried from its hangar card fires at the
// training range (only the tried shooter's mounts, the first volley after half a second), planes fly in and
// the training planet fires back; the back button ends it with the lobby loadout mounted and stored again,
// nothing in flight, no pool of the try-out left and the lobby's buttons back. Also: two try-outs in a row
// restore the loadout from before the first, a stage started during a try-out begins from the lobby
// loadout, and a skin card or the endless mode has no try-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/endless/InfinityModeMgr.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileSlot.h"
#include "lobby/hangar/PreviewMgr.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/UiClick.h"
#include "weapons/base/Missile.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planes/Enemy.h"

namespace {

// These must equal the fileName of the shooters' data, since both the card lookup and the checks
// on flying missiles compare against them. One is mounted on the side pair, the other on the main
// mount.
constexpr const char* kSide = "MultipleMissileShooter";
constexpr const char* kMain = "ShotMissileShooter";

class TryOutScenarioTest : public ContentFixture {
  protected:
    void SetUp() override {
        ContentFixture::SetUp();
        LoadMainAsReturningPlayer();
        Step();
        Step();
        preview = PreviewMgr::Instance();
        ASSERT_NE(preview, nullptr);
        loadout = StartingLoadout();
        ASSERT_NE(loadout, nullptr);
        // Taken after the lobby has settled, as the baseline for ExpectNothingLeft. Taken earlier,
        // it would miss lobby pools made in the first frames and report them as left over.
        poolsBefore = PoolNames();
    }

    // Keeps the order of the mounting, and a side pair gives one name though it fills two mounts,
    // so a loadout of main and side compares as two strings.
    static std::vector<std::string> Mounted(const ShooterEquipmentMgr* mgr) {
        std::vector<std::string> names;
        for (const auto& info : mgr->GetSettingEquipments()) names.push_back(info->fileName);
        return names;
    }
    // Entries whose pool has been destroyed are skipped, so a name that stays in the dictionary
    // with a dead pool does not count as a living one.
    static std::set<std::string> PoolNames() {
        std::set<std::string> names;
        for (const auto& [name, pool] : PoolMgr::Instance()->PoolDic())
            if (pool) names.insert(name);
        return names;
    }
    static MissileSlot* Card(const std::string& fileName) {
        // Inactive cards are searched too, because the hangar's lists are hidden while the lobby
        // shows.
        for (MissileSlot* slot : GameObject::FindObjectsOfType<MissileSlot>(true))
            if (slot->missileInfo && slot->missileInfo->fileName == fileName) return slot;
        return nullptr;
    }
    // Taps the card's TRY button, its list shown for the tap as the tab would show it.
    void TryFromCard(const std::string& fileName) {
        MissileSlot* card = Card(fileName);
        ASSERT_NE(card, nullptr) << fileName;
        Transform* button = card->transform()->Find("PreviewButton");
        ASSERT_NE(button, nullptr);
        // The list sits two levels above the card. It is shown for the tap and then put back as it
        // was, while the hangar sheet, if there is one, stays open.
        GameObject* list = card->transform()->parent()->parent()->gameObject();
        bool shown = list->activeSelf();
        if (Transform* sheet = card->transform()->root()->Find("HangarPanel"))
            sheet->gameObject()->SetActive(true);
        list->SetActive(true);
        // A frame between showing and tapping lets the interface take in the newly shown objects
        // before the click is aimed.
        Step();
        ClickUi(*engine, button->gameObject());
        list->SetActive(shown);
    }
    static std::vector<Missile*> Flying() {
        // Looks at active objects only, so missiles waiting in a pool are not counted.
        std::vector<Missile*> out;
        for (Missile* m : GameObject::FindObjectsOfType<Missile>())
            if (m->IsFlying()) out.push_back(m);
        return out;
    }
    static int LivePlanes() { return static_cast<int>(GameObject::FindObjectsOfType<Enemy>().size()); }
    void EndFromBackButton() {
        // Find sees active objects only, so reaching the button also proves that it is shown.
        GameObject* back = GameObject::Find("Canvas/BackPreviewButtonGroup/BackPreviewButton");
        ASSERT_NE(back, nullptr) << "the back button shows while trying";
        ClickUi(*engine, back);
        Step();
    }
    // Nothing of the try-out is left once its frame has ended.
    void ExpectNothingLeft() {
        EXPECT_FALSE(preview->isPreview);
        EXPECT_TRUE(Flying().empty()) << "no missile in flight";
        EXPECT_TRUE(GameObject::FindObjectsOfType<Missile>().empty()) << "no missile left active";
        EXPECT_EQ(LivePlanes(), 0) << "no plane left";
        EXPECT_TRUE(GameObject::FindObjectsOfType<EnemyPlanet>().empty()) << "the training planet is gone";
        // Equality works in both directions: no pool of the try-out may remain, and no pool of the
        // lobby may have been destroyed along with them.
        EXPECT_EQ(PoolNames(), poolsBefore) << "every pool the try-out made is gone";
        // The holder object itself must survive for the next try-out; only its children have to be
        // gone.
        GameObject* holder = preview->poolParent.get();
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->transform()->children().empty());
        // Whatever is still out of a lobby pool keeps a live pool.
        for (Missile* m : GameObject::FindObjectsOfType<Missile>(true))
            if (m->gameObject()->activeSelf()) {
                EXPECT_TRUE(m->missilePool);
            }
    }

    PreviewMgr* preview = nullptr;
    ShooterEquipmentMgr* loadout = nullptr;
    std::set<std::string> poolsBefore;
};

TEST_F(TryOutScenarioTest, ASideShooterFiresAtTheRangeAndTheBackButtonRestoresTheLobby) {
    const std::vector<std::string> before = Mounted(loadout);
    ASSERT_FALSE(before.empty());
    // The mounted names alone would not show whether the try-out overwrote the stored loadout, so
    // the stored text is kept and compared at the end.
    const std::string storedMain = SecurePrefs::Default().GetString("MountingInfo_Default_Main", "");

    TryFromCard(kSide);
    ASSERT_TRUE(preview->isPreview);
    EXPECT_EQ(Mounted(loadout), (std::vector<std::string>{"SingleMissileShooter", kSide}))
        << "the tried shooter on its pair beside the default main shooter";
    EXPECT_TRUE(loadout->side_left->isSet && loadout->side_right->isSet);
    ASSERT_FALSE(GameObject::FindObjectsOfType<EnemyPlanet>().empty()) << "the training planet stands";

    // 0.3 s and then 0.7 s after the start bracket the half second before the first volley.
    Advance(0.3f);
    EXPECT_TRUE(Flying().empty()) << "the first volley comes half a second after the start";
    Advance(0.4f);
    std::vector<Missile*> shots = Flying();
    ASSERT_FALSE(shots.empty());
    std::set<const Shooter*> from;
    for (Missile* m : shots) {
        ASSERT_TRUE(m->shooter);
        if (m->isEnemy) continue;
        EXPECT_EQ(m->shooter->info->fileName, kSide) << "the default main shooter stays silent";
        // Collects distinct shooters, not missiles: many shots from a single mount would still
        // give a size of 1.
        from.insert(m->shooter.get());
    }
    EXPECT_EQ(from.size(), 2u) << "both side mounts fire";

    // Planes come in and the training planet fires back; nothing dies.
    EXPECT_TRUE(StepUntil([] { return LivePlanes() > 0; }, 8.f)) << "training planes fly in";
    bool enemyShot = StepUntil(
        [] {
            for (Missile* m : Flying())
                if (m->isEnemy) return true;
            return false;
        },
        8.f);
    EXPECT_TRUE(enemyShot) << "the training planet's turret fires back";

    // Gives the planet time to take further hits. It must still stand afterwards, and new shots
    // must keep coming.
    Advance(4.f);
    EXPECT_TRUE(preview->isPreview);
    EXPECT_TRUE(StepUntil([] { return !Flying().empty(); }, 2.f)) << "still firing";
    EXPECT_FALSE(GameObject::FindObjectsOfType<EnemyPlanet>().empty()) << "no planet dies while trying";

    EndFromBackButton();
    EXPECT_EQ(Mounted(loadout), before) << "the lobby loadout is mounted again";
    EXPECT_EQ(SecurePrefs::Default().GetString("MountingInfo_Default_Main", ""), storedMain);
    ExpectNothingLeft();
    GameObject* group = GameObject::Find("Canvas/BackPreviewButtonGroup");
    EXPECT_EQ(group, nullptr) << "the back button hides";
    // The frames after the end stay quiet.
    Advance(2.f);
    EXPECT_TRUE(Flying().empty());
    EXPECT_EQ(LivePlanes(), 0);
}

TEST_F(TryOutScenarioTest, TwoTryOutsInARowRestoreTheLoadoutFromBeforeTheFirst) {
    const std::vector<std::string> before = Mounted(loadout);
    TryFromCard(kSide);
    Advance(1.5f);
    // The first try-out is not ended by hand. Starting the second must not take the tried side
    // shooter for the lobby's loadout, or the restore at the end would bring back the wrong one.
    TryFromCard(kMain);
    ASSERT_TRUE(preview->isPreview);
    EXPECT_EQ(Mounted(loadout), (std::vector<std::string>{kMain}))
        << "a main shooter replaces the default one";
    EXPECT_EQ(GameObject::FindObjectsOfType<EnemyPlanet>().size(), 1u) << "one training planet";
    // Its shots reach the training planet quickly: watch for them over the first volleys.
    bool mainFired = false;
    // The predicate returns false every time, so the wait runs its full 2 s and serves to look at
    // each frame; its result is ignored on purpose. A single look at the end could fall between
    // two volleys.
    StepUntil(
        [&] {
            for (Missile* m : Flying()) {
                if (m->isEnemy || !m->shooter) continue;
                EXPECT_EQ(m->shooter->info->fileName, kMain) << "only the tried main shooter fires";
                mainFired = true;
            }
            return false;
        },
        2.f);
    EXPECT_TRUE(mainFired);
    preview->EndPreview();
    Step();
    EXPECT_EQ(Mounted(loadout), before);
    ExpectNothingLeft();
    preview->EndPreview();  // again: nothing
    EXPECT_EQ(Mounted(loadout), before);
}

TEST_F(TryOutScenarioTest, AStageStartedWhileTryingBeginsFromTheLobbyLoadout) {
    const std::vector<std::string> before = Mounted(loadout);
    TryFromCard(kSide);
    ASSERT_TRUE(StepUntil([] { return !Flying().empty(); }, 2.f));
    ButtonClick_UI::Instance()->StartButtonClicked();
    // Checked without a step in between, so the try-out must be over and the loadout back by the
    // time the button's handler returns.
    EXPECT_FALSE(preview->isPreview) << "the try-out ends before the stage begins";
    EXPECT_EQ(Mounted(loadout), before);
    Advance(3.f);
    // Active missiles must still have a pool to return to; one fired from a try-out pool that has
    // since been destroyed would fail here.
    for (Missile* m : GameObject::FindObjectsOfType<Missile>()) EXPECT_TRUE(m->missilePool);
    // The list holds the main shooter or, when none is mounted, nothing, and then the loop makes
    // no check.
    for (const Ref<Shooter>& s : loadout->main->shooter ? std::vector<Ref<Shooter>>{loadout->main->shooter}
                                                        : std::vector<Ref<Shooter>>{})
        EXPECT_TRUE(s->missilePool) << "the stage's shooters have their pools";
}

TEST_F(TryOutScenarioTest, SkinsAndTheEndlessModeHaveNoTryOut) {
    MissileSlot* skin = nullptr;
    for (MissileSlot* slot : GameObject::FindObjectsOfType<MissileSlot>(true))
        if (slot->missileInfo && slot->missileInfo->category == "Skin") skin = slot;
    ASSERT_NE(skin, nullptr);
    PreviewButton* onSkin = skin->gameObject()->GetComponentInChildren<PreviewButton>(true);
    ASSERT_NE(onSkin, nullptr);
    UI::PointerEventData tap;
    // The handler is called directly, so the refusal is tested in the button's own logic even if
    // the card is hidden.
    onSkin->OnPointerClick(tap);
    EXPECT_FALSE(preview->isPreview);

    MissileSlot* side = Card(kSide);
    ASSERT_NE(side, nullptr);
    PreviewButton* onSide = side->gameObject()->GetComponentInChildren<PreviewButton>(true);
    InfinityModeMgr::Instance()->isInfinityMode = true;
    onSide->OnPointerClick(tap);
    EXPECT_FALSE(preview->isPreview) << "no try-out in the endless mode";
    InfinityModeMgr::Instance()->isInfinityMode = false;
    // The same button works once the mode is off, which proves that the refusal above came from
    // the endless mode and not from a card that could never start a try-out.
    onSide->OnPointerClick(tap);
    EXPECT_TRUE(preview->isPreview);
}

}  // namespace
