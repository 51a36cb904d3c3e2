// "Boot": the first scene of the build. It authors the persistent root and holds InitScene, which sends the
// player on after 1.2 s.
#include "content/art/Palette.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/Scenes.h"
#include "core/scenes/InitScene.h"
#include "engine/core/GameObject.h"

namespace Scenes {

void BuildBoot() {
    EnsurePersistentRoot();
    SceneKit::MakeCamera(Palette::Ink);
    GameObject::Create("InitScene")->AddComponent<InitScene>();
}

}  // namespace Scenes
