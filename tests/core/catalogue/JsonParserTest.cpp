/*
 * Writes small catalogue files to a temporary data root and checks how the parser turns them into
 * records, which faults it reports and what it still loads. A valid record of each kind serves as
 * the starting point; a test changes a member or two, writes the file and calls the matching
 * getter. Records come back in file order, and a faulty one costs one error line and is left out.
 * A file that cannot be used at all gives an empty list. The data root is global, so the fixture
 * sets it before each test and restores it afterwards.
 */
#include "core/catalogue/JsonParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "tests/support/HeadlessFixture.h"

namespace {
using Json = nlohmann::ordered_json;

// A complete, valid shooter record, parsed anew on each call so that a test can change its copy
// freely. The -1 values are legal input and must come through unchanged.
Json ShooterRecord() {
    return Json::parse(R"({"Name": "Single", "Description": "One missile", "UnLockStage": -1,
        "MaxUpgradeNumber": 20, "Tier": 0,
        "Price": {"BuyPrice": 300, "UpgradePrice": 30, "Buy": "COIN", "Upgrade": "DIAMOND"},
        "Info": {"Power": 6, "CoolTime": 1.5, "Solidity": 10, "ExplosionRange": 0.5, "UpgradeValue": -1}})");
}
Json ShopRecord() {
    return Json::parse(
        R"({"Price": 30, "Description": "Box", "Value": 3000, "PriceType": "DIAMOND", "MerchandiseType": "Gold"})");
}
Json PlantRecord() {
    return Json::parse(R"({"Name": "Sprout", "Description": "Grows", "Type": "Second",
        "Price": {"BuyPrice": 3000, "UpgradePrice": 20, "Buy": "COIN", "Upgrade": "DIAMOND"},
        "Stat": {"PlanetSolidity": -1, "MissileSolidity": 10, "MissileCoolTime": 5, "TurnCoolTime": -1}})");
}
// The flags IsLock and InfinityMode are given as numbers because the parser refuses JSON booleans
// for IsLock. The <VALUE> mark is just part of the description text here.
Json AbilityRecord() {
    return Json::parse(R"({"Name": "Crit", "Description": "<VALUE> chance", "DefaultValue": 10,
        "UpgradeValue": 2, "MaxUpgradeNumber": 10, "UpgradeProbability": 30, "Probability": 10, "Tier": 1,
        "IsLock": 0, "InfinityMode": 1,
        "Price": {"BuyPrice": 50, "UpgradePrice": 10, "Buy": "DIAMOND", "Upgrade": "DIAMOND"}})");
}
// FileNames and ContentsNumber belong together by position: A has the amount 3 and B the amount
// 10.
Json PackageRecord() {
    return Json::parse(R"({"Description": "PACK", "UnlockWorld": 2, "Value": 5, "Price": 2.99,
        "FileNames": ["A", "B"], "ContentsNumber": [3, 10]})");
}

class JsonParserTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The old root has to be read before SetDataRoot replaces it, and the Json directory must
        // exist before a file can be written there, since opening an output stream creates no
        // directories.
        previousRoot = Resources::dataRoot();
        root = dataDir() + "/catalogue";
        std::filesystem::create_directories(root + "/Json");
        Resources::SetDataRoot(root);
        parser = MakeWith<JsonParser>("JsonParser");
    }
    void TearDown() override {
        Resources::SetDataRoot(previousRoot);
        HeadlessFixture::TearDown();
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the parser reads it. Opening it also empties an existing file, which lets later cases
    // reuse the same name.
    void WriteText(const std::string& name, const std::string& text) {
        std::ofstream(root + "/Json/" + name + ".json") << text;
    }
    void Write(const std::string& name, const Json& j) { WriteText(name, j.dump()); }

    std::string previousRoot, root;
    JsonParser* parser = nullptr;
};

template <class List>
std::vector<std::string> FileNames(const List& list) {
    std::vector<std::string> out;
    for (auto& r : list) out.push_back(r->fileName);
    return out;
}
}  // namespace

