// Mounts and the seven-mount loadout: equipping by category, mirroring on right mounts, replacing and
// removing, the slot marks, the queries and the first-run rule.
#include "weapons/base/ShooterEquipmentMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/turn/CannonAim.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/SecurePrefs.h"
#include "lobby/hangar/MissileSlot.h"
#include "tests/weapons/fixtures/WeaponFixture.h"
#include "weapons/base/ShooterEquipment.h"

namespace {

// Equips launchers through a loadout of seven mounts and checks what ends up on them. An item's
// category picks the mounts and its file name picks the template; the mount then creates the
// shooter as its child and, unless it is an enemy's, registers it with the shared aim. Setup
// therefore registers the templates first, then gives the mounts their side, aim and centre before
// any test equips. Slot marks and stored upgrade counts are separate state that the later tests
// wire up themselves.
class ShooterEquipmentTest : public WeaponFixture {
  protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // Launchers whose muzzle sits off-axis and turned, so that mirroring shows.
        for (const char* name : {"MainGun", "SideGun", "OtherSideGun", "BottomGun"}) {
            // The key is the shooter path plus the item's file name, so an item whose name is not
            // in this list finds no template. One test relies on that.
            Resources::Register(std::string(ShooterEquipment::kShooterPath) + name,
                                Template{.name = name, .build = [](GameObject& go) {
                                             go.AddComponent<SpriteRenderer>();
                                             // The muzzle is the launcher's first child, and the
                                             // mirroring test fetches it by that index. Another
                                             // child created ahead of it would break that test.
                                             GameObject* muzzle =
                                                 GameObject::Create("ShootPoint", go.transform());
                                             muzzle->transform()->SetLocalPosition({0.1f, 0.3f, 0.f});
                                             muzzle->transform()->SetLocalRotation(15.f);
                                             auto* s = go.AddComponent<SingleMissileShooter>();
                                             s->shootPoint = muzzle->transform();
                                             s->missilePref = MissileTemplate("LoadoutMissile");
                                         }});
        }
        aim = MakeWith<CannonAim>("Aim");
        centre = MakeObject("Centre")->transform();
        loadout = MakeWith<ShooterEquipmentMgr>("Shooters_1");
        // Pointers to the loadout's own references let one loop fill them. The order must match
        // the list of sides below, or a mount would mirror on the wrong side.
        Ref<ShooterEquipment>* mounts[] = {&loadout->main,
                                           &loadout->side_left,
                                           &loadout->side_right,
                                           &loadout->sideBottom_left,
                                           &loadout->sideBottom_right,
                                           &loadout->bottom_left,
                                           &loadout->bottom_right};
        const Location sides[] = {Location::Center, Location::Left, Location::Right, Location::Left,
                                  Location::Right,  Location::Left, Location::Right};
        for (int i = 0; i < 7; ++i) {
            auto* mount = MakeObject("Mount" + std::to_string(i), loadout->gameObject())
                              ->AddComponent<ShooterEquipment>();
            // The side must be known before anything is equipped, since it decides whether the new
            // shooter is mirrored.
            mount->location = sides[i];
            mount->aim = aim;
            mount->centerTr = centre;
            *mounts[i] = mount;
        }
    }

    // The category numbers used in these tests are 0 for main, 1 for the side pair and 3 for the
    // bottom pair.
    static std::shared_ptr<ShooterInfo> ItemNamed(const std::string& name, int category) {
        return std::make_shared<ShooterInfo>(name, "Shooter", category, Info(6.f, 1.f, 10.f, 0.5f, -1.f));
    }

    // A hangar slot of `info`, owned (its toggle interactable).
    MissileSlot* Slot(std::shared_ptr<ShooterInfo> info) {
        GameObject* go = MakeObject("Slot_" + info->fileName);
        auto* slot = go->AddComponent<MissileSlot>();
        auto* click = go->AddComponent<MissileSlotClick>();
        auto* level = go->AddComponent<UpgradeButton>();
        click->missileSlot = slot;
        click->interactible = true;
        level->missileSlot = slot;
        // The upgrade count is stored under this key, which is why the first-run test can prepare
        // it by file name.
        level->key = info->fileName;
        slot->missileSlotClick = click;
        slot->upgradeButton = level;
        slot->missileInfo = info;
        // A separate record with equal contents. Slot marks compare by identity with this one, so
        // tests that expect a mark must equip this pointer and not missileInfo.
        slot->upgradeMissileInfo = ShooterInfo::Copy(*info);
        return slot;
    }

    CannonAim* aim = nullptr;
    Transform* centre = nullptr;
    ShooterEquipmentMgr* loadout = nullptr;
};

