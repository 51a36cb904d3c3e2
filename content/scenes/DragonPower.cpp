/*
 * Assembles the dragon, its path markers, its shooter, its manager and two cool-time indicators,
 * then links them by pointer. The dragon's root stays inactive throughout, so the active DragonMgr
 * object is what holds on to it. The spawn point and the canvas are looked up in the scene as it
 * stands, so both have to be built earlier. Dragon receives the masks to fill, while the manager
 * receives the whole indicators.
 */
#include "content/scenes/DragonPower.h"

#include "content/art/IconArt.h"
#include "content/art/Palette.h"
#include "content/prefabs/DragonPrefabs.h"
#include "content/scenes/SceneKit.h"
#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/base/Shooter.h"
#include "weapons/dragon/Dragon.h"
#include "weapons/dragon/DragonMissile.h"
#include "world/spawn/PlanetSpawnPoint.h"

namespace Scenes {

namespace {
struct DragonTuning {
    // Used twice: as the place where the dragon is created and as its end point, so it returns to
    // where it began.
    Vector3 parked{-5.f, 2.6f, 0.f};  // off screen to the left (default framing)
    Vector3 firing{-2.1f, 2.6f, 0.f};
    float reloadTime = 14.f;
    float shootPower = 650.f;
    // Offsets local to the dragon, at slightly different heights. Their order here becomes the
    // order of shootPointTr.
    Vector3 mouths[3] = {{0.72f, 0.12f, 0.f}, {0.7f, 0.05f, 0.f}, {0.68f, 0.18f, 0.f}};
    float breathFrame = 0.08f;
    int sortingOrder = 35;
};
const DragonTuning kTuning{};

// Where the indicator sits in each HUD (canvas units).
const SceneKit::Placement kIndicator{
    .anchor = {0.f, 1.f}, .position = {90.f, -420.f}, .size = {120.f, 120.f}};

// Returns the mask rather than the frame; the caller reaches the frame as the mask's parent, so
// the mask must stay a direct child of it.
UI::Image* BuildIndicator(const char* name, Transform* hud) {
    auto icon = SceneKit::SpriteOf(IconArt::Icon(64, IconShape::Circle, Palette::Red, "D"));
    UI::Image* frame = SceneKit::MakeImage(name, hud, kIndicator, Color::white(), icon);
    frame->raycastTarget = false;
    // The mask reuses the icon's sprite, so the dark overlay has the same outline as the picture
    // under it.
    UI::Image* mask = SceneKit::MakeImage("Mask", frame->transform(), {.size = {0.f, 0.f}, .stretch = true},
                                          Color(0.f, 0.f, 0.f, 0.6f), icon);
    mask->raycastTarget = false;
    mask->type = UI::Image::Type::Filled;
    mask->fillMethod = UI::Image::FillMethod::Radial360;
    // A fill of 0 covers nothing, so the icon starts clear; 1 would darken the full circle.
    mask->fillAmount = 0.f;
    frame->gameObject()->SetActive(false);
    return mask;
}
}  // namespace

void BuildDragonPower() {
    GameObject* root = GameObject::Create("SuperPowerDragon");
    // Made inactive before Dragon is added, so the component does not run while its fields are
    // still empty.
    root->SetActive(false);
    auto* dragon = root->AddComponent<Dragon>();
    root->transform()->SetPosition(kTuning.parked);
    auto* sr = root->AddComponent<SpriteRenderer>();
    auto frames = Prefabs::DragonFrames();
    sr->sprite = frames[0];
    sr->sortingOrder = kTuning.sortingOrder;
    auto* anim = root->AddComponent<SpriteChangeAnim>();
    anim->spriteRenderer = sr;
    // Group order matters to code that picks a group by index. The first swaps frames 2 and 3
    // twice, four steps of 0.08 s or 0.32 s in all; the second loops frames 0 and 1.
    anim->spriteGroups = {SpriteGroup{.intervalTime = kTuning.breathFrame,
                                      .sprites = {frames[2], frames[3], frames[2], frames[3]}},
                          SpriteGroup{.loop = true, .intervalTime = 0.2f, .sprites = {frames[0], frames[1]}}};
    dragon->anim = anim;
    for (const Vector3& at : kTuning.mouths) {
        GameObject* mouth = GameObject::Create("Mouth", root->transform());
        mouth->transform()->SetLocalPosition(at);
        mouth->transform()->SetLocalRotation(-90.f);  // missiles fly nose first, along the dragon's right
        dragon->shootPointTr.push_back(mouth->transform());
    }
    // Both markers are created without a parent, so they stay put while the dragon moves between
    // them.
    GameObject* start = GameObject::Create("DragonStartPoint");
    start->transform()->SetPosition(kTuning.firing);
    GameObject* end = GameObject::Create("DragonEndPoint");
    end->transform()->SetPosition(kTuning.parked);
    dragon->startPoint = start->transform();
    dragon->endPoint = end->transform();
    dragon->spawnPoint = GameObject::FindObjectOfType<PlanetSpawnPoint>(true);
    dragon->missilePref = Prefabs::DragonMissilePref();
    dragon->reloadTime = kTuning.reloadTime;
    dragon->shootPower = kTuning.shootPower;
    // The shooter the missiles report as theirs: never mounted, so it is kept inactive.
    GameObject* shooterObject = GameObject::Create("DragonShooter");
    shooterObject->SetActive(false);
    auto* shooter = shooterObject->AddComponent<Shooter>();
    shooter->info = DragonMissile::MakeShooterItem();
    dragon->shooter = shooter;

    auto* mgr = GameObject::Create("DragonMgr")->AddComponent<DragonMgr>();
    mgr->dragon = root;
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    // Without a canvas or this HUD the dragon is still complete apart from its indicators, whose
    // pointers are simply not assigned.
    if (Transform* hud = canvas ? canvas->transform()->Find("StageDefaultUI") : nullptr) {
        UI::Image* mask = BuildIndicator("DragonCoolTime", hud);
        UI::Image* maskInfinity = BuildIndicator("DragonCoolTime_Infinity", hud);
        dragon->maskImage = mask;
        dragon->maskImage_Infinity = maskInfinity;
        mgr->coolTime = mask->transform()->parent()->gameObject();
        mgr->coolTime_Infinity = maskInfinity->transform()->parent()->gameObject();
    }
}

}  // namespace Scenes
