// Ramming: what an endless hazard (an obstacle or the boss) does when it flies into the player's planet.
// - IsPlayerPart: the touching collider is a piece of the player's planet ("AllyDestructible") or one of
//   its mounted shooters ("MyShooter").
// - ShieldUp: the player's shield (SpawnMgr_Infinity::shield) is active, so a ram makes no hole.
// - Explode: for every collider in the circle of `range` round `at` whose object carries a Destructible
//   tagged "AllyDestructible", in the order found: a copy of `effect` at `at`, "MineExplosion" at volume 1
//   (the sound table drops the repeats) and a hole of `range` in that piece.
// - RamRelay_Infinity: on each piece of a hazard whose ram lives on its root: forwards the piece's
//   contacts (enter and stay) to `target`, since contacts reach only the touching collider's own object.
// Units: world units. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"

class Collider2D;

namespace Ramming {

bool IsPlayerPart(const Collider2D* other);
bool ShieldUp();
void Explode(Vector2 at, float range, const Template& effect);

}  // namespace Ramming

class RamRelay_Infinity : public Component {
  public:
    Ref<Component> target;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerStay2D(Collider2D* other) override;
};
