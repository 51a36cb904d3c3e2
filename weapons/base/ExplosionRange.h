// ExplosionRange: the query component of a projectile (on the missile's object, beside Missile and
// DetectMissileCollision), and CollisionList, one query's answer.
//
// GetObjectInExplosionRange(pos, range) sorts every collider overlapping the circle (in the physics query's
// order: nearest first) into the first list that fits: `planetList` when its tag is the missile's target
// piece tag ("EnemyDestructible" for a player missile, "AllyDestructible" for an enemy's) and it carries a
// Destructible; else `missileList` when it carries a Missile (the exploding missile itself included);
// else `enmeyList` when it carries an Enemy. Pieces of the missile's own side are never listed. A range
// that is negative or not finite queries a point. Every query makes a fresh list; raw pointers, good for
// the current frame. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Destructible;
class Enemy;
class Missile;

struct CollisionList {
    std::vector<Enemy*> enmeyList;
    std::vector<Missile*> missileList;
    std::vector<Destructible*> planetList;
};

class ExplosionRange : public Component {
  public:
    CollisionList GetObjectInExplosionRange(Vector2 pos, float explosionRange) const;
};
