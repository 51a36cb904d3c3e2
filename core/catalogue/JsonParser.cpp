/*
 * Turns the catalogue's JSON texts into shared records. Each public getter hands ParseRecords a
 * small function that reads one record's members through Fields and constructs the record. Fields
 * notes the first fault in a string owned by the parsing loop, and the loop drops the record if
 * that string is not empty. The readers therefore need no error checks of their own: after a fault
 * they run on with neutral values and their result is thrown away.
 */
#include "core/catalogue/JsonParser.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {
using Json = nlohmann::ordered_json;

// Maps the names used in the data to enumerators. Names are compared exactly, including case, and
// the first entry doubles as the neutral value after a fault.
template <class E, size_t N>
using NameTable = std::array<std::pair<std::string_view, E>, N>;

constexpr NameTable<PriceMode, 3> kPriceModes{
    {{"COIN", PriceMode::COIN}, {"DIAMOND", PriceMode::DIAMOND}, {"CASH", PriceMode::CASH}}};
// The names must match the data letter for letter: "Forth" is accepted, "Fourth" would be refused
// as unknown.
constexpr NameTable<PlantType, 7> kPlantTypes{{{"First", PlantType::First},
                                               {"Second", PlantType::Second},
                                               {"Third", PlantType::Third},
                                               {"Forth", PlantType::Forth},
                                               {"All", PlantType::All},
                                               {"Planet", PlantType::Planet},
                                               {"Turn", PlantType::Turn}}};
constexpr NameTable<MerchandiseType, 5> kMerchandiseTypes{{{"Diamond", MerchandiseType::Diamond},
                                                           {"Gold", MerchandiseType::Gold},
                                                           {"Shooter", MerchandiseType::Shooter},
                                                           {"Plant", MerchandiseType::Plant},
                                                           {"Moon", MerchandiseType::Moon}}};

// The members of one record. The first fault is kept (later reads return neutral values) so that the
// record is reported once and skipped.
class Fields {
  public:
    // `object` may be null, in which case reads give neutral values. Neither pointer is owned: the
    // JSON value and the fault string must outlive this object and the nested ones made from it.
    Fields(const Json* object, std::string prefix, std::string* fault)
        : object_(object), prefix_(std::move(prefix)), fault_(fault) {}

    bool ok() const { return fault_->empty(); }

    // The nested reader shares the fault string, so a fault inside it also stops later reads of
    // the outer record. The prefix grows with the depth: a missing "BuyPrice" inside "Price" is
    // reported as member "Price.BuyPrice".
    Fields Object(const char* key) {
        const Json* m = Member(key, &Json::is_object, "an object");
        return Fields(m, prefix_ + key + ".", fault_);
    }

    std::string String(const char* key) {
        const Json* m = Member(key, &Json::is_string, "a string");
        return m ? m->get<std::string>() : std::string();
    }

    // The range is tested on the double, because converting a value beyond the float range is
    // undefined. After an earlier fault Number gives 0, which passes the test.
    float Float(const char* key) {
        double v = Number(key);
        if (std::fabs(v) <= FLT_MAX) return static_cast<float>(v);
        Fail(key, "number out of range");
        return 0.f;
    }
    // Truncation comes before the range test, so 2147483647.9 still fits as 2147483647, and -1.9
    // becomes -1. Converting an out-of-range double to int would be undefined, hence the test
    // before the cast.
    int Int(const char* key) {
        double v = std::trunc(Number(key));
        if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
        Fail(key, "number out of range");
        return 0;
    }
    // The flag must be a number in the data; a JSON true or false is refused as "not a number".
    // Because of the truncation 0.5 reads as false, while 1 and -2 read as true.
    bool Bool(const char* key) { return Int(key) != 0; }
    // The whole part of a number, kept as a float.
    float WholeFloat(const char* key) { return static_cast<float>(Int(key)); }

    template <class E, size_t N>
    E Enum(const char* key, const NameTable<E, N>& names, const char* typeName) {
        std::string s = String(key);
        for (auto& [name, value] : names)
            if (name == s) return value;
        // After an earlier fault the string is empty and matches no name. The check then avoids
        // building a message that Fail would discard.
        if (ok()) Fail(key, std::string("unknown ") + typeName + " \"" + s + "\"");
        return names.front().second;
    }

    // One element of the wrong type empties the whole result, so a partly read list is never
    // returned. An empty array is valid and gives an empty list.
    std::vector<std::string> Strings(const char* key) {
        std::vector<std::string> out;
        const Json* m = Member(key, &Json::is_array, "an array");
        if (!m) return out;
        for (const Json& e : *m) {
            if (!e.is_string()) {
                Fail(key, "holds a value that is not a string");
                return {};
            }
            out.push_back(e.get<std::string>());
        }
        return out;
    }
    std::vector<float> Floats(const char* key) {
        std::vector<float> out;
        const Json* m = Member(key, &Json::is_array, "an array");
        if (!m) return out;
        for (const Json& e : *m) {
            // A non-number is turned into NaN so that one test covers both faults. The test is
            // written as a negated <= because every ordered comparison with NaN is false; a plain
            // > would let it through.
            double v = e.is_number() ? e.get<double>() : NAN;
            if (!(std::fabs(v) <= FLT_MAX)) {
                Fail(key, "holds a value that is not a number in range");
                return {};
            }
            out.push_back(static_cast<float>(v));
        }
        return out;
    }

