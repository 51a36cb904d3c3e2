// Missile: the base of every projectile, the player's and the enemies'. A missile lives on a template with
// a Rigidbody2D, a trigger CircleCollider2D, a ParticleCreater, DetectMissileCollision and ExplosionRange,
// tagged "Missile"; it is pooled and never made or destroyed in play.
//
// Launch protocol: a shooter pops a copy from its pool, writes `shooter`, `missilePool`, `isEnemy` and the
// shot's fields (power-up, bonus, location, muzzle, centre, base plants), then activates it, places it and
// gives it its force. Activating a copy whose `shooter` is unset does nothing, so pool copies stay idle.
// Activation resets the flight, subscribes InitMissile to StageMgr::StageClearEvent (every missile in
// flight finishes when play ends) and, for a player missile, applies the size, critical and piercing
// abilities.
//
// Damage: GetSolidity() is what the missile deals (and what a piece's solidity is compared with). The first
// solid contact with a target piece fixes `penetrateNum` from the penetration table (0 against the player's
// planet); every hit on a piece spends one and explodes through DetectMissileCollision::Explosion; the
// missile finishes when none is left and the blast found a piece. Planes and opposing missiles are hit and
// explode it; it finishes unless it pierces (`isMissileCollision` false).
//
// Endings, each leaving the missile inactive and back in `missilePool`: InitMissile (sound, side missiles,
// particle), PushMissile (sound, particle), OutOfScreenInit (silent; run when the main camera's viewport
// position leaves y > 3, x > 1.05, y < -0.3 or x < -0.05). A missile that is already finishing ignores a
// further ending until it is launched again, so blasts that end each other cannot finish one twice.
// Deactivation raises and clears DieEvent, clears the per-flight fields and ends the StageClearEvent
// subscription.
//
// When the launching shooter is gone (its planet died, its mount was emptied) the missile keeps dealing
// what that shooter gave it at launch. Kinds override the virtual operations; one that overrides a
// MissileCollision overload brings the others in with `using Missile::MissileCollision;`.
// Units: world units, seconds, degrees. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "core/catalogue/ShooterInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "weapons/base/Location.h"
#include "weapons/base/MinMax.h"

class BaseEquipmentMgr;
class CircleCollider2D;
class Destructible;
class DetectMissileCollision;
class Enemy;
class MyPlane;
class ObjectPool;
class ParticleCreater;
class Rigidbody2D;
class Shooter;

class Missile : public Component {
  public:
    static constexpr float kCriticalFactor = 1.5f;
    static constexpr float kPowerUpFactor = 3.f;
    static constexpr float kTutorialCriticalSolidity = 99999.f;

    bool getPowerUpItem = false;
    bool isBonusMissile = false;
    float bonuseMissileValue = 0.f;
    Vector3 originScale{1.f, 1.f, 1.f};
    bool isInstallation = false;
    Ref<DetectMissileCollision> detectMissileCollision;
    Ref<Shooter> shooter;
    Ref<BaseEquipmentMgr> baseMgr;
    Ref<Transform> centerTr;
    Event<Missile*> DieEvent;
    Ref<Transform> shootPoint;
    Location location = Location::Left;
    bool isCrashable = true;
    bool isMissileCollision = true;
    bool isEnemy = false;
    bool isCollision = false;
    float originGravityScale = 1.f;
    float explosionRange = 0.5f;
    Ref<ObjectPool> missilePool;
    Ref<Rigidbody2D> rigidbody2D;
    Ref<ParticleCreater> particleCreater;
    Ref<CircleCollider2D> c2d;
    Event<> InitEvent;
    std::string explosionAudioKey;
    bool isCritical = false;
    bool setAngle = true;
    int penetrateNum = 0;
    int currentPenetrateNum = 0;

    // --- Virtual operations, in slot order -----------------------------------------------------------------
    void Awake() override;
    void OnEnable() override;
    virtual float GetSolidity();
    virtual float GetExplosionRange();
    virtual void SetIncreaseMissileSizeAbility_Size();
    void Update() override;
    void FixedUpdate() override;
    // The rotation (degrees) that faces the flight direction `dir` (the normalised velocity `vel`).
    virtual float GetMissileAngle(Vector2 vel, Vector2 dir);
    virtual void OutOfScreen();
    virtual void MissileCollisionEnter(Destructible* destructible);
    virtual void MissileCollision(Destructible* destructible);
    virtual void MissileCollision(Enemy* enemy);
    virtual void MissileCollision(MyPlane* myPlane);
    virtual void MissileCollision(Missile* missile);
    void OnDisable() override;
    virtual void InitMissile();
    virtual void OutOfScreenInit();
    virtual void PushMissile();
    virtual void SetSpeed(float ratio);
    virtual void InitSpeed();

    // --- The rest ----------------------------------------------------------------------------------------
    // "Ally" for an enemy missile, "Enemy" for a player missile.
    const char* TargetTagName() const;
    // "AllyDestructible" for an enemy missile, "EnemyDestructible" for a player missile.
    const char* DestructibleTargetTagName() const;

    float GetApplyPlantSolidity(float solidity) const;
    float GetIncreaseSolidity_Ability(float solidity) const;
    float SolidityPassiveUprade(float solidity) const;
    void SetCriticalOfAbility();
    void SetPenetratingShotOfAbility();
    static int CaculatePenetrateNum(float missileSolidity, float planetSolidity, int defaultPenetrateNum,
                                    PlanetSize planetSize, std::span<const MinMax> minMaxParams);
    // The collider's left edge, centre and right edge along the missile's right axis (world points).
    std::array<Vector2, 3> GetMissileLeftCenterRight() const;
    void SpwanSideMissile_Ability();
    // Reads nothing of a missile: the death-nova ability for a player shooter that holds it.
    static void SpawnDeathNovaMissile_Ability(Transform* targetTr, Shooter* shooter);

    // The launching shooter's item, side and endless power: the shooter's own while it lives, else what
    // it had when it launched this flight. Kinds that carry an item of their own answer it instead.
    virtual std::shared_ptr<ShooterInfo> ShooterItem() const;
    bool ShooterIsEnemy() const;
    int ShooterInfinityModePower() const;
    // Whether the missile is flying and not already finishing.
    bool IsFlying() const;
    // The number of this flight, unique across every missile and launch: a routine that outlives a flight
    // compares it to tell a copy launched again from the flight it started with.
    uint64_t Flight() const { return flight_; }
    // Arms the death-nova ability on the first core piece of `piece`'s planet: once that planet is removed
    // the launching shooter's ability fires from there.
    void ArmDeathNova(Destructible& piece);

  protected:
    // The damage number of this missile (GetSolidity) at its position, critical when it is critical or
    // powered up.
    void PopDamageNumber();
    // Takes the missile out of play: `isCollision` cleared, deactivated, pushed back to its pool.
    void Finish();
    // False (and nothing happens) when the missile is already finishing or not in play; kinds with a finish
    // of their own start with it, so that blasts that end each other end each missile once.
    bool BeginFinish();

  private:
    ScopedConnection clearConnection_;
    bool inFlight_ = false;
    bool finishing_ = false;
    uint64_t flight_ = 0;
    struct Launch {
        std::shared_ptr<ShooterInfo> info;
        bool isEnemy = false;
        int infinityModePower = 0;
    } launch_;
};
