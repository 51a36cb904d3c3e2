// "Intro": the first-run scene. Until the cutscene itself is authored, a stand-in does what its last step
// does: it plays the intro music, stores "IntroFinish" and enters "Main" through the loading scene.
#include <memory>

#include "content/art/Palette.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/Scenes.h"
#include "core/framework/GameMgr.h"
#include "core/scenes/Loading.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/storage/SecurePrefs.h"

namespace Scenes {

namespace {
class IntroStandIn : public Component {
  public:
    std::shared_ptr<AudioClip> bgm;

    void Start() override {
        if (GameMgr* root = GameMgr::Instance(); root && root->audioMgr) {
            root->audioMgr->SetBgm(bgm);
            root->audioMgr->PlayBgm();
        }
        SecurePrefs::Default().SetBool("IntroFinish", true);
        SecurePrefs::Default().Save();
        Loading::LoadScene(kMain);
    }
};
}  // namespace

void BuildIntro() {
    SceneKit::MakeCamera(Palette::Space);
    GameObject::Create("Intro")->AddComponent<IntroStandIn>()->bgm =
        Resources::LoadAsset<AudioClip>("Audio/IntroBgm");
}

}  // namespace Scenes
