/*
 * Checks that catalogue records are copied by value. A record is built, copied through the static
 * Copy of its class, then changed on the copy while the original is read back. The same pattern
 * runs for shooters and plants, with a shorter shooter constructor tested in between. Nothing is
 * shared between the tests.
 */
#include "core/catalogue/ShooterInfo.h"

#include <gtest/gtest.h>

#include "core/catalogue/PlantInfo.h"

TEST(ShooterInfoTest, CopyIsIndependentOfTheCatalogueRecord) {
    ShooterInfo original("DrillMissileShooter", "Shooter", 0, "Drill", "Bores", 1, 25, 1,
                         Price(9000, 9000, PriceMode::COIN, PriceMode::COIN), Info(7, 2, 14, 0.4f, -1));
    original.upgradeValue = 3;
    auto copy = ShooterInfo::Copy(original);
    EXPECT_EQ(copy->fileName, "DrillMissileShooter");
    EXPECT_EQ(copy->name, "Drill");
    EXPECT_EQ(copy->unLockStage, 1);
    EXPECT_EQ(copy->maxUpgradeNumber, 25);
    // The path is built from the file name, not from the display name "Drill".
    EXPECT_EQ(copy->imagePath, "Sprites/Icon/Shooter/DrillMissileShooter");
    // The original holds 3 at this point, so a plain member-by-member copy would fail here.
    EXPECT_FLOAT_EQ(copy->upgradeValue, 0.f) << "not carried over";

    copy->info.solidity = 99;
    copy->price.buyPrice = 1;
    EXPECT_FLOAT_EQ(original.info.solidity, 14.f);
    EXPECT_FLOAT_EQ(original.price.buyPrice, 9000.f);
}

TEST(ShooterInfoTest, MadeUpRecordHasNoTextsPriceOrIcon) {
    // This constructor takes no texts or price, so those members must come out empty or zero while
    // the Info argument still arrives whole.
    ShooterInfo pet("Pet", "Shooter", 0, Info(-1, -1, 25, 0.3f, -1));
    EXPECT_TRUE(pet.name.empty());
    EXPECT_TRUE(pet.imagePath.empty());
    EXPECT_FLOAT_EQ(pet.price.buyPrice, 0.f);
    EXPECT_FLOAT_EQ(pet.info.solidity, 25.f);
}

TEST(ShooterInfoTest, PlantCopyIsIndependent) {
    PlantInfo original("Plant_All", "Tree", "All", PlantType::All,
                       Price(6000, 30, PriceMode::COIN, PriceMode::DIAMOND), PlantStat(-1, 5, 5, -1));
    auto copy = PlantInfo::Copy(original);
    // One write goes into each nested struct, so sharing either stat or price would show up in the
    // original.
    copy->stat.missileSolidity = 50;
    copy->price.upgradePrice = 1;
    EXPECT_FLOAT_EQ(original.stat.missileSolidity, 5.f);
    EXPECT_FLOAT_EQ(original.price.upgradePrice, 30.f);
    EXPECT_EQ(copy->type, PlantType::All);
    EXPECT_EQ(copy->imagePath, "Sprites/Icon/Plant/Plant_All");
}
