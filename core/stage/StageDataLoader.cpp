/*
 * Turns designer JSON into stage, world and tutorial records and checks each value as it is read.
 * The Load functions fetch the text and pass it to the Parse functions, which walk the parsed JSON
 * through Node objects that share one fault string. Readers carry on after a fault with neutral
 * values, and the caller looks at the string once at the end to keep or drop the result. List
 * entries get a fault string each, so a bad stage or world does not affect its neighbours, while a
 * fault in the file's own members or in the tutorial rejects the whole file.
 */
#include "core/stage/StageDataLoader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {
using Json = nlohmann::ordered_json;

// The spawner numbers its cells y + 11 x, so a column holds at most 11 rows.
constexpr int kMaxGridRows = 11;
// Far above any authored stage; keeps every sum of counts well inside an int.
constexpr int kMaxPlanetNum = 10000;
// Limits the sum over a stage's waves, which PlanetStageGroup::AllPlanetNum adds up in an int.
constexpr int64_t kMaxStagePlanetNum = 1000000;

// The order matters in one respect: the first entry is what Node::Enum returns after a fault.
template <class E, size_t N>
using NameTable = std::array<std::pair<std::string_view, E>, N>;

constexpr NameTable<CameraMode, 4> kCameraModes{{{"Default", CameraMode::Default},
                                                 {"Far", CameraMode::Far},
                                                 {"VeryFar", CameraMode::VeryFar},
                                                 {"InfinityMode", CameraMode::InfinityMode}}};
constexpr NameTable<PlanetSize, 4> kPlanetSizes{{{"Small", PlanetSize::Small},
                                                 {"Middle", PlanetSize::Middle},
                                                 {"Big", PlanetSize::Big},
                                                 {"Biggest", PlanetSize::Biggest}}};
constexpr NameTable<PlanetProperty, 5> kPlanetProperties{{{"Default", PlanetProperty::Default},
                                                          {"Teleport", PlanetProperty::Teleport},
                                                          {"RandomCenter", PlanetProperty::RandomCenter},
                                                          {"RotationCenter", PlanetProperty::RotationCenter},
                                                          {"RotateAround", PlanetProperty::RotateAround}}};

// One JSON value under a path ("stages[3].waves[0]"). The first fault is kept and later reads give
// neutral values, so that an entry is reported once.
class Node {
  public:
    // Owns neither the JSON nor the fault string, so both must outlive the node and every node
    // derived from it. Copies are cheap to reason about, as they all report into the same string.
    // A null value occurs only when a fault is already set.
    Node(const Json* value, std::string path, std::string* fault)
        : value_(value), path_(std::move(path)), fault_(fault) {}

    bool ok() const { return fault_->empty(); }
    const std::string& path() const { return path_; }

    // Only the first call has an effect, so callers may report a follow-up problem without hiding
    // its cause.
    void Fail(const std::string& what) {
        if (ok()) *fault_ = "member \"" + path_ + "\": " + what;
    }

    Node Member(const char* key) {
        // The root has an empty path, so its members are named "stages" rather than ".stages".
        std::string path = path_.empty() ? key : path_ + "." + key;
        if (!ok() || !value_) return Node(nullptr, path, fault_);
        if (!value_->is_object()) {
            Fail("not an object");
            return Node(nullptr, path, fault_);
        }
        auto it = value_->find(key);
        Node m(it == value_->end() ? nullptr : &*it, path, fault_);
        // Reported on the child, so the message names the absent member and not its parent.
        if (it == value_->end()) m.Fail("missing");
        return m;
    }

    double Number(double min, double max) {
        if (!Is(&Json::is_number, "a number")) return min;
        double v = value_->get<double>();
        // Written as a negation so that a NaN, for which every comparison is false, would count as
        // out of range too.
        if (!(v >= min && v <= max)) {
            Fail("out of range [" + Text(min) + ", " + Text(max) + "]");
            return min;
        }
        return v;
    }
    // The default upper bound is the largest float, which keeps the narrowing from double within
    // range.
    float Float(float min, float max = std::numeric_limits<float>::max()) {
        return static_cast<float>(Number(min, max));
    }
    int Int(int min, int max = std::numeric_limits<int>::max()) {
        // Stricter than Number: 3.0 is refused because JSON holds it as a floating-point value.
        // Passing through double loses nothing, since a double represents every int exactly.
        if (!Is(&Json::is_number_integer, "a whole number")) return min;
        return static_cast<int>(Number(min, max));
    }
    // The type test comes first, because get<bool> throws on a value of another type.
    bool Bool() { return Is(&Json::is_boolean, "true or false") && value_->get<bool>(); }
    std::string String() {
        return Is(&Json::is_string, "a string") ? value_->get<std::string>() : std::string();
    }