TEST_F(ShooterEquipmentTest, APairMountsTwoShootersAndMirrorsTheRightOne) {
    auto side = ItemNamed("SideGun", 1);
    // The second argument says whether hangar slots get marked; with false the mounts are filled
    // and the slots stay as they are.
    loadout->Equip(side, false, 0);
    ShooterEquipment* left = loadout->side_left;
    ShooterEquipment* right = loadout->side_right;
    // These stop the test early because the lines below follow both shooter references.
    ASSERT_TRUE(left->isSet && right->isSet);
    ASSERT_TRUE(left->shooter && right->shooter);
    EXPECT_EQ(aim->shooters.size(), 2u);

    Transform* leftMuzzle = left->shooter->transform()->GetChild(0);
    Transform* rightMuzzle = right->shooter->transform()->GetChild(0);
    EXPECT_FALSE(left->shooter->GetComponent<SpriteRenderer>()->flipX);
    // The flip is a property of the sprite and the muzzle is a transform of its own, so the muzzle
    // needs mirroring separately: x goes from 0.1 to -0.1 and the turn from 15 to -15, while y
    // stays 0.3.
    EXPECT_TRUE(right->shooter->GetComponent<SpriteRenderer>()->flipX);
    EXPECT_FLOAT_EQ(leftMuzzle->localRotation(), 15.f);
    EXPECT_FLOAT_EQ(rightMuzzle->localRotation(), -15.f);
    EXPECT_FLOAT_EQ(leftMuzzle->localPosition().x, 0.1f);
    EXPECT_FLOAT_EQ(rightMuzzle->localPosition().x, -0.1f);
    EXPECT_FLOAT_EQ(rightMuzzle->localPosition().y, 0.3f);

    Shooter* made = right->shooter;
    EXPECT_EQ(made->transform()->parent(), right->transform());
    // Compares pointers: the shooter shares the record that was equipped and does not hold a copy.
    EXPECT_EQ(made->info, side);
    EXPECT_FALSE(made->isEnemy);
    EXPECT_EQ(made->location, Location::Right);
    EXPECT_EQ(made->centerTr.get(), centre);
}

TEST_F(ShooterEquipmentTest, EquippingAnOccupiedCategoryReplacesBothShooters) {
    loadout->Equip(ItemNamed("SideGun", 1), false, 0);
    // These references do not keep the shooters alive. After the replacement and one step they
    // must read as empty, which shows that the old pair was destroyed and not just detached.
    Ref<Shooter> oldLeft = loadout->side_left->shooter;
    Ref<Shooter> oldRight = loadout->side_right->shooter;
    loadout->Equip(ItemNamed("OtherSideGun", 1), false, 0);
    Step();
    EXPECT_FALSE(oldLeft);
    EXPECT_FALSE(oldRight);
    // Still two: had the old pair stayed registered, the aim would hold four and steer shooters
    // that are gone.
    EXPECT_EQ(aim->shooters.size(), 2u);
    EXPECT_EQ(loadout->side_left->settingInfo->fileName, "OtherSideGun");
    loadout->Equip(ItemNamed("SideGun", 7), false, 0);  // no such category: nothing
    EXPECT_EQ(loadout->side_left->settingInfo->fileName, "OtherSideGun");
}

TEST_F(ShooterEquipmentTest, TheSettingListsOneItemPerCategoryAndSkipsEmptyMounts) {
    auto main = ItemNamed("MainGun", 0);
    auto bottom = ItemNamed("BottomGun", 3);
    loadout->Equip(main, false, 0);
    loadout->Equip(bottom, false, 0);
    std::vector<std::shared_ptr<ShooterInfo>> expected{main, bottom};
    // A pair counts once although two mounts hold it, and main comes before bottom. The comparison
    // is by pointer, so the list must return the equipped records themselves.
    EXPECT_EQ(loadout->GetSettingEquipments(), expected);

    loadout->Remove(bottom);
    EXPECT_FALSE(loadout->bottom_left->isSet);
    EXPECT_FALSE(loadout->bottom_right->isSet);
    // Removing one item empties both mounts of its pair, taking the aim from three shooters down
    // to the main one.
    EXPECT_EQ(aim->shooters.size(), 1u);
}

TEST_F(ShooterEquipmentTest, AMissingTemplateLeavesTheMountEmpty) {
    ShooterEquipment* mount = loadout->main;
    // Goes to the mount directly, without the loadout. A failed lookup must leave neither the flag
    // nor the item behind, or the loadout would list a weapon that has no shooter.
    mount->Equip(ItemNamed("NoSuchGun", 0));
    EXPECT_FALSE(mount->isSet);
    EXPECT_FALSE(mount->settingInfo);
    EXPECT_TRUE(Logged("Not Found Shooter"));
    mount->Remove();  // nothing to take off
    EXPECT_TRUE(aim->shooters.empty());
    EXPECT_TRUE(loadout->GetSettingEquipments().empty());
}

