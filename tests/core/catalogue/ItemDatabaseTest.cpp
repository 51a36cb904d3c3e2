/*
 * Builds the item database from the shipped catalogue files and checks the rules that the rest of
 * the game relies on: full sets of names, unique keys, sensible ranges and prices that can be
 * paid. The fixture creates the parser first, because the database reads its records through the
 * parser's shared instance. Packages are read from the parser directly, everything else from the
 * database's lists. A failure here can therefore mean an edited catalogue file as well as changed
 * code.
 */
#include "core/catalogue/ItemDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/catalogue/JsonParser.h"
#include "core/framework/MyExtension.h"
#include "tests/support/HeadlessFixture.h"
#include "weapons/abilities/AbilityFileName.h"

namespace {
class ItemDatabaseTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The parser must exist before BuildDatabase_Shooter runs; without one the build logs an
        // error text and leaves the lists empty, as the last test shows.
        MakeWith<JsonParser>("JsonParser");
        db = MakeWith<ItemDatabase>("ItemDatabase");
        db->BuildDatabase_Shooter();
    }
    // Joins the four mounts in the order main, side, side bottom, bottom. The pointers are shared,
    // so the result refers to the database's own records and not to copies.
    std::vector<std::shared_ptr<ShooterInfo>> AllShooters() const {
        std::vector<std::shared_ptr<ShooterInfo>> all;
        for (auto* list : {&db->mainShooter, &db->sideShooter, &db->sideBottomShooter, &db->bottomShooter})
            all.insert(all.end(), list->begin(), list->end());
        return all;
    }
    ItemDatabase* db = nullptr;
};

// Works for any list of pointers to records with a fileName and keeps the list's order and
// duplicates, which the order and uniqueness checks below depend on.
template <class List>
std::vector<std::string> Names(const List& list) {
    std::vector<std::string> out;
    for (auto& r : list) out.push_back(r->fileName);
    return out;
}
}  // namespace

TEST_F(ItemDatabaseTest, ShippedCatalogueLoadsCleanly) {
    // The parser skips a bad record with one error line and loads the rest, so a broken record
    // would not show as a failed build. The error count of the whole setup is what reveals it.
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
    for (auto* list : {&db->mainShooter, &db->sideShooter, &db->sideBottomShooter, &db->bottomShooter,
                       &db->skinList, &db->passiveList})
        EXPECT_FALSE(list->empty());
    EXPECT_FALSE(db->shopList.empty());
    EXPECT_FALSE(db->plantList.empty());
    EXPECT_FALSE(db->abilityList.empty());

    // A fresh capture sees only what is logged from here on, which keeps the package file's errors
    // apart from those of the build.
    Log::Capture capture;
    auto packages = JsonParser::Instance()->GetPackageInfo("ShopPackage");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(packages.size(), 7u);
}

