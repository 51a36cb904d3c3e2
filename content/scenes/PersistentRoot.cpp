#include "content/scenes/Scenes.h"
#include "core/AudioMgr.h"
#include "core/GameMgr.h"
#include "core/SaveMgr.h"
#include "core/ShooterAudioMgr.h"
#include "core/VibrationMgr.h"
#include "engine/core/GameObject.h"

namespace Scenes {

namespace {
constexpr const char* kSoundTable = "Sound/SoundTable";
}

GameObject* EnsurePersistentRoot() {
    for (GameMgr* existing : GameObject::FindObjectsOfType<GameMgr>(true))
        if (existing->audioMgr) return existing->gameObject();
    GameObject* root = GameObject::Create("GameMgr");
    root->AddComponent<GameMgr>();
    root->AddComponent<AudioMgr>();
    root->AddComponent<VibrationMgr>();
    root->AddComponent<SaveMgr>();
    GameObject::Create("ShooterAudioMgr", root->transform())
        ->AddComponent<ShooterAudioMgr>()
        ->LoadSoundTable(kSoundTable);
    return root;
}

}  // namespace Scenes
