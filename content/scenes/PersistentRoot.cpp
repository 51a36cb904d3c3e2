/*
 * Finds or builds the object that holds the game-wide managers, with the shooter sound manager as
 * its child, so repeated calls give one root as long as the first has its audioMgr set.
 */
#include "content/scenes/Scenes.h"
#include "core/audio/AudioMgr.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/audio/VibrationMgr.h"
#include "core/framework/GameMgr.h"
#include "core/framework/SaveMgr.h"
#include "core/stage/PlayOutcome.h"
#include "engine/core/GameObject.h"

namespace Scenes {

namespace {
constexpr const char* kSoundTable = "Sound/SoundTable";
}

GameObject* EnsurePersistentRoot() {
    // A GameMgr without audioMgr is passed over, and a new root is made beside it.
    for (GameMgr* existing : GameObject::FindObjectsOfType<GameMgr>(true))
        if (existing->audioMgr) return existing->gameObject();
    GameObject* root = GameObject::Create("GameMgr");
    root->AddComponent<GameMgr>();
    root->AddComponent<AudioMgr>();
    root->AddComponent<VibrationMgr>();
    root->AddComponent<SaveMgr>();
    root->AddComponent<PlayOutcome>();
    GameObject::Create("ShooterAudioMgr", root->transform())
        ->AddComponent<ShooterAudioMgr>()
        ->LoadSoundTable(kSoundTable);
    return root;
}

}  // namespace Scenes