TEST_F(ItemDatabaseTest, ShootersCoverEveryWeaponKindInItsMount) {
    ASSERT_FALSE(db->mainShooter.empty());
    EXPECT_EQ(db->mainShooter.front()->fileName, "SingleMissileShooter");
    // Pairs each mount's list with the categoryNumber its records must carry, so a record built
    // into the wrong list or with the wrong number is caught.
    const std::pair<const std::vector<std::shared_ptr<ShooterInfo>>*, int> lists[] = {
        {&db->mainShooter, 0}, {&db->sideShooter, 1}, {&db->sideBottomShooter, 2}, {&db->bottomShooter, 3}};
    for (auto& [list, number] : lists)
        for (auto& s : *list) {
            SCOPED_TRACE(s->fileName);
            EXPECT_EQ(s->category, "Shooter");
            EXPECT_EQ(s->categoryNumber, number);
            EXPECT_GT(s->info.solidity, 0.f);
            EXPECT_GT(s->info.coolTime, 0.f);
            EXPECT_GT(s->info.explosionRange, 0.f);
            // A stage of -1 means that no unlocking is needed; otherwise the number may go up to
            // 3.
            EXPECT_GE(s->unLockStage, -1);
            EXPECT_LE(s->unLockStage, 3);
            EXPECT_GE(s->tier, 0);
            EXPECT_LE(s->tier, 2);
        }

    // The names the weapon templates are built under ("Prefabs/Shooters/" + name).
    const std::set<std::string> expected = {"SingleMissileShooter",
                                            "ShotMissileShooter",
                                            "MultiMissileShooter",
                                            "MultipleMissileShooter",
                                            "LaserMissileShooter",
                                            "MeteorSkillShooter",
                                            "HomingMissileShooter",
                                            "DoubleHomingMissileShooter",
                                            "TweenMissileShooter",
                                            "FanShapedMissileShooter",
                                            "BoomerangMissileShooter",
                                            "PacManMissileShooter",
                                            "RainMissileShooter",
                                            "RotationMissileShooter",
                                            "RotateLaserMissileShooter",
                                            "ChainLightningMissileShooter",
                                            "SplitMissileShooter",
                                            "CircleSplitMissileShooter",
                                            "InstallationAutoAimMissileShooter",
                                            "InstallationRotateMissileShooter",
                                            "InstallationRotateLaserMissileShooter",
                                            "InstallationVerticalLaserMissileShooter",
                                            "InstallationBlackHoleMissileShooter",
                                            "InstallationSlowMissileShooter",
                                            "InstallaionPoisonMissileShooter",
                                            "DelayExplosionMissileShooter",
                                            "InstallationDelayExplosionMissileShooter",
                                            "InstallationMineMissileShooter",
                                            "MineMissileShooter",
                                            "MustKillMissileShooter",
                                            "DrillMissileShooter",
                                            "RainDrillMissileShooter",
                                            "InstallationDrillShooter",
                                            "DrillBombMissileShooter",
                                            "BouncingMissileShooter",
                                            "IncreaseMissileShooter",
                                            "KnockBackMissileShooter",
                                            "TornadoMissileShooter",
                                            "TailMissileShooter",
                                            "TailFireMissileShooter",
                                            "TailIceMissileShooter",
                                            "IceMissileShooter",
                                            "PoisonMissileShooter"};
    // Comparing sets finds missing and unknown names but hides repeats: a name listed twice leaves
    // the sets equal and makes names one longer than expected, which the size check catches.
    std::vector<std::string> names = Names(AllShooters());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size()) << "a shooter listed twice";
}

TEST_F(ItemDatabaseTest, ItemKeysAreUniqueAndPricesPayable) {
    // Stored progress is keyed by file name, so no two items may share one.
    std::vector<std::shared_ptr<ShooterInfo>> items = AllShooters();
    items.insert(items.end(), db->skinList.begin(), db->skinList.end());
    items.insert(items.end(), db->passiveList.begin(), db->passiveList.end());
    std::vector<std::string> names = Names(items);
    // Plants share the key space with the other items, so their names join the uniqueness check.
    // They are not added to items and so skip the price checks below.
    for (auto& p : db->plantList) names.push_back(p->fileName);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());

    for (auto& item : items) {
        SCOPED_TRACE(item->fileName);
        EXPECT_GT(item->price.buyPrice, 0.f);
        EXPECT_GT(item->price.upgradePrice, 0.f);
        EXPECT_NE(item->price.upgradeMode, PriceMode::CASH) << "a cash upgrade could never be paid";
        // The upgrade limit is either -1 or a positive count; 0 is refused.
        EXPECT_TRUE(item->maxUpgradeNumber == -1 || item->maxUpgradeNumber > 0);
    }
    // The starter shooters and every world's package grant need items that need no unlocking and items of
    // each later world.
    std::set<int> worlds;
    for (auto& s : AllShooters()) worlds.insert(s->unLockStage);
    // World 0 is not asked for, though the range check on shooters would allow it.
    for (int w : {-1, 1, 2, 3}) EXPECT_TRUE(worlds.count(w)) << "world " << w;
    EXPECT_EQ(db->sideShooter.front()->unLockStage, -1);
}

