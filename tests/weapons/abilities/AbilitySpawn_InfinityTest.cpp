// The endless ability source and its pickups on a small scene: which abilities can drop, each at most once
// per run and then an ordinary item, the pickup's flight and its arrival 1.5 s later (the registry answers
// only then, a HUD slot, the pick effects), a pickup caught by the end of the run, and a pet pickup that
// completes and goes.
#include "weapons/abilities/AbilitySpawn_Infinity.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/catalogue/ItemDatabase.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/PoolMgr.h"
#include "core/stage/ButtonClick_UI.h"
#include "core/stage/StageMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/MissileInventory.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/abilities/AbilityEquipment.h"
#include "weapons/abilities/AbilityItem_Infinity.h"
#include "weapons/abilities/AbilityStateWindow_UI.h"
#include "world/endless/InfinityBossMoveCtrl.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {

// Builds one catalogue record whose file name is also passed as the second text. With the defaults
// it can drop, since it has the endless flag and is not locked, so a test spells out just what it
// wants to differ. The tier picks the pickup's frame: a tier of 2 is expected to show level_3.
std::shared_ptr<AbilityInfo> Ability(const std::string& fileName, bool endless = true, bool locked = false,
                                     int tier = 0) {
    return std::make_shared<AbilityInfo>(fileName, fileName, "", 10, tier, endless, locked, 10.f, 5.f, 0.f,
                                         1.f, Price{});
}

// The three level sprites are separate objects, so comparing pointers is enough to tell which
// frame the pickup chose.
Template PickupTemplate() {
    return Template{
        .name = "AbilityPickup", .build = [](GameObject& go) {
            auto* item = go.AddComponent<AbilityItem_Infinity>();
            // Icon and frame hang under the pickup's own transform and so travel with it. The
            // flight test reads the fade on both renderers.
            item->itemSr = GameObject::Create("Icon", go.transform())->AddComponent<SpriteRenderer>();
            item->bg = GameObject::Create("Frame", go.transform())->AddComponent<SpriteRenderer>();
            item->level_1 = Sprite::Create(Texture::Create(2, 2));
            item->level_2 = Sprite::Create(Texture::Create(2, 2));
            item->level_3 = Sprite::Create(Texture::Create(2, 2));
        }};
}

// A level row under which nothing comes for a long time.
SettingInfoPerLevel Idle() {
    // A thousand seconds is far beyond the few seconds a test runs. Whatever appears therefore
    // comes from a destroyed boss or from a direct call of SpawnAbility, not from a timer.
    return SettingInfoPerLevel{.defaultPlaneSpawnTime = 1000.f,
                               .obstacleSpawnTime = 1000.f,
                               .patternPlaneSpawnTime = 1000.f,
                               .itemSpawnTime = 1000.f,
                               .minWarning = 1,
                               .maxWarning = 2,
                               .bossSpawnTime = 1000.f};
}

// Kept at namespace scope because the panel stores a pointer to it, which must stay valid for as
// long as the panel is used.
const Template kBlank{.name = "Blank", .build = [](GameObject&) {}};

