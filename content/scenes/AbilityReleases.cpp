/*
 * Supplies the ability panel with the things its cards release and with two extra shooter mounts
 * on the player's planet. The templates are handed over as pointers to function statics, while the
 * mounts are real objects, built hidden from the planet's main mount and stored on the panel. The
 * planet's loadout and its main mount must therefore exist first; without them the panel gets its
 * templates but no mounts. The boss plane's spawner is separate and needs no panel.
 */
#include "content/scenes/AbilityReleases.h"

#include "content/prefabs/AbilityPrefabs.h"
#include "content/prefabs/MountSpots.h"
#include "engine/core/GameObject.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/ExtraShooterMount.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/spawn/BoseAirplaneSpawn.h"

namespace Scenes {

namespace {

// Between the main mount and the side pair, one to each side.
constexpr MountSpots::Spot kExtraSpots[] = {
    {"Shooter_Num5", Location::Left, -20.f},
    {"Shooter_Num6", Location::Right, 20.f},
};

GameObject* MakeExtraMount(ShooterEquipmentMgr* loadout, const MountSpots::Spot& spot) {
    ShooterEquipment* main = loadout->main.get();
    if (!main) return nullptr;
    Vector3 at = main->transform()->localPosition();
    // The new mount sits as far from the loadout's centre as the main one; a main mount at (3, 4)
    // gives a radius of 5. Depth is ignored.
    float radius = Vector2(at).magnitude();
    ShooterEquipment* mount = MountSpots::MakeMount(loadout->transform(), spot, radius, main->centerTr.get());
    mount->aim = main->aim;
    mount->baseMgr = main->baseMgr;
    auto* extra = mount->gameObject()->AddComponent<ExtraShooterMount>();
    extra->mount = mount;
    extra->source = main;
    mount->gameObject()->SetActive(false);
    return mount->gameObject();
}

}  // namespace

void BuildAbilityReleases(AbilitySelect_UI* panel) {
    // Static because the panel keeps these addresses: plain locals would leave it with dangling
    // pointers.
    static const Template side = Prefabs::SideMissilePref();
    static const Template nova = Prefabs::DeathNovaMissilePref();
    static const Template pets[3] = {Prefabs::PetPref(1), Prefabs::PetPref(2), Prefabs::PetPref(3)};
    static const Template ally = Prefabs::MyPlanePref();
    panel->sideMissilePref = &side;
    panel->deathNovaMissilePref = &nova;
    panel->pet_1 = &pets[0];
    panel->pet_2 = &pets[1];
    panel->pet_3 = &pets[2];
    panel->myPlaneObj = &ally;

    ShooterEquipmentMgr* loadout = nullptr;
    // Both names must match, as another planet may have a "Shooters_1" too. With several matches
    // the last wins.
    for (auto* l : GameObject::FindObjectsOfType<ShooterEquipmentMgr>(true))
        if (l->gameObject()->name == "Shooters_1" && l->transform()->root()->gameObject()->name == "MyPlanet")
            loadout = l;
    if (!loadout) return;
    panel->shooterNum5 = MakeExtraMount(loadout, kExtraSpots[0]);
    panel->shooterNum6 = MakeExtraMount(loadout, kExtraSpots[1]);
}

void BuildBosePlaneSpawn() {
    auto* spawn = GameObject::Create("BoseAirplaneSpawn")->AddComponent<BoseAirplaneSpawn>();
    spawn->bosePref = Prefabs::BoseAirplanePref();
}

}  // namespace Scenes