TEST_F(JsonParserTest, ShooterRecordsKeepFileOrderAndConvertNumbers) {
    Json file;
    // The keys are in neither alphabetical nor reverse order, so the expected list can only result
    // from keeping file order. The ordered JSON type is what keeps that order while writing.
    file["Zeta"] = ShooterRecord();
    file["Alpha"] = ShooterRecord();
    // Whole-number members drop their fraction: 4.9 becomes 4 and -2.7 becomes -2, where rounding
    // down would give -3. The shooter price is a float and keeps its 150.5.
    file["Alpha"]["UnLockStage"] = 4.9;
    file["Alpha"]["Tier"] = -2.7;
    file["Alpha"]["Price"]["BuyPrice"] = 150.5;
    file["Mid"] = ShooterRecord();
    Write("Shooter_Side", file);

    auto list = parser->GetShooterInfo("Shooter", 1, "Shooter_Side");
    ASSERT_EQ(FileNames(list), (std::vector<std::string>{"Zeta", "Alpha", "Mid"}));
    const ShooterInfo& a = *list[1];
    EXPECT_EQ(a.unLockStage, 4);
    EXPECT_EQ(a.tier, -2) << "truncated towards zero";
    EXPECT_FLOAT_EQ(a.price.buyPrice, 150.5f);
    EXPECT_FLOAT_EQ(a.price.upgradePrice, 30.f);
    EXPECT_EQ(a.price.buyMode, PriceMode::COIN);
    EXPECT_EQ(a.price.upgradeMode, PriceMode::DIAMOND);
    // Category and number are the caller's arguments, not members of the file.
    EXPECT_EQ(a.category, "Shooter");
    EXPECT_EQ(a.categoryNumber, 1);
    EXPECT_EQ(a.name, "Single");
    EXPECT_EQ(a.maxUpgradeNumber, 20);
    EXPECT_FLOAT_EQ(a.info.coolTime, 1.5f);
    EXPECT_FLOAT_EQ(a.info.solidity, 10.f);
    EXPECT_FLOAT_EQ(a.info.upgradeValue, -1.f);
    EXPECT_FLOAT_EQ(a.upgradeValue, 0.f) << "not read from the catalogue";
    // The path is built from the category and the record's key, not from its Name member, which is
    // Single here.
    EXPECT_EQ(a.imagePath, "Sprites/Icon/Shooter/Alpha");
    EXPECT_FALSE(parser->text.empty());
}

TEST_F(JsonParserTest, SkinRecordsAreOfTheirCategory) {
    Write("Skin", Json{{"Skin_1", ShooterRecord()}});
    // Skins share the shooter record format and getter; the category argument alone decides the
    // category field and the icon folder.
    auto skins = parser->GetShooterInfo("Skin", 0, "Skin");
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0]->category, "Skin");
    EXPECT_EQ(skins[0]->categoryNumber, 0);
    EXPECT_EQ(skins[0]->imagePath, "Sprites/Icon/Skin/Skin_1");
}

TEST_F(JsonParserTest, PlantAndAbilityPricesKeepTheWholePart) {
    Json plant = PlantRecord(), ability = AbilityRecord();
    // Unlike shooter prices, these lose their fraction even though they are stored as floats:
    // 150.5 becomes 150 and -9.9 becomes -9. A change that gave both kinds one price reader would
    // break this test or the shooter one.
    plant["Price"]["BuyPrice"] = 150.5;
    ability["Price"]["BuyPrice"] = 150.5;
    ability["Price"]["UpgradePrice"] = -9.9;
    Write("Plant", Json{{"P", plant}});
    Write("Ability", Json{{"Critical", ability}});

    auto plants = parser->GetPlantInfo("Plant");
    ASSERT_EQ(plants.size(), 1u);
    EXPECT_FLOAT_EQ(plants[0]->price.buyPrice, 150.f);
    EXPECT_EQ(plants[0]->type, PlantType::Second);
    EXPECT_FLOAT_EQ(plants[0]->stat.planetSolidity, -1.f);
    EXPECT_FLOAT_EQ(plants[0]->stat.missileSolidity, 10.f);
    EXPECT_FLOAT_EQ(plants[0]->stat.missileCoolTime, 5.f);
    EXPECT_EQ(plants[0]->imagePath, "Sprites/Icon/Plant/P");

    auto abilities = parser->GetAbilityInfo("Ability");
    ASSERT_EQ(abilities.size(), 1u);
    const AbilityInfo& c = *abilities[0];
    EXPECT_FLOAT_EQ(c.price.buyPrice, 150.f);
    EXPECT_FLOAT_EQ(c.price.upgradePrice, -9.f);
    EXPECT_EQ(c.fileName, "Critical");
    EXPECT_EQ(c.iconPath, "Sprites/Icon/Ability/Critical");
    EXPECT_FLOAT_EQ(c.defaultValue, 10.f);
    EXPECT_FLOAT_EQ(c.upgradeValue, 2.f);
    EXPECT_FLOAT_EQ(c.probability, 10.f);
    EXPECT_FLOAT_EQ(c.upgradeProbability, 30.f);
    EXPECT_EQ(c.maxUpgradeNum, 10);
    EXPECT_EQ(c.tier, 1);
    // The level and the selection count have no member in the record, so they start at 0.
    EXPECT_EQ(c.level, 0);
    EXPECT_EQ(c.upgradeSelectNum, 0);
    EXPECT_TRUE(c.infinityMode);
}

