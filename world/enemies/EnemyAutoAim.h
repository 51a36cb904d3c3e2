// EnemyAutoAim: the fight of an enemy planet, on its root object next to its EnemyPlanet.
//
// Volleys (AutoShooter, started when the object starts and by StartShoot): 1.5 s after the start, and
// for as long as this object and the player's target piece (EnemyMgr::targetDestructible) are active,
// one volley follows the other: pick one turret set uniformly (SelectEquipmentInfo), aim with the
// shooter of its main mount (AutoAim), fire every shooter of the set once with strength 1 (Shoot), then
// wait the planet's shootSpeed. A set without shooters still waits. A planet without a turret set logs
// one line and never fires.
//
// Aiming: a = the bearing difference from centerTr between the shoot point and the target, in
// (-180, 180] (GetInitAimAngle), plus the elevation correction of a missile launched at force / 100
// under `gravity` (GetPreciseAimAngle; none for a shooter that fires straight, a beam), plus a uniform error
// in [-randomValue, randomValue] (set to 0 for good by the first volley aimed during the first-run tutorial).
// The ring (EnemyPlanet::round) then turns floor(|a|) + 1 steps of one degree, one step per 0.01 s (at most
// one per frame), counter-clockwise for a > 0 and clockwise otherwise. An undefined elevation (the target out
// of the missile's reach) turns nothing for that volley; the set fires all the same.
//
// Freezes: DontMove(seconds) counts one freeze for that long (`dontMoveCnt`); `isFreeze` stays set until
// the last running freeze ends. A frozen planet neither starts a turn nor fires (a turn under way
// finishes), and its movement behaviours pause (IsPlanetFrozen).
//
// Events, held while the object is active: the planet's own death and StageMgr::StageClearEvent stop
// every routine (volleys and freezes). StageMgr::StageContinuEvent clears any freeze left over from the
// end of play and starts the volleys again, unless the planet has died. Angles in degrees (positive
// counter-clockwise for turns, clockwise from up for bearings), seconds of scaled time. Main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class EnemyEquipment;
class EnemyPlanet;
class Shooter;

class EnemyAutoAim : public Component {
  public:
    static constexpr float kFirstVolleyWait = 1.5f;
    static constexpr float kTurnStepWait = 0.01f;
    static constexpr float kShootStrength = 1.f;

    // Null until Start, which then takes the planet's centerTr.
    Ref<Transform> centerTr;
    Ref<EnemyPlanet> enemyPlanet;
    float randomValue = 7.f;  // half-width of the aim error, degrees
    bool isFreeze = false;
    int dontMoveCnt = 0;
    float force = 1800.f;  // launch strength assumed by the aim; speed = force / 100
    float gravity = 9.81f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Frozen while any freeze is in progress.
    bool IsFrozen() const { return dontMoveCnt > 0; }
    // Whether the planet `part` belongs to is frozen: the nearest EnemyAutoAim on its object or above it
    // (false without one).
    static bool IsPlanetFrozen(const Component& part);
    // Nothing on an inactive object.
    void DontMove(float seconds);
    // (Re)starts the volley loop; one loop runs at a time.
    void StartShoot();
    // One of enemyPlanet's live turret sets, drawn uniformly; null when it has none.
    EnemyEquipment* SelectEquipmentInfo();
    // 0 without a shoot point or a target.
    float GetInitAimAngle(Transform* shootPoint);
    // NaN when the elevation is undefined; 0 without a shoot point or a target.
    float GetPreciseAimAngle(Transform* shootPoint);
    // Shoot(1) on every live shooter, in order, unless frozen.
    void Shoot(const std::vector<Ref<Shooter>>& shooters);

    Routine AutoShooter();
    Routine AutoShoot(EnemyEquipment* equipment);
    Routine AutoAim(Shooter* shooter);
    Routine _DontMove(float seconds);

  private:
    static constexpr const char* kVolleyRoutine = "AutoShooter";
    static constexpr const char* kFreezeRoutine = "_DontMove";

    Transform* Center() const;
    // The player's target piece when it is active in the scene.
    Transform* ActiveTarget() const;
    std::optional<float> PreciseAim(Transform* shootPoint) const;
    void StopFight();
    void Continue();

    ScopedConnection dieConnection_;
    ScopedConnection clearConnection_;
    ScopedConnection continueConnection_;
    bool dead_ = false;
};
