// Enemy loadouts and turret sets: the catalogue entries a loadout makes, the order in which a set mounts
// and initialises its shooters, and what a second equip or a bad entry leaves behind.
#include "world/enemies/EnemyEquipment.h"

#include <gtest/gtest.h>

#include "tests/world/fixtures/EnemyTurretFixture.h"

namespace {

// Follows a loadout from its names to mounted turrets. EnemyEquipmentInfoes turns each category
// that has a name into a ShooterInfo with a category number, and EnemyEquipment::Equip uses that
// number to choose the mounts, one for main and a left and right pair for the others. Plain tests
// cover the first half through a table of member pointers, one row per category. The fixture tests
// cover the second half by reading the set's shooter list, the children of its mounts and
// TestTurret's journal of creation and initialisation.
struct EntryCase {
    const char* name;
    std::shared_ptr<ShooterInfo> (EnemyEquipmentInfoes::*getter)() const;
    std::string EnemyEquipmentInfoes::*field;
    int categoryNumber;
};

const EntryCase kEntryCases[] = {
    {"main", &EnemyEquipmentInfoes::GetMainShooterInfo, &EnemyEquipmentInfoes::mainShooter, 0},
    {"side", &EnemyEquipmentInfoes::GetSideShooterInfo, &EnemyEquipmentInfoes::sideShooter, 1},
    {"side-bottom", &EnemyEquipmentInfoes::GetSideBottomShooterInfo, &EnemyEquipmentInfoes::sideBottomShooter,
     2},
    {"bottom", &EnemyEquipmentInfoes::GetBottomShooterInfo, &EnemyEquipmentInfoes::bottomShooter, 3},
};

TEST(EnemyEquipmentInfoesTest, EachSetCategoryMakesAnEntryWithEveryStatAtOne) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.name);
        // A fresh loadout for each row, so a getter cannot answer because of a name set by an
        // earlier one.
        EnemyEquipmentInfoes loadout;
        EXPECT_EQ((loadout.*c.getter)(), nullptr) << "an empty category makes none";
        // Writes through the member pointer, so the row decides which category gets the name while
        // the other three stay empty.
        loadout.*c.field = "SingleMissileShooter";
        std::shared_ptr<ShooterInfo> info = (loadout.*c.getter)();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->fileName, "SingleMissileShooter");
        EXPECT_EQ(info->category, "Shooter");
        EXPECT_EQ(info->categoryNumber, c.categoryNumber);
        for (float stat : {info->info.power, info->info.coolTime, info->info.solidity,
                           info->info.explosionRange, info->info.upgradeValue})
            EXPECT_FLOAT_EQ(stat, 1.f);
        // Compares addresses, not contents. The first record is still held by info, so its address
        // cannot be used again by the second.
        EXPECT_NE((loadout.*c.getter)(), info) << "each call makes a fresh record";
    }
}

