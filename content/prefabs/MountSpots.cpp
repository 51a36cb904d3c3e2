/*
 * Turns a spot's angle into a mount's place and heading on the rim.
 */
#include "content/prefabs/MountSpots.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "weapons/base/ShooterEquipment.h"

namespace MountSpots {

ShooterEquipment* MakeMount(Transform* set, const Spot& spot, float radius, Transform* centre) {
    GameObject* go = GameObject::Create(spot.name, set);
    // Sine gives x because angles start at up: 40 degrees at radius 1 lands at (0.64, 0.77),
    // turned by -40.
    float rad = spot.angle * Mathf::Deg2Rad;
    go->transform()->SetLocalPosition({std::sin(rad) * radius, std::cos(rad) * radius, 0.f});
    go->transform()->SetLocalRotation(-spot.angle);
    auto* mount = go->AddComponent<ShooterEquipment>();
    mount->location = spot.location;
    mount->centerTr = centre;
    return mount;
}

}  // namespace MountSpots
