// Resources: what the game loads by path.
// - Templates: builder functions registered by content/ under a path ("Prefabs/Shooters/" + name);
//   Instantiate builds a fresh copy. A builder fills an object that is not yet awake: every component
//   is added and tuned before any Awake runs, as for an authored template.
// - Assets: shared, typed values (sprites, clips) registered under a path.
// - Text: files under the data folder (data/), "Json/Shop" reads data/Json/Shop.json.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
    bool active = true;
};

class Resources {
  public:
    static void Register(const std::string& path, Template tpl);
    // The template at `path`, or null.
    static const Template* Load(std::string_view path);
    // Registered template paths that start with `prefix`, sorted.
    static std::vector<std::string> Paths(std::string_view prefix);

    template <class T>
    static void RegisterAsset(const std::string& path, std::shared_ptr<T> asset) {
        PutAsset(typeid(T), path, std::move(asset));
    }
    template <class T>
    static std::shared_ptr<T> LoadAsset(std::string_view path) {
        return std::static_pointer_cast<T>(GetAsset(typeid(T), path));
    }

    // Text of data/<path> (".json" or ".txt" appended when the bare path does not exist), or none.
    static std::optional<std::string> LoadText(std::string_view path);
    // Where text resources are read from: $PK_DATA_ROOT, else the data/ folder of the source tree.
    static const std::string& dataRoot();
    static void SetDataRoot(const std::string& root);

    // Forgets every registration (tests).
    static void Clear();

  private:
    static void PutAsset(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
    static std::shared_ptr<void> GetAsset(std::type_index type, std::string_view path);
};

// Builds a copy of the template under `parent` (world pose kept at the template's local values).
GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr);
GameObject* Instantiate(const Template& tpl, Vector3 position, float rotation, Transform* parent = nullptr);
// Null template: logs and returns null.
GameObject* Instantiate(const Template* tpl, Transform* parent = nullptr);
GameObject* Instantiate(const Template* tpl, Vector3 position, float rotation, Transform* parent = nullptr);