// Empty categories are left out but the rest keep their own numbers: main and bottom give 0 and 3,
// not 0 and 1. The mounts are chosen by these numbers, so they must not be renumbered.
TEST(EnemyEquipmentInfoesTest, TheEntriesListThePresentCategoriesInMountOrder) {
    struct Case {
        const char* name;
        EnemyEquipmentInfoes loadout;
        std::vector<int> categories;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"main and bottom", {.mainShooter = "A", .bottomShooter = "D"}, {0, 3}},
        {"side and side-bottom", {.sideShooter = "B", .sideBottomShooter = "C"}, {1, 2}},
        {"all four",
         {.mainShooter = "A", .sideShooter = "B", .sideBottomShooter = "C", .bottomShooter = "D"},
         {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> got;
        for (const std::shared_ptr<ShooterInfo>& info : c.loadout.GetShooterInfoes())
            got.push_back(info->categoryNumber);
        EXPECT_EQ(got, c.categories);
    }
}

class EnemyEquipmentTest : public EnemyTurretFixture {
  protected:
    // Lists the mounts in the order of the shooter list, and writes an empty reference as "null"
    // so that a gap shows in the comparison. The cast needs the shooters to be TestTurrets, which
    // holds for the loadouts used here.
    static std::vector<std::string> MountsOf(const EnemyEquipment& set) {
        std::vector<std::string> out;
        for (const Ref<Shooter>& s : set.shooters)
            out.push_back(s ? static_cast<TestTurret*>(s.get())->Mount() : "null");
        return out;
    }
};

TEST_F(EnemyEquipmentTest, AMainAndBottomLoadoutMountsThreeShootersPairsWhole) {
    TurretPlanet p = MakeTurretPlanet();
    p.sets[0]->Equip(Loadout(true, false, false, true).GetShooterInfoes());
    EXPECT_EQ(MountsOf(*p.sets[0]), (std::vector<std::string>{"Main", "BottomL", "BottomR"}));
    // A pair is mounted whole before either of its shooters initialises.
    EXPECT_EQ(TestTurret::journal,
              (std::vector<std::string>{"made Main", "init Main", "made BottomL", "made BottomR",
                                        "init BottomL", "init BottomR"}));
    for (const Ref<Shooter>& s : p.sets[0]->shooters) EXPECT_TRUE(s->isEnemy);
    EXPECT_FALSE(p.sets[0]->sideEquipment_L->isSet);
}

// Init takes the set's stored equipmentInfoes, where Equip is given its entries. All four
// categories make 1 + 3 x 2 = 7 shooters, each pair left before right.
TEST_F(EnemyEquipmentTest, InitEquipsTheSetsOwnLoadoutInCategoryOrder) {
    TurretPlanet p = MakeTurretPlanet();
    p.sets[0]->equipmentInfoes = Loadout(true, true, true, true);
    p.sets[0]->Init();
    EXPECT_EQ(MountsOf(*p.sets[0]), (std::vector<std::string>{"Main", "SideL", "SideR", "SideBottomL",
                                                              "SideBottomR", "BottomL", "BottomR"}));
}

TEST_F(EnemyEquipmentTest, EntriesThatMakeNoShooterLeaveNoGapInTheList) {
    TurretPlanet p = MakeTurretPlanet();
    // Category numbers run from 0 to 3, so 7 belongs to no mount.
    auto unknownCategory = std::make_shared<ShooterInfo>(TestTurret::kName, "Shooter", 7, Info());
    auto missingTemplate = std::make_shared<ShooterInfo>("NoSuchShooter", "Shooter", 1, Info());
    // The valid entry comes last, which shows that an unknown category, a missing template and a
    // null entry are each passed over without ending the loop.
    p.sets[0]->Equip(
        {unknownCategory, missingTemplate, nullptr, Loadout(true, false, false, false).GetMainShooterInfo()});
    EXPECT_EQ(MountsOf(*p.sets[0]), (std::vector<std::string>{"Main"}));
    // The entry with the missing template has category 1, the side pair, and must leave nothing
    // behind on that mount.
    EXPECT_EQ(p.sets[0]->sideEquipment_L->transform()->childCount(), 0);
}

TEST_F(EnemyEquipmentTest, ASecondEquipReplacesTheShootersOfTheFirst) {
    TurretPlanet p = MakeTurretPlanet();
    p.sets[0]->Equip(Loadout(true, false, false, true).GetShooterInfoes());
    // A copy of the references, since the second equip rewrites the set's own list. They read as
    // empty once their shooters are destroyed.
    std::vector<Ref<Shooter>> first = p.sets[0]->shooters;
    p.sets[0]->Equip(Loadout(true, false, false, false).GetShooterInfoes());
    // The old shooters are looked for after a step, when their removal is complete.
    Step();
    for (const Ref<Shooter>& old : first) EXPECT_FALSE(old) << "the earlier shooters are gone";
    EXPECT_EQ(MountsOf(*p.sets[0]), (std::vector<std::string>{"Main"}));
    EXPECT_EQ(p.sets[0]->mainEquipment->transform()->childCount(), 1);
    // The second loadout has no bottom entry, so its mounts have to be emptied although nothing
    // new takes their place.
    EXPECT_EQ(p.sets[0]->bottomEquipment_L->transform()->childCount(), 0);
}

TEST_F(EnemyEquipmentTest, BothSolidityRatiosMultiplyEveryPiece) {
    TurretPlanet p =
        MakeTurretPlanet({.pieces = {{.name = "Ring", .solidity = 4.f},
                                     {.name = "Core", .size = 16, .solidity = 0.f, .isCenter = true}}});
    // Both calls multiply the current value: 4 x 0.5 = 2, then 2 x 3 = 6, so the second ratio
    // builds on the first and not on the starting 4. A piece with solidity 0 stays at 0 under any
    // ratio.
    p.planet->DecreaseSolidity(0.5f);
    EXPECT_FLOAT_EQ(p.pieces[0]->Solidity(), 2.f);
    p.planet->IncreaseSolidity(3.f);
    EXPECT_FLOAT_EQ(p.pieces[0]->Solidity(), 6.f);
    EXPECT_FLOAT_EQ(p.pieces[1]->Solidity(), 0.f);
}

}  // namespace
