// MountSpots: where the seven shooter mounts of a planet stand on its rim, the player's loadout and every
// enemy turret set alike: main on top, then the side, side-bottom and bottom pairs further round, left
// before right. Angles in degrees from the set's up axis, positive to the right (clockwise).
//
// MakeMount builds one mount object under `set`, `radius` world units out along its spot's angle and
// turned to face outward, with its ShooterEquipment's side and centre set; the caller wires the rest.
#pragma once

#include "weapons/base/Location.h"

class ShooterEquipment;
class Transform;

namespace MountSpots {

struct Spot {
    const char* name;
    Location location;
    float angle;
};

inline constexpr Spot kSpots[] = {
    {"Main", Location::Center, 0.f},
    {"Side_Left", Location::Left, -40.f},
    {"Side_Right", Location::Right, 40.f},
    {"SideBottom_Left", Location::Left, -80.f},
    {"SideBottom_Right", Location::Right, 80.f},
    {"Bottom_Left", Location::Left, -120.f},
    {"Bottom_Right", Location::Right, 120.f},
};

ShooterEquipment* MakeMount(Transform* set, const Spot& spot, float radius, Transform* centre);

}  // namespace MountSpots
