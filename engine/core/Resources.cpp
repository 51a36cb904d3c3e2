/*
 * Stores templates and typed assets by path, reads text files under a data root and builds game
 * objects from templates. The Instantiate overloads all end in Build; those taking a pointer pass
 * through BuildOrWarn first, so the result of a failed Load can be handed straight on.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#ifndef PK_DEFAULT_DATA_ROOT
#define PK_DEFAULT_DATA_ROOT "data"
#endif

namespace {
struct ResourceState {
    // The transparent comparator lets Load search with a string_view. Map nodes stay put, so
    // pointers from Load survive later registrations, though not Clear.
    std::map<std::string, Template, std::less<>> templates;
    // The type is part of the key, so one path can hold an asset of each type. The void pointer
    // forgets the type, so PutAsset must be given the real one.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::string dataRoot;
};
ResourceState& S() {
    static ResourceState s;
    return s;
}
}  // namespace

void Resources::Register(const std::string& path, Template tpl) {
    // "units/tank" is named "tank". Without a slash, npos + 1 wraps to 0 and the whole path is
    // used.
    if (tpl.name.empty()) tpl.name = path.substr(path.find_last_of('/') + 1);
    S().templates[path] = std::move(tpl);
}

const Template* Resources::Load(std::string_view path) {
    auto it = S().templates.find(path);
    return it == S().templates.end() ? nullptr : &it->second;
}

std::vector<std::string> Resources::Paths(std::string_view prefix) {
    std::vector<std::string> out;
    for (auto& [path, tpl] : S().templates)
        if (path.compare(0, prefix.size(), prefix) == 0) out.push_back(path);
    return out;
}

void Resources::PutAsset(std::type_index type, const std::string& path, std::shared_ptr<void> asset) {
    S().assets[{type, path}] = std::move(asset);
}

std::shared_ptr<void> Resources::GetAsset(std::type_index type, std::string_view path) {
    auto it = S().assets.find({type, std::string(path)});
    return it == S().assets.end() ? nullptr : it->second;
}

const std::string& Resources::dataRoot() {
    // Resolved on first use and then kept, so later changes to the environment variable go
    // unnoticed unless the root is set to empty.
    if (S().dataRoot.empty()) {
        const char* env = std::getenv("PK_DATA_ROOT");
        S().dataRoot = (env && *env) ? env : PK_DEFAULT_DATA_ROOT;
    }
    return S().dataRoot;
}
void Resources::SetDataRoot(const std::string& root) {
    S().dataRoot = root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    namespace fs = std::filesystem;
    // Paths are the game's own resource names; anything climbing out of the data folder is refused.
    if (path.find("..") != std::string_view::npos || (!path.empty() && path.front() == '/')) {
        Log::Error("Refused resource path: " + std::string(path));
        return std::nullopt;
    }
    fs::path base = fs::path(dataRoot()) / std::string(path);
    // The exact name wins, then .json, then .txt.
    for (const char* ext : {"", ".json", ".txt"}) {
        fs::path p = base;
        p += ext;
        std::error_code ec;
        // The error_code overload reports failure as false instead of throwing.
        if (!fs::is_regular_file(p, ec)) continue;
        std::ifstream in(p, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    return std::nullopt;
}

// The data root is kept; assets still shared elsewhere live on.
void Resources::Clear() {
    S().templates.clear();
    S().assets.clear();
}

namespace {
struct Pose {
    Vector3 position;
    float rotation;
};

// Builds the whole copy before anything in it wakes; the pose, when given, is set before Awake too.
GameObject* Build(const Template& tpl, Transform* parent, const Pose* pose) {
    World::BuildScope scope(Engine::Current().world());
    GameObject* go = GameObject::Create(tpl.name, parent);
    if (tpl.build) tpl.build(*go);
    // Runs after the template's own build step, so the caller's pose overrides any set there.
    if (pose) {
        go->transform()->SetPosition(pose->position);
        go->transform()->SetRotation(pose->rotation);
    }
    if (!tpl.active) go->SetActive(false);
    return go;
}

GameObject* BuildOrWarn(const Template* tpl, Transform* parent, const Pose* pose) {
    if (tpl) return Build(*tpl, parent, pose);
    Log::Warning("Instantiate: missing template");
    return nullptr;
}
}  // namespace

GameObject* Instantiate(const Template& tpl, Transform* parent) {
    return Build(tpl, parent, nullptr);
}

GameObject* Instantiate(const Template& tpl, Vector3 position, float rotation, Transform* parent) {
    Pose pose{position, rotation};
    return Build(tpl, parent, &pose);
}

GameObject* Instantiate(const Template* tpl, Transform* parent) {
    return BuildOrWarn(tpl, parent, nullptr);
}

GameObject* Instantiate(const Template* tpl, Vector3 position, float rotation, Transform* parent) {
    Pose pose{position, rotation};
    return BuildOrWarn(tpl, parent, &pose);
}