TEST_F(ShooterEquipmentTest, EnemyMountsAreNeverEmptiedAndNeverReachTheAim) {
    ShooterEquipment* mount = loadout->main;
    // Set before equipping, because the mount passes its side on to the shooter and decides at
    // that moment whether to register it with the aim.
    mount->isEnemy = true;
    mount->Equip(ItemNamed("MainGun", 0));
    EXPECT_TRUE(mount->shooter->isEnemy);
    EXPECT_TRUE(aim->shooters.empty());
    // On an enemy mount this call changes nothing: the flag and the shooter both survive it.
    mount->Remove();
    EXPECT_TRUE(mount->isSet);
    EXPECT_TRUE(mount->shooter);
}

TEST_F(ShooterEquipmentTest, EquipMarksTheCategorysSlots) {
    MissileSlot* a = Slot(ItemNamed("SideGun", 1));
    MissileSlot* b = Slot(ItemNamed("OtherSideGun", 1));
    // The loadout marks the slots it finds in its per-category lists, so they have to be filled
    // before equipping.
    loadout->sideMslots = {a, b};
    loadout->Equip(a->upgradeMissileInfo, true, 0);
    EXPECT_TRUE(a->isSet);
    EXPECT_FALSE(b->isSet);
    // Equipping refreshes the whole category, so marking the second slot also clears the first and
    // just one stays lit.
    loadout->Equip(b->upgradeMissileInfo, true, 0);
    EXPECT_FALSE(a->isSet);
    EXPECT_TRUE(b->isSet);
    // Only the very record counts, not an equal copy.
    loadout->Equip(ShooterInfo::Copy(*b->upgradeMissileInfo), true, 0);
    EXPECT_FALSE(b->isSet);
    loadout->Remove(b->upgradeMissileInfo);
    EXPECT_FALSE(b->isSet);
}

TEST_F(ShooterEquipmentTest, EqualNameSlotSearchesBottomSlotsFirst) {
    // Both slots share a name across two categories, so the result depends purely on the search
    // order. A name found nowhere gives null, which callers have to check for.
    MissileSlot* side = Slot(ItemNamed("Twin", 1));
    MissileSlot* bottom = Slot(ItemNamed("Twin", 3));
    loadout->sideMslots = {side};
    loadout->bottomMslots = {bottom};
    EXPECT_EQ(loadout->EqualNameSlot("Twin"), bottom);
    EXPECT_EQ(loadout->EqualNameSlot("Nothing"), nullptr);
}

TEST_F(ShooterEquipmentTest, RemoveAllCanPutTheFirstMainShooterBack) {
    MissileSlot* first = Slot(ItemNamed("MainGun", 0));
    loadout->mainMslots = {first};
    // The main mount is left empty on purpose, so a main shooter found afterwards can only have
    // been put there by RemoveAll.
    loadout->Equip(ItemNamed("SideGun", 1), false, 0);
    loadout->Equip(ItemNamed("BottomGun", 3), false, 0);
    loadout->RemoveAll(true);
    ASSERT_TRUE(loadout->main->isSet);
    // The restored item is the first main slot's upgraded record, the same pointer, so it carries
    // that slot's upgrades.
    EXPECT_EQ(loadout->main->settingInfo, first->upgradeMissileInfo);
    EXPECT_FALSE(first->isSet);  // no slot marks
    EXPECT_EQ(loadout->GetSettingEquipments().size(), 1u);
    loadout->RemoveAll(false);
    EXPECT_TRUE(loadout->GetSettingEquipments().empty());
}

TEST_F(ShooterEquipmentTest, ANewPlayerGetsTheFirstMainAndSideShooters) {
    // Zero stands for a new player with nothing stored; 3 stands for one who has already upgraded
    // the main shooter.
    for (int stored : {0, 3}) {
        SCOPED_TRACE(stored);
        // Stored counts last beyond a pass, so both keys are deleted first; otherwise the grant
        // from the first pass would look like existing progress in the second.
        for (const char* key : {"FirstMain", "FirstSide"}) SecurePrefs::Default().DeleteKey(key);
        if (stored) SecurePrefs::Default().SetInt("FirstMain", stored);
        auto* mgr = MakeWith<ShooterEquipmentMgr>("Loadout");
        MissileSlot* main = Slot(ItemNamed("FirstMain", 0));
        MissileSlot* side = Slot(ItemNamed("FirstSide", 1));
        // The slots must be listed before the step, because the grant happens as the scene starts
        // and goes through these lists.
        mgr->mainMslots = {main};
        mgr->sideMslots = {side};
        Step();  // the scene has started
        EXPECT_EQ(main->upgradeButton->GetUpgradeNum(), stored ? stored : 1);
        // Progress on the main shooter alone marks the player as not new, so the side shooter
        // stays at 0 instead of being granted, and the main one keeps its 3.
        EXPECT_EQ(side->upgradeButton->GetUpgradeNum(), stored ? 0 : 1);
        Destroy(mgr->gameObject());
    }
}

}  // namespace