    template <class E, size_t N>
    E Enum(const NameTable<E, N>& names) {
        std::string s = String();
        for (auto& [name, value] : names)
            if (name == s) return value;
        if (ok()) Fail("unknown name \"" + s + "\"");
        return names.front().second;
    }

    // The elements of an array, each under "path[i]".
    std::vector<Node> Elements() {
        std::vector<Node> out;
        if (!Is(&Json::is_array, "an array")) return out;
        for (size_t i = 0; i < value_->size(); ++i)
            out.emplace_back(&(*value_)[i], path_ + "[" + std::to_string(i) + "]", fault_);
        return out;
    }

  private:
    // Takes one of Json's own type predicates as a member pointer, so the typed readers share one
    // test and one message form. After an earlier fault it returns false without reporting again,
    // and that is what makes those readers fall back to neutral values.
    bool Is(bool (Json::*is)() const noexcept, const char* expected) {
        if (!ok() || !value_) return false;
        if (!(value_->*is)()) {
            Fail(std::string("not ") + expected);
            return false;
        }
        return true;
    }
    static std::string Text(double v) {
        // Limits this large mean "no upper bound" in practice and would otherwise print as a long
        // row of digits.
        if (v >= std::numeric_limits<int>::max()) return "max";
        std::string s = std::to_string(v);
        // to_string gives six decimals, so 0.500000 becomes "0.5" and 10.000000 becomes "10." and
        // then "10". The decimal point stops the trimming, so zeros of the whole part survive.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    const Json* value_;
    std::string path_;
    std::string* fault_;
};

struct Grid {
    int columns = 0;
    int rows = 0;
};

// Parses `text`; logs and gives none when it is not a JSON object.
std::optional<Json> ParseRoot(std::string_view text, std::string_view resource) {
    // The final false turns exceptions off; text that does not parse comes back as a discarded
    // value instead.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        Log::Error(std::string(resource) + ": malformed JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        Log::Error(std::string(resource) + ": the top level is not an object");
        return std::nullopt;
    }
    return root;
}

std::optional<std::string> LoadResource(std::string_view resource) {
    auto text = Resources::LoadText(resource);
    if (!text) Log::Error(std::string(resource) + ": missing resource");
    return text;
}

// Logs a fault of the file's own members; true when there was one.
bool ReportFault(std::string_view resource, const std::string& fault) {
    if (fault.empty()) return false;
    Log::Error(std::string(resource) + ": " + fault);
    return true;
}

void ReportSkipped(std::string_view resource, const std::string& fault, const char* what) {
    Log::Error(std::string(resource) + ": " + fault + "; " + what + " left out");
}

