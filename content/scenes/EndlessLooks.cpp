#include "content/scenes/EndlessLooks.h"

#include <memory>

#include "content/art/Palette.h"
#include "content/art/SkyArt.h"
#include "content/scenes/Backgrounds.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/BackgroundAnim.h"
#include "core/anim/LightRotate_UI.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "world/endless/ObjectCtrls_Infinity.h"

namespace Scenes {

namespace {

struct Looks {
    // The endless camera frames the origin at size 7: the star field is centred on it there.
    Vector2 starfieldPos{0.f, 0.f};
    // The nebula: one dust cloud across the upper field, just in front of the stars.
    Vector2 nebulaPos{0.6f, 2.4f};
    float nebulaSize = 7.f;  // world units
    int nebulaTexels = 96;
    uint32_t nebulaSeed = 57;
    int raysTexels = 256;
    int rays = 12;
    // Canvas paths of what only a stage uses: its name, its planet progress, the passive items.
    const char* stageOnly[4] = {"StageSelect/StageText", "StageDefaultUI/CurrentStageProgress",
                                "StageDefaultUI/PassiveButton", "StageDefaultUI/PassivePanel"};
};
const Looks kLooks{};

// The scene is still asleep while it is built: found among the inactive objects too.
template <class T>
GameObject* Named(const char* name) {
    for (T* found : GameObject::FindObjectsOfType<T>(true))
        if (found->gameObject()->name == name) return found->gameObject();
    return nullptr;
}

void MoveStarfield() {
    GameObject* stars = Named<BackgroundAnim>("Starfield");
    if (!stars) return;
    stars->AddComponent<ObjectPositionCtrl_Infinity>()->infinityPos = kLooks.starfieldPos;
}

void AddNebula() {
    GameObject* go = GameObject::Create("InfinityNebula");
    // Woken once tuned: the switch then shows or hides it for the mode in force.
    go->SetActive(false);
    go->transform()->SetPosition({kLooks.nebulaPos.x, kLooks.nebulaPos.y, 0.f});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Create(SkyArt::Dust(kLooks.nebulaTexels, Palette::Violet, kLooks.nebulaSeed),
                                static_cast<float>(kLooks.nebulaTexels) / kLooks.nebulaSize);
    sr->sortingOrder = kBehind + 1;
    auto* shown = go->AddComponent<ObjectActiveStateCtrl_Infinity>();
    shown->ActiveState_Infinity = true;
    shown->ActiveState_Default = false;
    go->SetActive(true);
}

void TintLobbyLight() {
    GameObject* light = Named<LightRotate_UI>("LobbyLight");
    if (!light) return;
    static const std::shared_ptr<Sprite> violet =
        SceneKit::SpriteOf(SkyArt::Rays(kLooks.raysTexels, kLooks.rays, Palette::Violet));
    light->AddComponent<ObjectImageCtrl_Infinity>()->infinitySprite = violet;
}

void HideStageOnlyParts() {
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) return;
    for (const char* path : kLooks.stageOnly) {
        Transform* part = canvas->transform()->Find(path);
        if (!part) continue;
        GameObject* go = part->gameObject();
        // Asleep while tuned, so that the switch applies the values set here.
        const bool wasActive = go->activeSelf();
        go->SetActive(false);
        auto* shown = go->AddComponent<ObjectActiveStateCtrl_Infinity>();
        shown->ActiveState_Infinity = false;
        shown->ActiveState_Default = true;
        go->SetActive(wasActive);
    }
}

}  // namespace

void BuildEndlessLooks() {
    MoveStarfield();
    AddNebula();
    TintLobbyLight();
    HideStageOnlyParts();
}

}  // namespace Scenes
