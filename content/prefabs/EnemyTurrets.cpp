/*
 * Builds the planet's turret ring by nesting objects: the root holds the ring, the ring holds the
 * sets, and each set holds its seven mounts. Turning the ring therefore turns all of them, while
 * each set keeps its own offset.
 */
#include "content/prefabs/EnemyTurrets.h"

#include <algorithm>
#include <string>

#include "content/prefabs/MountSpots.h"
#include "engine/core/GameObject.h"
#include "weapons/base/ShooterEquipment.h"
#include "world/enemies/EnemyEquipment.h"
#include "world/enemies/EnemyPlanet.h"

namespace EnemyTurrets {

namespace {
constexpr float kDown = 180.f;
constexpr float kMountStep = 40.f;  // between neighbouring mounts of a set
}  // namespace

void Build(GameObject& root, EnemyPlanet& planet, const RingSpec& spec) {
    GameObject* ring = GameObject::Create("Round", root.transform());
    ring->transform()->SetLocalRotation(kDown);
    planet.round = ring->transform();
    const int sets = std::max(1, spec.sets);
    for (int k = 0; k < sets; ++k) {
        GameObject* set = GameObject::Create("Equipment_" + std::to_string(k), ring->transform());
        // With two sets the offsets are 0° and 20°, with four 0°, 10°, 20° and 30°. Dividing by
        // the set count keeps the last one short of the next mount.
        set->transform()->SetLocalRotation(kMountStep * static_cast<float>(k) / static_cast<float>(sets));
        auto* equipment = set->AddComponent<EnemyEquipment>();
        if (!spec.loadouts.empty())
            equipment->equipmentInfoes = spec.loadouts[std::min<size_t>(k, spec.loadouts.size() - 1)];
        // Filled in kSpots order and read back by index below, so kSpots must hold exactly seven
        // spots, ordered main, side, side-bottom, bottom, left before right.
        ShooterEquipment* mounts[7];
        int i = 0;
        for (const MountSpots::Spot& spot : MountSpots::kSpots) {
            mounts[i] = MountSpots::MakeMount(set->transform(), spot, spec.radius, root.transform());
            mounts[i++]->isEnemy = true;
        }
        equipment->mainEquipment = mounts[0];
        equipment->sideEquipment_L = mounts[1];
        equipment->sideEquipment_R = mounts[2];
        equipment->sideBottomEquipment_L = mounts[3];
        equipment->sideBottomEquipment_R = mounts[4];
        equipment->bottomEquipment_L = mounts[5];
        equipment->bottomEquipment_R = mounts[6];
        planet.equipments.push_back(equipment);
    }
}

}  // namespace EnemyTurrets