TEST_F(ItemDatabaseTest, SkinsAndPassiveItems) {
    ASSERT_EQ(db->skinList.size(), 10u);
    for (size_t i = 0; i < db->skinList.size(); ++i) {
        const ShooterInfo& skin = *db->skinList[i];
        SCOPED_TRACE(skin.fileName);
        // Names must run without a gap in file order: index 0 holds Skin_1 and index 9 holds
        // Skin_10.
        EXPECT_EQ(skin.fileName, "Skin_" + std::to_string(i + 1));
        EXPECT_EQ(skin.category, "Skin");
        EXPECT_GT(skin.info.solidity, 0.f);
        // Compares two truth values, so it fails both for a cash skin before index 7 and for a
        // skin from index 7 on that is sold for anything else.
        EXPECT_EQ(skin.price.buyMode == PriceMode::CASH, i >= 7)
            << "only Skin_8 to Skin_10 are sold for cash";
    }
    // The order counts as well as the names, because the check on coolTime below picks Shield,
    // PowerUp and Booster by the indexes 0, 2 and 3. A value of 0.9 there would have an integer
    // part of 0.
    EXPECT_EQ(Names(db->passiveList), (std::vector<std::string>{"Shield", "DoubleReward", "PowerUp",
                                                                "Booster", "Meteor", "Recovery"}));
    for (auto& p : db->passiveList) EXPECT_EQ(p->category, "Passive");
    // Shield lasts seconds, power-up and booster turns (the integer part is used).
    for (size_t i : {0u, 2u, 3u})
        EXPECT_GE(db->passiveList[i]->info.coolTime, 1.f) << db->passiveList[i]->fileName;
}

TEST_F(ItemDatabaseTest, ShopPlantsAndPackages) {
    std::map<std::string, std::shared_ptr<ShopInfo>> shop;
    for (auto& s : db->shopList) shop[s->fileName] = s;
    for (const char* box : {"Gold_WoodBox", "Gold_SilverBox", "Gold_GoldBox"}) {
        // The assertion has to come first: operator[] on a map inserts a null pointer for an
        // unknown key, and the next lines would dereference it.
        ASSERT_TRUE(shop.count(box)) << box;
        EXPECT_EQ(shop[box]->merchandiseType, MerchandiseType::Gold);
        EXPECT_EQ(shop[box]->priceMode, PriceMode::DIAMOND);
        EXPECT_GT(shop[box]->value, 0);
    }
    for (const char* box : {"Diamond_WoodBox", "Diamond_SilverBox", "Diamond_GoldBox"}) {
        ASSERT_TRUE(shop.count(box)) << box;
        EXPECT_EQ(shop[box]->merchandiseType, MerchandiseType::Diamond);
        EXPECT_EQ(shop[box]->priceMode, PriceMode::CASH);
        EXPECT_GT(shop[box]->value, 0);
    }

    std::set<int> types;
    for (auto& p : db->plantList) types.insert(static_cast<int>(p->type));
    // The plants together must cover each of the seven type values at least once; several plants
    // may share a type.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));

    const std::set<std::string> contentNames = {"GOLD",
                                                "GEM",
                                                "FREE REVIVE",
                                                "ITEM PACKAGE",
                                                "TOXIC MISSILES",
                                                "ICE AGE MISSILES",
                                                "DISTOPIA MISSILES"};
    // Maps each package name to the world that unlocks it. Two packages with one name would merge
    // into a single entry here, but then the seven packages counted in
    // ShippedCatalogueLoadsCleanly could not fill the seven entries expected below.
    std::map<std::string, int> worldOf;
    for (auto& p : JsonParser::Instance()->GetPackageInfo("ShopPackage")) {
        SCOPED_TRACE(p->packageName);
        worldOf[p->packageName] = p->unlockWorld;
        EXPECT_FALSE(p->contents.empty());
        for (auto& c : p->contents) {
            EXPECT_TRUE(contentNames.count(c.fileName)) << c.fileName;
            // The amount is a float, and anything below one whole piece is refused.
            EXPECT_GE(c.num, 1.f);
        }
    }
    EXPECT_EQ(worldOf, (std::map<std::string, int>{{"Starter Pack", -1},
                                                   {"Toxic Pack", 1},
                                                   {"Ice Age Pack", 2},
                                                   {"Destopia Pack", 3},
                                                   {"Special Pack1", -1},
                                                   {"Special Pack2", -1},
                                                   {"Special Pack3", -1}}));
}

