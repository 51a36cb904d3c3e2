// "Main": the lobby and the play field, assembled from part builders, one per concern. Later parts of the
// game add their own builder here and call it from BuildMain, in the order their objects must wake.
#include "core/scenes/MainScene.h"
#include "content/art/Palette.h"
#include "content/scenes/AbilityPanel.h"
#include "content/scenes/AbilityReleases.h"
#include "content/scenes/AbilityRoulette.h"
#include "content/scenes/AdsServices.h"
#include "content/scenes/Backgrounds.h"
#include "content/scenes/DevTools.h"
#include "content/scenes/DragonPower.h"
#include "content/scenes/EndlessLooks.h"
#include "content/scenes/EndlessSpawner.h"
#include "content/scenes/EnemySpawner.h"
#include "content/scenes/GemBoxes.h"
#include "content/scenes/Hangar.h"
#include "content/scenes/HangarScreens.h"
#include "content/scenes/LobbyPanels.h"
#include "content/scenes/PassivePanel.h"
#include "content/scenes/PlayHud.h"
#include "content/scenes/PlayerPlanet.h"
#include "content/scenes/RewardButtons.h"
#include "content/scenes/SceneKit.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/ShopScreen.h"
#include "content/scenes/SkinRow.h"
#include "content/scenes/StageSpine.h"
#include "content/scenes/TryOut.h"
#include "content/scenes/TutorialGuide.h"
#include "content/scenes/ZorvanLibrary.h"
#include "core/framework/PoolMgr.h"
#include "core/framework/TimeMgr.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"

namespace Scenes {

namespace {
// The size equals the Default record's cameraSize (5) in PlayHud.cpp, whose planet point is laid
// out for that framing. The two constants are separate, so change them together.
struct MainLook {
    Color background = Palette::Night;
    float orthographicSize = 5.f;
};
const MainLook kMainLook{};

void BuildMainCamera() {
    SceneKit::MakeCamera(kMainLook.background, kMainLook.orthographicSize);
}

// The scene's managers: the pool registry and the pause stack.
void BuildMainManagers() {
    GameObject::Create("PoolMgr")->AddComponent<PoolMgr>();
    GameObject::Create("TimeMgr")->AddComponent<TimeMgr>();
}

// Has to exist before the builders that look a canvas up: BuildPassivePanel returns without
// building when it finds none, and BuildPlayHud makes its own.
void BuildMainCanvas() {
    SceneKit::MakeCanvas();
}

// The clip is found by its resource path, so moving or renaming the asset needs a change here.
void BuildMainMusic() {
    GameObject::Create("MainScene")->AddComponent<MainScene>()->mainBgmClip =
        Resources::LoadAsset<AudioClip>("Audio/MainBgm");
}
}  // namespace

// Builders pass nothing to each other; a later one finds earlier objects by type or name, so
// moving a call can silently leave a link empty. BuildPassivePanel, for one, looks up the
// StageDefaultUI group, the joystick and the gauge that BuildPlayHud makes.
void BuildMain() {
    // Comes first, and reuses a root that is already set up, so building the scene again does not
    // double the game-wide managers.
    EnsurePersistentRoot();
    BuildMainCamera();
    BuildMainManagers();
    BuildMainCanvas();
    BuildStageSpine();
    BuildPlayerPlanet();
    BuildHangar();
    BuildPlayHud();
    BuildDragonPower();
    BuildSkinRow();
    BuildPassivePanel();
    BuildEnemySpawner();
    BuildEndlessSpawner();
    BuildBosePlaneSpawn();
    BuildLobbyPanels();
    BuildTryOut();
    BuildRewardButtons();
    BuildFieldBackdrop();
    BuildEndlessLooks();
    RaiseHangarScreens();
    BuildAbilityRoulette();
    BuildShopScreen();
    BuildAbilityPanel();
    BuildGemBoxes();
    RaiseStageDialogs();
    BuildAdsServices();
    BuildTutorialGuide();
    BuildMainMusic();
    BuildZorvanLibrary();
    BuildTestPanel();
}

}  // namespace Scenes