    // Only the first fault is stored. An empty string stands for "no fault", which holds because
    // the message built here is never empty.
    void Fail(std::string_view key, const std::string& what) {
        if (ok()) *fault_ = "member \"" + prefix_ + std::string(key) + "\": " + what;
    }

  private:
    // Finds a member and checks its type with the given test of the JSON library. Null means that
    // there is no object, that a fault was noted earlier, or that this lookup has just noted one,
    // so callers need only test the pointer. The result points into the parsed document and is
    // valid only while that lives.
    const Json* Member(const char* key, bool (Json::*is)() const noexcept, const char* expected) {
        if (!object_ || !ok()) return nullptr;
        auto it = object_->find(key);
        if (it == object_->end()) {
            Fail(key, "missing");
            return nullptr;
        }
        if (!((*it).*is)()) {
            Fail(key, std::string("not ") + expected);
            return nullptr;
        }
        return &*it;
    }
    // The 0 given on a fault lies within the range of both Float and Int, so they add no second
    // complaint.
    double Number(const char* key) {
        const Json* m = Member(key, &Json::is_number, "a number");
        return m ? m->get<double>() : 0.0;
    }

    const Json* object_;
    std::string prefix_;
    std::string* fault_;
};

// Taking `price` by value is enough, since the copy writes to the same fault string. With
// `wholeNumbers` a price of 12.99 becomes 12; without it the fraction stays. Whole prices must
// also fit an int, as they pass through Int.
Price ReadPrice(Fields price, bool wholeNumbers) {
    float buy = wholeNumbers ? price.WholeFloat("BuyPrice") : price.Float("BuyPrice");
    float upgrade = wholeNumbers ? price.WholeFloat("UpgradePrice") : price.Float("UpgradePrice");
    PriceMode buyMode = price.Enum("Buy", kPriceModes, "PriceMode");
    PriceMode upgradeMode = price.Enum("Upgrade", kPriceModes, "PriceMode");
    return Price(buy, upgrade, buyMode, upgradeMode);
}

// Loads "Json/<name>" and builds one record per member with `build(fileName, fields)`; faulty records and
// files are logged and left out.
template <class Record, class Build>
std::vector<std::shared_ptr<Record>> ParseRecords(JsonParser& parser, const std::string& jsonTextName,
                                                  Build build) {
    std::vector<std::shared_ptr<Record>> out;
    const std::string resource = "Json/" + jsonTextName;
    auto loaded = Resources::LoadText(resource);
    if (!loaded) {
        Log::Error("Catalogue " + resource + ": missing resource");
        return out;
    }
    // Stored before parsing, so `text` also holds a malformed resource. A missing resource returns
    // earlier and leaves the previous text in place.
    parser.text = std::move(*loaded);
    // The false turns exceptions off: malformed text gives a discarded value, tested next, instead
    // of a throw. The ordered JSON type keeps the members in file order, which becomes the order
    // of the list.
    Json root = Json::parse(parser.text, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Catalogue " + resource + ": malformed JSON");
        return out;
    }
    if (!root.is_object()) {
        Log::Error("Catalogue " + resource + ": the top level is not an object");
        return out;
    }
    for (auto& member : root.items()) {
        const std::string& fileName = member.key();
        const Json& value = member.value();
        // Declared inside the loop so that each record starts without a fault; one bad record does
        // not affect those after it.
        std::string fault;
        std::shared_ptr<Record> record;
        if (!value.is_object()) {
            fault = "not an object";
        } else {
            Fields fields(&value, "", &fault);
            record = build(fileName, fields);
        }
        // `build` returns a record even when a read failed, filled partly with neutral values.
        // This check keeps such a record out of the list.
        if (!fault.empty()) {
            Log::Error("Catalogue " + resource + ": record \"" + fileName + "\": " + fault);
            continue;
        }
        out.push_back(std::move(record));
    }
    return out;
}
}  // namespace