// Reads every element of `array` (named `name` in log lines) with `read(node)`; a faulty element is left
// out with one error line.
template <class Read>
auto ReadEach(const Json& array, const std::string& name, std::string_view resource, const char* what,
              Read read) {
    // The element type follows from what the reader returns, so the same loop serves stages and
    // worlds.
    std::vector<decltype(read(std::declval<Node>()))> out;
    for (size_t i = 0; i < array.size(); ++i) {
        // A fresh string for each element; a shared one would make every element after the first
        // bad one read as faulty.
        std::string fault;
        auto entry = read(Node(&array[i], name + "[" + std::to_string(i) + "]", &fault));
        // A faulty entry may be partly filled with neutral values, so it is dropped whole. Later
        // entries move up: if stages[1] is left out, stages[2] of the file becomes index 1 of the
        // result, while log lines keep the file's numbering.
        if (!fault.empty()) {
            ReportSkipped(resource, fault, what);
            continue;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

Grid ReadGrid(Node root) {
    Grid grid;
    // The minimum of 1 is also the neutral value, so columns - 1 and rows - 1 are valid upper
    // bounds even after a fault.
    grid.columns = root.Member("gridColumns").Int(1);
    grid.rows = root.Member("gridRows").Int(1, kMaxGridRows);
    return grid;
}

StagePlanet ReadSlot(Node n, Grid grid) {
    StagePlanet slot;
    slot.isBose = n.Member("isBose").Bool();
    slot.planetSize = n.Member("planetSize").Enum(kPlanetSizes);
    slot.planetProperty = n.Member("planetProperty").Enum(kPlanetProperties);
    Node cell = n.Member("coordinate");
    std::vector<Node> xy = cell.Elements();
    if (cell.ok() && xy.size() != 2) cell.Fail("not a pair [x, y]");
    // Fail does not leave the function, so the size is tested again before indexing.
    if (xy.size() == 2) {
        // Coordinates start at 0: with 12 columns, x may run from 0 to 11.
        slot.coordinate.x = xy[0].Int(0, grid.columns - 1);
        slot.coordinate.y = xy[1].Int(0, grid.rows - 1);
    }
    return slot;
}

std::vector<StagePlanet> ReadSlots(Node n, Grid grid) {
    std::vector<StagePlanet> out;
    for (Node e : n.Elements()) out.push_back(ReadSlot(e, grid));
    return out;
}

PlanetStage ReadWave(Node n, Grid grid) {
    float solidity = n.Member("increaseSolidityValue").Float(0.f);
    // The four counts are read in separate statements because the evaluation order of constructor
    // arguments is not fixed, and the first fault met is the one reported. Their limits keep the
    // relay sum of a wave to 40000 at most.
    int small = n.Member("smallPlanetNum").Int(0, kMaxPlanetNum);
    int middle = n.Member("middlePlanetNum").Int(0, kMaxPlanetNum);
    int big = n.Member("bigPlanetNum").Int(0, kMaxPlanetNum);
    int biggest = n.Member("biggestPlanetNum").Int(0, kMaxPlanetNum);
    PlanetStage wave(small, middle, big, biggest, solidity, ReadSlots(n.Member("initPlanets"), grid),
                     ReadSlots(n.Member("spawnPoints"), grid));
    // The checks below compare members with one another, which means nothing once some of them are
    // neutral values.
    if (!n.ok()) return wave;

    if (wave.AllPlanetNum() == 0) n.Fail("a wave without planets can never be cleared");
    // One set serves both lists, so an initial planet and a spawn point may not share a cell
    // either.
    std::set<std::pair<int, int>> cells;
    for (const auto* list : {&wave.initPlanets, &wave.spawnPoints})
        for (const StagePlanet& slot : *list)
            if (!cells.insert({slot.coordinate.x, slot.coordinate.y}).second)
                n.Fail("two slots on the cell [" + std::to_string(slot.coordinate.x) + ", " +
                       std::to_string(slot.coordinate.y) + "]");
    // A due relay planet needs a slot of its size or bigger, or the wave waits for it for ever.
    for (auto [name, size] : kPlanetSizes) {
        // A size without relay planets asks for no slot. A wave with 2 Big ones passes with a
        // single Big or Biggest slot in either list, but not with Small and Middle slots alone.
        if (wave.AuthoredPlanetNum(size) == 0) continue;
        bool fits = false;
        for (const auto* list : {&wave.initPlanets, &wave.spawnPoints})
            for (const StagePlanet& slot : *list) fits = fits || slot.planetSize >= size;
        if (!fits) n.Fail(std::string("no slot can hold its ") + std::string(name) + " relay planets");
    }
    return wave;
}

std::shared_ptr<PlanetStageGroup> ReadStage(Node n, Grid grid) {
    auto stage = std::make_shared<PlanetStageGroup>();
    stage->planetSpawnIntervalTime = n.Member("planetSpawnIntervalTime").Float(0.f);
    stage->planetDestroySpawnIntervalTime = n.Member("planetDestroySpawnIntervalTime").Float(0.f);
    stage->cameraMode = n.Member("cameraMode").Enum(kCameraModes);
    Node waves = n.Member("waves");
    for (Node w : waves.Elements()) stage->stageGroup.push_back(ReadWave(w, grid));
    // The fault string is shared, so this is skipped when anything read so far has failed, and an
    // empty list is blamed only when the array itself was read correctly.
    if (waves.ok() && stage->stageGroup.empty()) waves.Fail("a stage needs at least one wave");
    int64_t total = 0;
    // Summed in 64 bits because the number of waves has no limit of its own, so the total could
    // pass the int range before it is compared.
    for (const PlanetStage& wave : stage->stageGroup) total += wave.AllPlanetNum();
    if (waves.ok() && total > kMaxStagePlanetNum)
        waves.Fail("more than " + std::to_string(kMaxStagePlanetNum) + " planets in the stage");
    return stage;
}

Color ReadColor(Node n) {
    std::string s = n.String();
    unsigned value = 0;
    // The length is tested first, so s[0] is read only when it exists.
    bool hex = s.size() == 7 && s[0] == '#';
    for (size_t i = 1; hex && i < s.size(); ++i) {
        char c = s[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        // A bad digit ends the loop through its condition, and the value built so far, including
        // the converted -1, is never used.
        hex = digit >= 0;
        // Each digit shifts the earlier ones up by four bits, so "#FF8000" ends as 0xFF8000, with
        // red in the highest byte.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (!hex) {
        // If the value was not a string at all, that fault is already recorded and this call
        // changes nothing.
        n.Fail("not a colour \"#RRGGBB\"");
        return Color::black();
    }
    return Color::Hex(value);
}

StageWorld ReadWorld(Node n) {
    StageWorld world;
    Node name = n.Member("worldName");
    world.worldName = name.String();
    if (name.ok() && world.worldName.empty()) name.Fail("empty");
    world.worldColor = ReadColor(n.Member("worldColor"));
    Node settings = n.Member("equipmentSettings");
    for (Node e : settings.Elements()) {
        EquipmentSetting setting;
        setting.weight = e.Member("weight").Float(0.f);
        setting.coolTime = e.Member("coolTime").Float(0.f);
        Node info = e.Member("equipmentsInfo");
        setting.equipmentsInfo.mainShooter = info.Member("mainShooter").String();
        setting.equipmentsInfo.sideShooter = info.Member("sideShooter").String();
        setting.equipmentsInfo.sideBottomShooter = info.Member("sideBottomShooter").String();
        setting.equipmentsInfo.bottomShooter = info.Member("bottomShooter").String();
        world.equipmentSettings.push_back(setting);
    }
    // Weights cannot be negative here, so a single positive one is enough to make their sum
    // positive. An empty list fails the same test.
    bool weighted = false;
    for (const EquipmentSetting& s : world.equipmentSettings) weighted = weighted || s.weight > 0.f;
    if (settings.ok() && !weighted) settings.Fail("no loadout with a positive weight");
    Node planets = n.Member("worldPlanetList");
    for (Node p : planets.Elements()) world.worldPlanetList.push_back(p.String());
    if (planets.ok() && world.worldPlanetList.empty()) planets.Fail("no planet template");
    return world;
}
}  // namespace

std::vector<std::shared_ptr<PlanetStageGroup>> StageDataLoader::ParseStages(std::string_view text,
                                                                            std::string_view resource) {
    std::vector<std::shared_ptr<PlanetStageGroup>> out;
    std::optional<Json> root = ParseRoot(text, resource);
    if (!root) return out;
    std::string fault;
    Node top(&*root, "", &fault);
    Grid grid = ReadGrid(top);
    // Called only for its checks; the nodes are thrown away. Once it passes, root->at("stages")
    // below cannot throw and is known to be an array.
    top.Member("stages").Elements();
    if (ReportFault(resource, fault)) return out;
    return ReadEach(root->at("stages"), "stages", resource, "stage",
                    [&](Node n) { return ReadStage(n, grid); });
}

WorldData StageDataLoader::ParseWorlds(std::string_view text, std::string_view resource) {
    WorldData data;
    std::optional<Json> root = ParseRoot(text, resource);
    if (!root) return data;
    std::string fault;
    Node top(&*root, "", &fault);
    // Held in locals until the fault check, so a faulty file returns the defaults of WorldData and
    // not a mix of read and neutral values.
    int interval = top.Member("worldInterval").Int(0);
    float changeTime = top.Member("backgroundColorChangeTime").Float(0.f);
    top.Member("worlds").Elements();
    if (ReportFault(resource, fault)) return data;
    data.worldInterval = interval;
    data.backgroundColorChangeTime = changeTime;
    data.worlds = ReadEach(root->at("worlds"), "worlds", resource, "world", ReadWorld);
    // Reached both when the file lists no worlds and when each one listed was left out; in the
    // second case this line follows the separate errors.
    if (data.worlds.empty()) Log::Error(std::string(resource) + ": no usable world; every stage needs one");
    return data;
}

TutorialData StageDataLoader::ParseTutorial(std::string_view text, std::string_view resource) {
    TutorialData data;
    std::optional<Json> root = ParseRoot(text, resource);
    if (!root) return data;
    std::string fault;
    Node top(&*root, "", &fault);
    Grid grid = ReadGrid(top);
    // World and stage share the file's fault string, unlike list entries, because the tutorial
    // needs both: a fault in one discards the other as well.
    StageWorld world = ReadWorld(top.Member("world"));
    auto stage = ReadStage(top.Member("stage"), grid);
    if (ReportFault(resource, fault)) return data;
    data.world = std::move(world);
    // ReadStage never returns null, so a null stage in the result tells the caller that loading
    // failed.
    data.stage = std::move(stage);
    return data;
}

std::vector<std::shared_ptr<PlanetStageGroup>> StageDataLoader::LoadStages(std::string_view resource) {
    // A missing resource is logged by LoadResource and a malformed one by ParseStages, so the
    // caller gets an empty list in both cases and need not log again.
    auto text = LoadResource(resource);
    return text ? ParseStages(*text, resource) : std::vector<std::shared_ptr<PlanetStageGroup>>{};
}

WorldData StageDataLoader::LoadWorlds(std::string_view resource) {
    auto text = LoadResource(resource);
    return text ? ParseWorlds(*text, resource) : WorldData{};
}

TutorialData StageDataLoader::LoadTutorial(std::string_view resource) {
    auto text = LoadResource(resource);
    // On failure the world is default-constructed too, so stage is the member to test before using
    // either.
    return text ? ParseTutorial(*text, resource) : TutorialData{};
}
