// The player's planet of "Main": two skin pieces (the outer skin, which the skin relay redresses, and the
// core inside it), seven mounts around the skin and the red screen flash of a hit.
#include "content/scenes/PlayerPlanet.h"

#include <string>

#include "content/art/EffectArt.h"
#include "content/art/Palette.h"
#include "content/prefabs/MountSpots.h"
#include "content/prefabs/PlanetPieces.h"
#include "content/prefabs/Prefabs.h"
#include "content/scenes/SceneKit.h"
#include "core/turn/CannonAim.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "lobby/skins/SkinEquipment.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/HitEffect.h"
#include "world/planet/Planet.h"

namespace Scenes {

namespace {

// The two pieces are sized to match each other: 0.34 of the skin's 180 texels is 61.2, just under
// the core's 62, so a change to one asks for a change to the other. Sorting order 6 draws the core
// over the skin's 5.
struct PlanetTuning {
    Vector3 position{0.f, -3.2f, 0.f};
    // The skin pieces' solidity until a skin is dressed (the first skin's value).
    float solidity = 20.f;
    PlanetPieces::PieceSpec skin{.name = "Skin",
                                 .texels = 180,
                                 .innerFraction = 0.34f,
                                 .look = PlanetLook::Jungle,
                                 .seed = 7,
                                 .sortingOrder = 5};
    PlanetPieces::PieceSpec core{.name = "Core",
                                 .texels = 62,
                                 .look = PlanetLook::Lava,
                                 .seed = 8,
                                 .isCenter = true,
                                 .sortingOrder = 6};
};
const PlanetTuning kPlanet{};

constexpr float kMountRadius = 0.82f;  // world units from the planet's centre

struct ComeBackLook {
    int count = 24;
    float lifetime = 0.6f;
    float speedMin = 1.f, speedMax = 2.5f;
    float size = 0.12f;
    Color32 color = Palette::Gold;
};
const ComeBackLook kComeBack{};

ParticleSystem* MakeComeBackParticle(Transform* parent) {
    auto* ps = GameObject::Create("ComeBackParticle", parent)->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = kComeBack.lifetime;
    ps->rateOverTime = 0.f;
    ps->bursts = {{0.f, kComeBack.count}};
    ps->startLifetime = {kComeBack.lifetime, kComeBack.lifetime};
    ps->startSpeed = {kComeBack.speedMin, kComeBack.speedMax};
    ps->startSize = {kComeBack.size, kComeBack.size};
    ps->colorOverLifetime = {.enabled = true, .from = Color(kComeBack.color), .to = Color::clear()};
    ps->sprite = Sprite::Create(EffectArt::Dot(16, Palette::White));
    ps->sortingOrder = 50;
    return ps;
}

// Loadout n (0 to 3) sits a quarter turn back per number, so that the endless selector's turn of the
// planet by n quarter turns brings it upright.
ShooterEquipmentMgr* MakeLoadout(Transform* skin, Transform* centre, CannonAim* aim, int n) {
    GameObject* group = GameObject::Create("Shooters_" + std::to_string(n + 1), skin);
    // The group hangs on the skin and turns with it. For n = 1 the local turn is -90 degrees, so a
    // planet turned by +90 brings it to 0; n = 3 sits at -270 and needs +270.
    group->transform()->SetLocalRotation(-90.f * static_cast<float>(n));
    auto* loadout = group->AddComponent<ShooterEquipmentMgr>();
    // The order here must follow MountSpots::kSpots, because the loop pairs spot and slot by
    // position alone; reordering one list would put mounts in the wrong fields. There must be no
    // more spots than these seven slots, as the index is not checked.
    Ref<ShooterEquipment>* slots[] = {&loadout->main,
                                      &loadout->side_left,
                                      &loadout->side_right,
                                      &loadout->sideBottom_left,
                                      &loadout->sideBottom_right,
                                      &loadout->bottom_left,
                                      &loadout->bottom_right};
    int i = 0;
    for (const MountSpots::Spot& spot : MountSpots::kSpots) {
        ShooterEquipment* mount = MountSpots::MakeMount(group->transform(), spot, kMountRadius, centre);
        // The four loadouts share this one aim, which sits on the planet's root.
        mount->aim = aim;
        *slots[i++] = mount;
    }
    return loadout;
}

// The hub's skin holder dresses these pieces, the passive repairs go to the skin, the relay takes over.
void WireLobby(Destructible* skin, Destructible* core, DestroyPlanet* death) {
    EquipmentMgr* hub = GameObject::FindObjectOfType<EquipmentMgr>(true);
    // Both holders are tested before use, so the planet can also be built in a scene without a hub
    // or with a partly filled one.
    if (hub && hub->skinEquipment) {
        hub->skinEquipment->myPlanet = skin;
        hub->skinEquipment->myPlanet2 = core;
        hub->skinEquipment->myPlanetSpriteRenderer = skin->GetComponent<SpriteRenderer>();
    }
    if (hub && hub->passiveEquipment) hub->passiveEquipment->skin = skin;
    // When the search finds no relay, the field is set to null.
    death->relay = GameObject::FindObjectOfType<RelayGroup_UI>(true);
}

}  // namespace

void BuildPlayerPlanet() {
    GameObject* root = GameObject::Create("MyPlanet");
    root->transform()->SetPosition(kPlanet.position);
    auto* planet = root->AddComponent<Planet>();
    auto* aim = root->AddComponent<CannonAim>();

    // kPlanet is const, so its spec is copied before the solidity is filled in; skin and core both
    // start from the same 20.
    PlanetPieces::PieceSpec skinSpec = kPlanet.skin;
    skinSpec.solidity = kPlanet.solidity;
    Destructible* skin = PlanetPieces::MakePiece(root->transform(), "AllyDestructible", skinSpec);
    PlanetPieces::PieceSpec coreSpec = kPlanet.core;
    coreSpec.solidity = kPlanet.solidity;
    // The core's parent is the skin, not the root, so it follows the skin's movement and rotation.
    Destructible* core = PlanetPieces::MakePiece(skin->transform(), "AllyDestructible", coreSpec);

    GameObject* skinObject = skin->gameObject();
    auto* hit = skinObject->AddComponent<HitEffect>();
    hit->isAlly = true;
    hit->planet = planet;
    // The particles hang on the root rather than on the skin, so switching the skin object off
    // does not take them with it.
    hit->particle = MakeComeBackParticle(root->transform());
    UI::Canvas* canvas = GameObject::FindObjectOfType<UI::Canvas>(true);
    if (!canvas) canvas = SceneKit::MakeCanvas();
    // A zero size with stretch fills the canvas. The panel starts clear and is no raycast target,
    // since an image this wide would otherwise take the taps meant for the controls beneath it.
    UI::Image* panel = SceneKit::MakeImage("HitPanel", canvas->transform(),
                                           {.size = {0.f, 0.f}, .stretch = true}, Color::clear());
    panel->raycastTarget = false;
    hit->hitPanelImage = panel;
    auto* death = skinObject->AddComponent<DestroyPlanet>();
    death->planet = planet;
    death->DestroyParticle = Prefabs::PlanetExplosion();

    // Wire takes the death and hit components and both pieces, so it has to come after all of them
    // are made.
    PlanetPieces::Wire(planet, death, hit, root->transform(), {skin, core});
    for (int n = 0; n < 4; ++n) MakeLoadout(skin->transform(), root->transform(), aim, n);
    WireLobby(skin, core, death);
}

}  // namespace Scenes