// The category and its number come from the caller, not from the data, so one record layout serves
// shooters, skins and passives. Prices keep their fractions here.
std::vector<std::shared_ptr<ShooterInfo>> JsonParser::GetShooterInfo(const std::string& category,
                                                                     int categoryNumber,
                                                                     const std::string& jsonTextName) {
    return ParseRecords<ShooterInfo>(*this, jsonTextName, [&](const std::string& fileName, Fields& f) {
        std::string name = f.String("Name");
        std::string description = f.String("Description");
        int unLockStage = f.Int("UnLockStage");
        int maxUpgradeNumber = f.Int("MaxUpgradeNumber");
        int tier = f.Int("Tier");
        Price price = ReadPrice(f.Object("Price"), false);
        Fields stats = f.Object("Info");
        // The reads are arguments of a single call and C++ leaves their order open, so with two
        // bad stats either may be the one reported.
        Info info(stats.Float("Power"), stats.Float("CoolTime"), stats.Float("Solidity"),
                  stats.Float("ExplosionRange"), stats.Float("UpgradeValue"));
        return std::make_shared<ShooterInfo>(fileName, category, categoryNumber, name, description,
                                             unLockStage, maxUpgradeNumber, tier, price, info);
    });
}

// The price is a single number with one currency, not a buy and upgrade pair, so ReadPrice is not
// used. It keeps its fraction, while the value is truncated to an int.
std::vector<std::shared_ptr<ShopInfo>> JsonParser::GetShopInfo(const std::string& jsonTextName) {
    return ParseRecords<ShopInfo>(*this, jsonTextName, [](const std::string& fileName, Fields& f) {
        float price = f.Float("Price");
        std::string description = f.String("Description");
        int value = f.Int("Value");
        PriceMode priceMode = f.Enum("PriceType", kPriceModes, "PriceMode");
        MerchandiseType merchandise = f.Enum("MerchandiseType", kMerchandiseTypes, "MerchandiseType");
        return std::make_shared<ShopInfo>(fileName, price, value, description, priceMode, merchandise);
    });
}

std::vector<std::shared_ptr<PlantInfo>> JsonParser::GetPlantInfo(const std::string& jsonTextName) {
    return ParseRecords<PlantInfo>(*this, jsonTextName, [](const std::string& fileName, Fields& f) {
        std::string name = f.String("Name");
        std::string description = f.String("Description");
        PlantType type = f.Enum("Type", kPlantTypes, "PlantType");
        Price price = ReadPrice(f.Object("Price"), true);
        Fields s = f.Object("Stat");
        // PlantStat takes four floats in a row, so these must follow its parameter order; a swap
        // would still compile.
        PlantStat stat(s.Float("PlanetSolidity"), s.Float("MissileSolidity"), s.Float("MissileCoolTime"),
                       s.Float("TurnCoolTime"));
        return std::make_shared<PlantInfo>(fileName, name, description, type, price, stat);
    });
}

std::vector<std::shared_ptr<AbilityInfo>> JsonParser::GetAbilityInfo(const std::string& jsonTextName) {
    return ParseRecords<AbilityInfo>(*this, jsonTextName, [](const std::string& fileName, Fields& f) {
        std::string name = f.String("Name");
        std::string description = f.String("Description");
        float defaultValue = f.Float("DefaultValue");
        float upgradeValue = f.Float("UpgradeValue");
        int maxUpgradeNum = f.Int("MaxUpgradeNumber");
        float upgradeProbability = f.Float("UpgradeProbability");
        float probability = f.Float("Probability");
        int tier = f.Int("Tier");
        bool isLock = f.Bool("IsLock");
        bool infinityMode = f.Bool("InfinityMode");
        Price price = ReadPrice(f.Object("Price"), true);
        // The argument order differs from the reading order above. The four floats go in as
        // default value, upgrade value, upgrade probability, probability, and a mix-up would not
        // be caught by the compiler.
        return std::make_shared<AbilityInfo>(fileName, name, description, maxUpgradeNum, tier, infinityMode,
                                             isLock, defaultValue, upgradeValue, upgradeProbability,
                                             probability, price);
    });
}

std::vector<std::shared_ptr<PackageInfo>> JsonParser::GetPackageInfo(const std::string& jsonTextName) {
    return ParseRecords<PackageInfo>(*this, jsonTextName, [](const std::string& packageName, Fields& f) {
        std::string description = f.String("Description");
        int unlockWorld = f.Int("UnlockWorld");
        float value = f.Float("Value");
        float price = f.Float("Price");
        std::vector<std::string> fileNames = f.Strings("FileNames");
        std::vector<float> numbers = f.Floats("ContentsNumber");
        // Names and numbers are paired by index, so three names with two numbers are refused as "2
        // numbers for 3 file names". Surplus numbers are accepted and ignored by PackageInfo. If
        // reading the numbers has already failed, the list is empty and this call may run, but the
        // first fault stays.
        if (numbers.size() < fileNames.size())
            f.Fail("ContentsNumber", std::to_string(numbers.size()) + " numbers for " +
                                         std::to_string(fileNames.size()) + " file names");
        return std::make_shared<PackageInfo>(packageName, price, value, description, unlockWorld, fileNames,
                                             numbers);
    });
}