TEST_F(JsonParserTest, FlagsAreTruncatedNumbers) {
    struct Case {
        double isLock;
        bool expected;
    };
    // The number is truncated first and then tested against zero. So 0.7 and -0.9 both become 0
    // and read as false, while -1 and 2.5, which becomes 2, read as true.
    const Case cases[] = {{0.7, false}, {1, true}, {-1, true}, {0, false}, {-0.9, false}, {2.5, true}};
    Json file;
    for (size_t i = 0; i < std::size(cases); ++i) {
        Json a = AbilityRecord();
        a["IsLock"] = cases[i].isLock;
        file["A" + std::to_string(i)] = a;
    }
    Write("Ability", file);
    auto abilities = parser->GetAbilityInfo("Ability");
    ASSERT_EQ(abilities.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(abilities[i]->isLock, cases[i].expected) << i;
}

TEST_F(JsonParserTest, EnumerationsAreReadByExactName) {
    const std::pair<const char*, PriceMode> modes[] = {
        {"COIN", PriceMode::COIN}, {"DIAMOND", PriceMode::DIAMOND}, {"CASH", PriceMode::CASH}};
    const std::pair<const char*, MerchandiseType> goods[] = {{"Diamond", MerchandiseType::Diamond},
                                                             {"Gold", MerchandiseType::Gold},
                                                             {"Shooter", MerchandiseType::Shooter},
                                                             {"Plant", MerchandiseType::Plant},
                                                             {"Moon", MerchandiseType::Moon}};
    Json shop;
    // Crosses 3 price modes with 5 kinds of goods into 15 records. Each key is made of both names,
    // which keeps it unique and makes a failure easy to place.
    for (auto& [mode, _] : modes)
        for (auto& [good, __] : goods) {
            Json r = ShopRecord();
            r["PriceType"] = mode;
            r["MerchandiseType"] = good;
            shop[std::string(mode) + "_" + good] = r;
        }
    Write("Shop", shop);
    auto list = parser->GetShopInfo("Shop");
    ASSERT_EQ(list.size(), std::size(modes) * std::size(goods));
    // Walks the same nested order as the writing loops, so i meets each record with the pair it
    // was made from. This relies on the parser keeping file order.
    size_t i = 0;
    for (auto& [_, mode] : modes)
        for (auto& [__, good] : goods) {
            EXPECT_EQ(list[i]->priceMode, mode);
            EXPECT_EQ(list[i]->merchandiseType, good);
            EXPECT_FLOAT_EQ(list[i]->price, 30.f);
            EXPECT_EQ(list[i]->value, 3000);
            ++i;
        }
    EXPECT_EQ(list[0]->imagePath, "Sprites/Icon/Shop/COIN_Diamond");

    // The names are listed in the order of the enumeration's values, so the index of a plant in
    // the result must equal its type. A reordered enumeration would fail here.
    const char* types[] = {"First", "Second", "Third", "Forth", "All", "Planet", "Turn"};
    Json plants;
    for (const char* t : types) {
        Json p = PlantRecord();
        p["Type"] = t;
        plants[t] = p;
    }
    Write("Plant", plants);
    auto plantList = parser->GetPlantInfo("Plant");
    ASSERT_EQ(plantList.size(), std::size(types));
    for (size_t k = 0; k < plantList.size(); ++k)
        EXPECT_EQ(static_cast<int>(plantList[k]->type), static_cast<int>(k));
}

TEST_F(JsonParserTest, PackageContentsFollowTheArrays) {
    Json longer = PackageRecord();
    // Three amounts for two file names: the names decide how many contents there are, so the 7 is
    // ignored. The reverse, fewer amounts than names, is an error and is covered by the bad
    // records below. Amounts stay floats, so 2.9 is not cut.
    longer["ContentsNumber"] = {2.9, 1, 7};
    Write("ShopPackage", Json{{"Pack", PackageRecord()}, {"Longer", longer}});
    auto packages = parser->GetPackageInfo("ShopPackage");
    ASSERT_EQ(packages.size(), 2u);
    const PackageInfo& p = *packages[0];
    EXPECT_EQ(p.packageName, "Pack");
    EXPECT_EQ(p.unlockWorld, 2);
    EXPECT_FLOAT_EQ(p.price, 2.99f);
    EXPECT_FLOAT_EQ(p.value, 5.f);
    EXPECT_EQ(p.description, "PACK");
    ASSERT_EQ(p.contents.size(), 2u);
    EXPECT_EQ(p.contents[0].fileName, "A");
    EXPECT_FLOAT_EQ(p.contents[0].num, 3.f);
    EXPECT_EQ(p.contents[0].iconPath, "Sprites/Icon/Package/A");
    EXPECT_EQ(p.contents[1].fileName, "B");
    EXPECT_FLOAT_EQ(p.contents[1].num, 10.f);
    ASSERT_EQ(packages[1]->contents.size(), 2u) << "extra numbers are ignored";
    EXPECT_FLOAT_EQ(packages[1]->contents[0].num, 2.9f);
}

// Every fault is one error line naming the resource, the record and the member; the record is skipped and
// the rest of the file still loads.
TEST_F(JsonParserTest, BadRecordsAreLoggedOnceAndSkipped) {
    using Mutate = std::function<void(Json&)>;
    // The values index the good and files tables in the loop below, so all three must keep the
    // same order.
    enum Kind { Shooter, Shop, Plant, Ability, Package };
    struct Case {
        const char* name;
        Kind kind;
        Mutate mutate;
        std::vector<std::string> fragments;
    };
    // A nested member is expected under its dotted path, such as "Price.Buy". The range cases use
    // 1e12, too large for a 32-bit int, and 1e300, too large for a float; the parser has to notice
    // this before converting, as C++ does not define the result of such a conversion.
    const Case cases[] = {
        {"record is not an object", Shooter, [](Json& r) { r = 3; }, {"not an object"}},
        {"missing member", Shooter, [](Json& r) { r.erase("Name"); }, {"\"Name\"", "missing"}},
        {"wrong type", Shooter, [](Json& r) { r["Tier"] = "high"; }, {"\"Tier\"", "not a number"}},
        {"missing nested member",
         Shooter,
         [](Json& r) { r["Price"].erase("Buy"); },
         {"\"Price.Buy\"", "missing"}},
        {"nested object of the wrong type",
         Shooter,
         [](Json& r) { r["Info"] = 5; },
         {"\"Info\"", "not an object"}},
        {"unknown price mode",
         Shooter,
         [](Json& r) { r["Price"]["Upgrade"] = "GEMS"; },
         {"\"Price.Upgrade\"", "unknown PriceMode \"GEMS\""}},
        {"int out of range",
         Shooter,
         [](Json& r) { r["UnLockStage"] = 1e12; },
         {"\"UnLockStage\"", "out of range"}},
        {"float out of range",
         Shooter,
         [](Json& r) { r["Info"]["Power"] = 1e300; },
         {"\"Info.Power\"", "out of range"}},
        {"several faults give one line",
         Shooter,
         [](Json& r) {
             // Three members are gone, but the single line has to name "Name". Later faults in the
             // same record are not reported until the first is mended.
             r.erase("Name");
             r.erase("Tier");
             r.erase("Info");
         },
         {"\"Name\""}},
        {"unknown merchandise",
         Shop,
         [](Json& r) { r["MerchandiseType"] = "Food"; },
         {"\"MerchandiseType\"", "unknown MerchandiseType \"Food\""}},
        {"enumeration names are case-sensitive",
         Plant,
         [](Json& r) { r["Type"] = "first"; },
         {"\"Type\"", "unknown PlantType \"first\""}},
        {"flag given as a JSON boolean",
         Ability,
         [](Json& r) { r["IsLock"] = true; },
         {"\"IsLock\"", "not a number"}},
        {"fewer numbers than file names",
         Package,
         [](Json& r) { r["ContentsNumber"] = {3}; },
         {"\"ContentsNumber\"", "1 numbers for 2 file names"}},
        {"file name that is not a string",
         Package,
         [](Json& r) {
             // Neither element is a key and value pair, so the JSON library builds an array here
             // and not an object.
             r["FileNames"] = {"A", 7};
         },
         {"\"FileNames\"", "not a string"}},
        {"number that is not a number",
         Package,
         [](Json& r) {
             r["ContentsNumber"] = {3, "ten"};
         },
         {"\"ContentsNumber\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Functions and not ready-made records, so each case starts from a fresh valid one and no
        // change leaks into the next.
        static const std::function<Json()> good[] = {ShooterRecord, ShopRecord, PlantRecord, AbilityRecord,
                                                     PackageRecord};
        static const char* files[] = {"Shooter_Main", "Shop", "Plant", "Ability", "ShopPackage"};
        Json bad = good[c.kind]();
        c.mutate(bad);
        // The bad record is written first, so finding Good shows that loading went on after the
        // fault. The same file is rewritten from case to case, so the parser must read it anew on
        // each call.
        Write(files[c.kind], Json{{"Bad", bad}, {"Good", good[c.kind]()}});

        Log::Capture capture;
        // The getters return different record types, so each result is reduced to its names for
        // one common comparison. Packages carry packageName in place of fileName and need their
        // own loop.
        std::vector<std::string> loaded;
        switch (c.kind) {
            case Shooter:
                loaded = FileNames(parser->GetShooterInfo("Shooter", 0, files[c.kind]));
                break;
            case Shop:
                loaded = FileNames(parser->GetShopInfo(files[c.kind]));
                break;
            case Plant:
                loaded = FileNames(parser->GetPlantInfo(files[c.kind]));
                break;
            case Ability:
                loaded = FileNames(parser->GetAbilityInfo(files[c.kind]));
                break;
            case Package:
                for (auto& p : parser->GetPackageInfo(files[c.kind])) loaded.push_back(p->packageName);
                break;
        }
        EXPECT_EQ(loaded, std::vector<std::string>{"Good"});
        ASSERT_EQ(capture.Count(LogLevel::Error), 1u);
        // No line of another level may come with the error. Both counts are assertions because the
        // next line takes the first element.
        ASSERT_EQ(capture.lines().size(), 1u);
        const std::string& line = capture.lines()[0].text;
        EXPECT_NE(line.find(std::string("Json/") + files[c.kind]), std::string::npos) << line;
        EXPECT_NE(line.find("\"Bad\""), std::string::npos) << line;
        // Every fragment has to be in that one line, next to the resource and the record name
        // checked above.
        for (const std::string& f : c.fragments) EXPECT_NE(line.find(f), std::string::npos) << line;
    }
}

TEST_F(JsonParserTest, BadFilesYieldEmptyLists) {
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
        const char* fragment;
    };
    const Case cases[] = {
        {"Absent", nullptr, "missing resource"},
        {"Truncated", R"({"A": {"Name": )", "malformed JSON"},
        {"Garbage", "not json at all", "malformed JSON"},
        {"List", R"([{"Name": "A"}])", "top level is not an object"},
        {"Empty", "", "malformed JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test is for a null pointer, not for empty text: Absent writes no file, while Empty
        // writes one of zero bytes and is reported as malformed.
        if (c.text) WriteText(c.name, c.text);
        Log::Capture capture;
        EXPECT_TRUE(parser->GetShooterInfo("Shooter", 0, c.name).empty());
        EXPECT_TRUE(parser->GetPackageInfo(c.name).empty());
        // Two getters read the same file, and each has to log its own error. The assertion also
        // guards the access to the first line below.
        ASSERT_EQ(capture.Count(LogLevel::Error), 2u);
        EXPECT_NE(capture.lines()[0].text.find(std::string("Json/") + c.name), std::string::npos);
        EXPECT_NE(capture.lines()[0].text.find(c.fragment), std::string::npos) << capture.lines()[0].text;
    }
    // A valid object without members, in contrast to the zero-byte file above: it gives an empty
    // list and logs nothing at any level.
    Write("Nothing", Json::object());
    Log::Capture capture;
    EXPECT_TRUE(parser->GetShopInfo("Nothing").empty());
    EXPECT_EQ(capture.lines().size(), 0u) << "an empty catalogue is not an error";
}
