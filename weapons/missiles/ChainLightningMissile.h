// ChainLightningMissile: a hit becomes a bolt that jumps from the object touched to the nearest hostile
// plane (of its target side) or opposing missile within `chainRange` (measured in the plane), again and
// again, up to `chainNum` objects in all; every plane on the chain is hit and every missile finished, and
// one bolt (Lightning, from the child pool) is drawn through them. A planet hit chains from the piece once
// the missile has pierced all it may (the piece is only the bolt's first point). A missile chains once per
// flight: later contacts of a piercing missile act as a plain missile's. Main thread only.
#pragma once

#include <vector>

#include "weapons/base/MultiPoolMissile.h"

class ChainLightningMissile : public MultiPoolMissile {
  public:
    using Missile::MissileCollision;

    static constexpr const char* kSound = "ShootLightning";

    int chainNum = 3;
    int currentChainNum = 0;
    float chainRange = 2.5f;
    std::vector<Ref<GameObject>> chainedGobjList;

    void OnEnable() override;
    void MissileCollision(Destructible* destructible) override;
    void MissileCollision(Enemy* enemy) override;
    void MissileCollision(MyPlane* myPlane) override;
    void MissileCollision(Missile* missile) override;
    void InitMissile() override;

    void StartChainLightning(GameObject* start, GameObject* target);
    GameObject* FindNearestObj(GameObject* start) const;
    void CreateLightning();
    // Whether this flight has drawn its chain.
    bool HasChained() const { return chained_; }

  private:
    bool Qualifies(Collider2D& c) const;
    // A plane or missile contact: the chain from it, then the finish unless the missile pierces.
    void ChainFrom(GameObject* touched);

    Ref<Destructible> landingPiece_;
    bool chained_ = false;
};