// Wires the endless mode by hand: the spawner asks the source for a drop, the pickup reports to
// the panel's effects and the HUD window, and the panel answers which abilities are held. The
// spawner and the source stay inactive until StartRun, so a test can still change the scene after
// SetUp.
class AbilitySpawnInfinityTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        stage = MakeWith<StageMgr>("StageMgr");
        MakeWith<PoolMgr>("PoolMgr");
        buttons = MakeWith<ButtonClick_UI>("ButtonClick_UI");
        mode = MakeWith<InfinityModeMgr>("InfinityModeMgr");
        // While this flag is set the panel's GetAbilityInfo answers from the source. A test that
        // clears it gets null even for an ability that was already granted.
        mode->isInfinityMode = true;
        GameObject* cam = MakeObject("Main Camera");
        cam->tag = "MainCamera";
        // The half height of 5 units fixes where the lower left corner lies, and that corner is
        // the pickup's destination.
        cam->AddComponent<Camera>()->orthographicSize = 5.f;

        // The in-run panel, never opened in the endless mode: the pick effects and the catalogue.
        GameObject* panelObject = MakeObject("Panel");
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<AbilitySelect_UI>();
        panel->heart = MakeObject("Heart");
        // Starts hidden so that the pick effect, which shows it, can be told from its initial
        // state.
        panel->heart->SetActive(false);
        GameObject* catalogue = MakeObject("Catalogue");
        catalogue->SetActive(false);
        database = catalogue->AddComponent<ItemDatabase>();
        panel->missileInventory = catalogue->AddComponent<MissileInventory>();
        panel->missileInventory->itemDatabase = database;
        window = MakeWith<AbilityStateWindow_UI>("AbilityStateWindow");
        window->slotPref =
            Template{.name = "Slot", .build = [](GameObject& go) { go.AddComponent<AbilityStateSlot_UI>(); }};
        panel->abilityStateWindow = window;
        auto* hub = MakeWith<EquipmentMgr>("EquipmentMgr");
        hub->abilityEquipment = MakeWith<AbilityEquipment>("AbilityEquipment");
        hub->abilityEquipment->abilitySelect = panel;

        GameObject* host = MakeObject("SpawnMgr_Infinity");
        // Deactivated before the component is added, so that the level rows, the items and the
        // source are all in place when StartRun activates it.
        host->SetActive(false);
        spawner = host->AddComponent<SpawnMgr_Infinity>();
        spawner->settingInfoes = {Idle(), Idle()};
        // The single entry makes the ordinary drop predictable: it can be found by the name
        // "Item".
        spawner->items = {{Template{.name = "Item", .build = [](GameObject&) {}}, 1.f}};
        GameObject* sourceObject = MakeObject("AbilitySpawn_Infinity");
        sourceObject->SetActive(false);
        source = sourceObject->AddComponent<AbilitySpawn_Infinity>();
        source->pref = PickupTemplate();
        spawner->abilitySpawn = source;
    }
    // The scene starts: the catalogue is in, the source prepares and the run begins.
    void StartRun(AbilitySpawn_Infinity::List catalogue) {
        // The order here matters. The catalogue must be in before the source is activated, because
        // the source prepares its list from it, and the activated objects get a frame before the
        // start event is raised.
        database->abilityList = std::move(catalogue);
        spawner->gameObject()->SetActive(true);
        source->gameObject()->SetActive(true);
        Step();
        buttons->OnInfinityModeStartButtonClickEvent.Raise();
        Step();
    }
    // Looks through the whole scene. Destroy takes effect with the next frame, so a test steps
    // once before it counts again.
    std::vector<AbilityItem_Infinity*> Pickups() const {
        return GameObject::FindObjectsOfType<AbilityItem_Infinity>();
    }

    StageMgr* stage = nullptr;
    ButtonClick_UI* buttons = nullptr;
    InfinityModeMgr* mode = nullptr;
    AbilitySelect_UI* panel = nullptr;
    ItemDatabase* database = nullptr;
    AbilityStateWindow_UI* window = nullptr;
    SpawnMgr_Infinity* spawner = nullptr;
    AbilitySpawn_Infinity* source = nullptr;
};

// Droppable works on the list alone, so no run is started. Of the four records Pet_1 lacks the
// endless flag and ExtraLife has it but is locked, which leaves two.
TEST_F(AbilitySpawnInfinityTest, OnlyUnlockedAbilitiesWithTheEndlessFlagDropInCatalogueOrder) {
    AbilitySpawn_Infinity::List catalogue = {Ability("Critical"), Ability("Pet_1", false),
                                             Ability("ExtraLife", true, true), Ability("SideMissile")};
    AbilitySpawn_Infinity::List droppable = AbilitySpawn_Infinity::Droppable(catalogue);
    ASSERT_EQ(droppable.size(), 2u);
    EXPECT_EQ(droppable[0]->fileName, "Critical");
    EXPECT_EQ(droppable[1]->fileName, "SideMissile");
}

// A drop uses the ability up even when nobody receives it: each pickup is destroyed in flight, and
// still its ability does not come again. Pet_2 lacks the endless flag and so must not turn up as a
// fourth drop.
TEST_F(AbilitySpawnInfinityTest, EachAbilityDropsOncePerRunThenBossesLeaveItems) {
    StartRun(
        {Ability("Critical"), Ability("SideMissile"), Ability("PenetratingShot"), Ability("Pet_2", false)});
    std::set<std::string> dropped;
    for (int i = 0; i < 3; ++i) {
        GameObject* boss = MakeObject("Boss");
        boss->AddComponent<InfinityBossMoveCtrl>();
        // Destroying the boss object is what makes the drop. The source is not called directly in
        // this loop.
        Destroy(boss);
        Step();
        ASSERT_EQ(Pickups().size(), 1u) << "boss " << i << " drops one ability pickup";
        // The name has to be read before the pickup is destroyed on the next line.
        dropped.insert(Pickups().front()->info->fileName);
        Destroy(Pickups().front()->gameObject());
        Step();
        // As long as an ability is left, a boss must not leave an ordinary item as well.
        EXPECT_EQ(GameObject::Find("Item"), nullptr);
    }
    // Three bosses and a set of three names prove that there was no repeat, since a repeated name
    // would leave the set smaller. The set also keeps the check independent of the random order.
    EXPECT_EQ(dropped, (std::set<std::string>{"Critical", "SideMissile", "PenetratingShot"}));
    EXPECT_FALSE(source->SpawnAbility({0.f, 0.f})) << "none left";
    Step();
    EXPECT_TRUE(Pickups().empty());

    GameObject* boss = MakeObject("Boss");
    boss->AddComponent<InfinityBossMoveCtrl>();
    Destroy(boss);
    Step();
    EXPECT_NE(GameObject::Find("Item"), nullptr) << "the fourth boss leaves an ordinary item";
}

