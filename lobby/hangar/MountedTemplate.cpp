/*
 * Loads a template by path and mounts it; an unknown path and a failed copy share one warning,
 * while a null mount returns null silently.
 */
#include "lobby/hangar/MountedTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MountedTemplate {

GameObject* Make(const std::string& path, Transform* mount) {
    if (!mount) return nullptr;
    const Template* pref = Resources::Load(path);
    GameObject* made = pref ? Instantiate(pref, mount) : nullptr;
    if (!made) {
        Log::Warning("MountedTemplate: no template at " + path + "; nothing mounted");
        return nullptr;
    }
    // Only local values are reset, so the mount's own position, turn and scale decide where the
    // copy appears.
    made->SetActive(true);
    made->transform()->SetLocalScale({1.f, 1.f, 1.f});
    made->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    made->transform()->SetLocalRotation(0.f);
    return made;
}

}  // namespace MountedTemplate