TEST_F(ItemDatabaseTest, AbilitiesAreTheTwentyFiveInRouletteOrder) {
    // Every ability the game knows by name, and no other.
    std::set<std::string> expected;
    for (int i = 0; i < 25; ++i) expected.emplace(AbilityFileNameText(static_cast<AbilityFileName>(i)));
    // The expected names come from the game's own text function. A size of 25 shows that no two
    // values gave the same name, so the set is fit to compare against.
    ASSERT_EQ(expected.size(), 25u);
    ASSERT_FALSE(expected.contains(""));
    std::vector<std::string> names = Names(db->abilityList);
    // With 25 names and a set equal to 25 expected ones, each ability occurs exactly once. The
    // assertion also keeps the indexes 20 and 24 below within the list.
    ASSERT_EQ(names.size(), 25u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    // The lobby roulette forces grid cell 20 on the first spin and cell 24 on the extra-life spin.
    EXPECT_EQ(names[20], "Pet_1");
    EXPECT_EQ(names[24], "ExtraLife");
    EXPECT_TRUE(db->abilityList[24]->isLock);

    // Two weight lists for random picks: deal leaves out locked abilities such as ExtraLife, while
    // upgrade takes them all. The upgrade weights are not checked one by one, only that a pick
    // from the whole list succeeds.
    std::vector<float> deal, upgrade;
    for (auto& a : db->abilityList) {
        SCOPED_TRACE(a->fileName);
        EXPECT_GE(a->tier, 0);
        EXPECT_LE(a->tier, 2);
        EXPECT_GT(a->probability, 0.f);
        EXPECT_GE(a->maxUpgradeNum, 0);
        if (a->fileName == "DeffencePlanet") {
            EXPECT_GT(a->maxUpgradeNum, 0) << "its size divides by the maximum";
        }
        if (!a->isLock) deal.push_back(a->probability);
        upgrade.push_back(a->upgradeProbability);
    }
    // GetRandomIndex gives back an optional index, and an empty one would mean that the weights
    // allow no choice.
    EXPECT_TRUE(Extension::MyExtension::GetRandomIndex(deal).has_value());
    EXPECT_TRUE(Extension::MyExtension::GetRandomIndex(upgrade).has_value());
}

TEST_F(ItemDatabaseTest, RebuildingGivesFreshRecords) {
    // Holding the old record keeps it alive through the rebuild, so its address cannot be reused
    // and the pointer comparison below is a real test of a new object.
    std::shared_ptr<AbilityInfo> before = db->abilityList.front();
    before->level = 5;
    db->BuildDatabase_Shooter();
    EXPECT_NE(db->abilityList.front(), before);
    // The level of 5 was set only on the old record. A rebuild therefore drops progress kept in
    // the records, and a caller that needs it must apply it again.
    EXPECT_EQ(db->abilityList.front()->level, 0);
}

TEST_F(ItemDatabaseTest, WithoutAParserNothingIsBuilt) {
    // Destroys the fixture's parser and runs a frame so that it is gone before the second database
    // looks for it. That database is a new object because the fixture's own has already been
    // filled.
    Destroy(JsonParser::Instance()->gameObject());
    Step();
    auto* other = MakeWith<ItemDatabase>("Other");
    other->BuildDatabase_Shooter();
    EXPECT_TRUE(other->mainShooter.empty());
    EXPECT_TRUE(Logged("no JsonParser"));
}
