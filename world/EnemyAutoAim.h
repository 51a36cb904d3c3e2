// EnemyAutoAim: the fight of an enemy planet, on its root object: every volley it picks one turret set,
// turns the turret ring (EnemyPlanet::round) toward the player's target piece (EnemyMgr::targetDestructible)
// by the bearing difference, an elevation correction and a random error, fires every shooter of the set,
// and waits the planet's shootSpeed. DontMove(seconds) freezes aiming, firing and the planet's movement
// behaviours; freezes overlap and count (`dontMoveCnt`). Angles in degrees, scaled time. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class EnemyEquipment;
class EnemyPlanet;
class Shooter;

class EnemyAutoAim : public Component {
  public:
    static constexpr float kFirstVolleyWait = 1.5f;
    static constexpr float kTurnStepWait = 0.01f;

    Ref<Transform> centerTr;
    Ref<EnemyPlanet> enemyPlanet;
    float randomValue = 7.f;
    bool isFreeze = false;
    int dontMoveCnt = 0;
    float force = 1800.f;
    float gravity = 9.81f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Frozen while any freeze is in progress.
    bool IsFrozen() const { return dontMoveCnt > 0; }
    void DontMove(float seconds);
    void StartShoot();
    EnemyEquipment* SelectEquipmentInfo();
    float GetInitAimAngle(Transform* shootPoint);
    float GetPreciseAimAngle(Transform* shootPoint);
    void Shoot(const std::vector<Ref<Shooter>>& shooters);

    Routine AutoShooter();
    Routine AutoShoot(EnemyEquipment* equipment);
    Routine AutoAim(Shooter* shooter);
    Routine _DontMove(float seconds);
};