TEST_F(AbilitySpawnInfinityTest, TheAbilityIsHeldWhenThePickupArrivesInTheCorner) {
    StartRun({Ability("ExtraLife", true, false, 2)});
    // Starting from 0 makes the later value of 1 mean that the extra life was given exactly once.
    stage->Life = 0;
    ASSERT_TRUE(source->SpawnAbility({1.f, 2.f}));
    Step();
    ASSERT_EQ(Pickups().size(), 1u);
    AbilityItem_Infinity* item = Pickups().front();
    EXPECT_EQ(item->bg->sprite, item->level_3) << "tier 2 shows the third frame";
    EXPECT_EQ(panel->GetAbilityInfo(AbilityFileName::ExtraLife), nullptr) << "not held while in flight";

    // Stops just short of the arrival at 1.5 s, when neither the registry nor the HUD may know of
    // the ability.
    Advance(1.4f);
    EXPECT_EQ(panel->GetAbilityInfo(AbilityFileName::ExtraLife), nullptr);
    EXPECT_EQ(window->transform()->childCount(), 0);
    // A handle, not the raw pointer, because the check after the arrival has to work even if the
    // pickup was destroyed in the meantime.
    Ref<AbilityItem_Infinity> alive = item;
    // Stops on the first frame that reports the ability as held. The slot, the heart and the life
    // can thus be checked on the frame of arrival, before the pickup goes.
    ASSERT_TRUE(StepUntil([&] { return panel->GetAbilityInfo(AbilityFileName::ExtraLife) != nullptr; }, 0.2f))
        << "held from the arrival";
    ASSERT_TRUE(alive) << "the pickup is still there as it arrives";
    EXPECT_EQ(window->transform()->childCount(), 1) << "one HUD slot";
    EXPECT_TRUE(panel->heart->activeSelf()) << "the pick effect of a card";
    EXPECT_EQ(stage->Life, 1);
    EXPECT_TRUE(item->IsApplied());
    Step();
    Step();
    EXPECT_TRUE(Pickups().empty()) << "gone a frame after arriving";

    // Only the endless mode asks the source.
    mode->isInfinityMode = false;
    // The ability was granted above, so the null shows that the endless source held it and not the
    // panel's own registry.
    EXPECT_EQ(panel->GetAbilityInfo(AbilityFileName::ExtraLife), nullptr);
}

TEST_F(AbilitySpawnInfinityTest, ThePickupFliesToTheLowerLeftCornerAndFades) {
    StartRun({Ability("Critical")});
    ASSERT_TRUE(source->SpawnAbility({1.f, 2.f}));
    Step();
    AbilityItem_Infinity* item = Pickups().front();
    // Late in the flight but before the 1.5 s arrival: the pictures have all but vanished while
    // the pickup still exists and can be measured.
    Advance(1.35f);
    EXPECT_LT(item->itemSr->color.a, 0.01f);
    EXPECT_LT(item->bg->color.a, 0.01f);
    // Viewport (0, 0) is the lower left of the view, turned here into world units to compare with
    // the pickup's position.
    const Vector3 corner = Camera::main()->ViewportToWorldPoint({0.f, 0.f, 0.f});
    const Vector2 at = item->transform()->position();
    EXPECT_LT(at.x, 1.f) << "on its way left";
    EXPECT_LT(at.y, 2.f) << "and down";
    // Still to the right of the corner, so the fade finishes before the movement does.
    EXPECT_GT(at.x, corner.x);
}

TEST_F(AbilitySpawnInfinityTest, APickupInFlightWhenTheRunEndsAppliesNothing) {
    StartRun({Ability("Critical")});
    ASSERT_TRUE(source->SpawnAbility({0.f, 0.f}));
    // A third of the way through the 1.5 s flight.
    Advance(0.5f);
    stage->StageClearEvent.Raise();
    // Two more seconds pass the moment at which the pickup would have arrived, so a grant that was
    // merely late would show up here.
    Advance(2.f);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(panel->GetAbilityInfo(AbilityFileName::Critical), nullptr);
    EXPECT_EQ(window->transform()->childCount(), 0);
}

TEST_F(AbilitySpawnInfinityTest, APetPickupCompletesAndGoes) {
    // Pet_2 and Pet_3 cannot drop, yet they have to be in the catalogue: picking Pet_1 lowers
    // their weights there.
    StartRun({Ability("Pet_1"), Ability("Pet_2", false), Ability("Pet_3", false)});
    // The pick effect builds a pool from this template. An empty object will do, as no pet is
    // spawned here.
    panel->pet_1 = &kBlank;
    ASSERT_TRUE(source->SpawnAbility({0.f, 0.f}));
    // Past the 1.5 s arrival with room for the frame in which the pickup is removed.
    Advance(1.7f);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_TRUE(panel->isStartSpawnPet);
    EXPECT_NE(panel->pet_1Pool, nullptr);
    EXPECT_NE(panel->GetAbilityInfo(AbilityFileName::Pet_1), nullptr);
    EXPECT_EQ(database->abilityList[1]->probability, 0.f) << "the other pets' weights go to 0";
}

}  // namespace
