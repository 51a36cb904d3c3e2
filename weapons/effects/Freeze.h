// Freeze: what an ice missile (homing or trail) does where it finishes on a planet, by the piece's tag.
// - "EnemyDestructible": unless the planet is already being destroyed, its root freezes for `slowTime`
//   (EnemyAutoAim::DontMove in a stage, the hazard's IFreeze in the endless mode) and an ice overlay
//   from `overlays` covers it at the planet's hit-effect object.
// - "AllyDestructible": "IceBreak" and the player's turn gauge at half speed for `slowTime` (Move).
#pragma once

class Destructible;
class ObjectPool;

namespace Freeze {

void OnLastLayer(Destructible& piece, float slowTime, ObjectPool* overlays);

}  // namespace Freeze
