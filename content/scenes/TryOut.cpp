#include "content/scenes/TryOut.h"

#include "core/hud/Reloading_UI.h"
#include "core/turn/CannonAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/hangar/PreviewMgr.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/enemies/EnemyEquipment.h"

namespace Scenes {

namespace {

struct RangeTuning {
    // Straight above the player's planet, under the lobby's relay strip, well below the top of an upright
    // shot of the starting launcher.
    Vector3 target{0.f, -0.3f, 0.f};
    const char* planet = "Prefabs/EnemyPlanets/Small_Default";
    const char* turret = "SingleMissileShooter";
};
const RangeTuning kRange{};

// A rock of the first world carrying a loadout of its own, as the try-out arms it.
Template TrainingPlanet() {
    const Template* base = Resources::Load(kRange.planet);
    if (!base || !base->build) return {};
    Template rock = *base;
    rock.name = "PreviewPlanet";
    rock.build = [build = base->build](GameObject& go) {
        build(go);
        if (auto* turrets = go.GetComponentInChildren<EnemyEquipment>(true)) {
            turrets->equipmentInfoes = {};
            turrets->equipmentInfoes.mainShooter = kRange.turret;
        }
    };
    return rock;
}

}  // namespace

void BuildTryOut() {
    PreviewMgr* preview = GameObject::FindObjectOfType<PreviewMgr>(true);
    if (!preview) return;
    if (CannonAim* aim = GameObject::FindObjectOfType<CannonAim>(true)) preview->aim = aim;
    if (EquipmentMgr* hub = GameObject::FindObjectOfType<EquipmentMgr>(true))
        preview->equipmentMgr = hub->mainShooterEquipmentMgr;
    preview->reloading = GameObject::FindObjectOfType<Reloading_UI>(true);
    preview->poolParent = GameObject::Create("PreviewPools");
    GameObject* spot = GameObject::Create("PreviewPoint");
    spot->transform()->SetPosition(kRange.target);
    preview->previewTr = spot->transform();
    preview->previewPref = TrainingPlanet();

    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    Transform* back =
        canvas ? canvas->transform()->Find("BackPreviewButtonGroup/BackPreviewButton") : nullptr;
    if (back) back->gameObject()->AddComponent<BackPreviewButton>();
}

}  // namespace Scenes
