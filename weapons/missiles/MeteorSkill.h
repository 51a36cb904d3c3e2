// MeteorSkill: the shower object the skill shooter pops from its pool; its meteors (MeteorMissile) are its
// children. Activated with `skillPool` set it launches all but its last meteor, or, for a bonus shot, all
// of them with the last as the bonus missile at the ability's value. When every meteor it launched has
// ended (a hit, the bottom of the screen, the end of play) it goes back to `skillPool`, so continuous fire
// never piles showers up. A shower without `skillPool` stays inert. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/AbilityInfo.h"
#include "engine/core/Component.h"

class MeteorMissile;
class ObjectPool;

class MeteorSkill : public Component {
  public:
    std::shared_ptr<AbilityInfo> info;
    std::vector<Ref<MeteorMissile>> missileList;
    Ref<ObjectPool> skillPool;
    bool isBonusMissile = false;

    void OnEnable() override;
    void Update() override;

  private:
    bool launched_ = false;
};
