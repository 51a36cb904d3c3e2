/*
 * Carries a projectile through one flight after another on the same pooled object. OnEnable()
 * starts a flight from the shooter, which must be set before the activation, and OnDisable() wipes
 * what belonged to that flight. In between, the contact component calls the MissileCollision()
 * overloads, which set off its Explosion() and decide whether the missile goes on. Each ending
 * passes BeginFinish(), so only the first one counts, and then Finish(), which deactivates and
 * pools the object.
 */
#include "weapons/base/Missile.h"

#include <limits>

#include "core/anim/ParticleCreater.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/MyExtension.h"
#include "core/framework/ObjectPool.h"
#include "core/hud/DamageIndicatorMgr_UI.h"
#include "core/stage/StageMgr.h"
#include "core/tutorial/Tutorial.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/SolidityRatio.h"
#include "world/planes/Enemy.h"
#include "world/planes/MyPlane.h"
#include "world/planet/Destructible.h"
#include "world/planet/HitEffect.h"
#include "world/planet/Planet.h"
#include "world/planet/PlayContext.h"

// --- Creation, activation, deactivation --------------------------------------------------------------------

void Missile::Awake() {
    // Taken once at creation, so size bonuses start from the same scale at each launch and do not
    // pile up on a reused missile.
    originScale = transform()->localScale();
    c2d = GetComponent<CircleCollider2D>();
    rigidbody2D = GetComponent<Rigidbody2D>();
    particleCreater = GetComponent<ParticleCreater>();
    detectMissileCollision = GetComponent<DetectMissileCollision>();
    if (rigidbody2D) originGravityScale = rigidbody2D->gravityScale;
}

void Missile::OnEnable() {
    finishing_ = false;
    // Without a shooter no flight begins: `inFlight_` stays false, so contacts and the off-screen
    // test are ignored.
    if (!shooter) return;
    isCritical = false;
    currentPenetrateNum = 0;
    // This copy stands in for the shooter if it is gone before the missile lands; while the
    // shooter lives, its current values are used.
    launch_ = {shooter->info, shooter->isEnemy, shooter->infinityModePower};
    static uint64_t flights = 0;
    // The counter is shared by all missiles, so a reused object gets a new number for each flight.
    flight_ = ++flights;
    if (StageMgr* stage = StageMgr::Instance())
        clearConnection_ = Listen(stage->StageClearEvent, [this] { InitMissile(); });
    isInstallation = false;
    // The default goes in before the ability setters, since SetPenetratingShotOfAbility() may turn
    // it off. Enemy missiles skip the setters and keep it.
    isMissileCollision = true;
    if (!shooter->isEnemy) {
        SetIncreaseMissileSizeAbility_Size();
        SetCriticalOfAbility();
        SetPenetratingShotOfAbility();
    }
    if (rigidbody2D) {
        rigidbody2D->gravityScale = originGravityScale;
        rigidbody2D->velocity = Vector2::zero();
    }
    // Set last, once the state of the new flight is complete.
    inFlight_ = true;
}

void Missile::OnDisable() {
    inFlight_ = false;
    // Listeners run before the resets below, so they still see the power-up, bonus and layer
    // values of the flight. Clearing the event afterwards limits each subscription to one flight.
    if (DieEvent.Count() > 0) DieEvent.Raise(this);
    getPowerUpItem = false;
    DieEvent.Clear();
    penetrateNum = 0;
    currentPenetrateNum = 0;
    clearConnection_.Disconnect();
    isBonusMissile = false;
    bonuseMissileValue = 0.f;
}

// --- The launching shooter ---------------------------------------------------------------------------------

std::shared_ptr<ShooterInfo> Missile::ShooterItem() const {
    return shooter ? shooter->info : launch_.info;
}

bool Missile::ShooterIsEnemy() const {
    return shooter ? shooter->isEnemy : launch_.isEnemy;
}

int Missile::ShooterInfinityModePower() const {
    return shooter ? shooter->infinityModePower : launch_.infinityModePower;
}

bool Missile::IsFlying() const {
    return inFlight_ && !finishing_;
}

// --- Damage
// --------------------------------------------------------------------------------------------------

float Missile::GetSolidity() {
    if (isEnemy) {
        if (PlayContext::IsPreview()) return 1.f;
        if (InfinityModeMgr::IsInfinityMode()) return static_cast<float>(ShooterInfinityModePower());
        StageMgr* stage = StageMgr::Instance();
        float s = stage ? stage->IncreaseEnemyMissileSolidity(stage->initEnemyMissileSolidity) : 0.f;
        if (!Tutorial::IsTutorialFirst()) return s;
        // Asking for the solidity also rewrites `isCritical` here, so the call is not a pure read.
        isCritical = PlayContext::TutorialCriticalShot();
        return isCritical ? kTutorialCriticalSolidity : 1.f;
    }
    std::shared_ptr<ShooterInfo> item = ShooterItem();
    float s = item ? item->info.solidity : 0.f;
    // Each step works on the result of the one before, so the bonuses multiply. A base of 10 with
    // a plant sum of 0.2 becomes 12, an ability of 50 percent makes it 18, and a bonus value of
    // 0.5 leaves 9.
    s = GetApplyPlantSolidity(s);
    s = GetIncreaseSolidity_Ability(s);
    s = SolidityPassiveUprade(s);
    if (isCritical) s *= kCriticalFactor;
    if (isBonusMissile) s *= bonuseMissileValue;
    if (getPowerUpItem) s *= kPowerUpFactor;
    return s;
}

float Missile::GetApplyPlantSolidity(float solidity) const {
    std::shared_ptr<ShooterInfo> item = ShooterItem();
    int category = item ? item->categoryNumber : -1;
    float sum = PlayContext::PlantBonus(&PlantStat::missileSolidity, [category](PlantType type) {
        return PlayContext::PlantFitsCategory(type, category);
    });
    return solidity + sum * solidity;
}

float Missile::GetIncreaseSolidity_Ability(float solidity) const {
    std::shared_ptr<AbilityInfo> a = PlayContext::HeldAbility(AbilityFileName::IncreaseSolidity);
    if (!a) return solidity;
    // The ability's numbers are percentages: default 20, upgrade 10 and level 2 give 40, which
    // turns a solidity of 10 into 14.
    return (a->defaultValue + a->upgradeValue * static_cast<float>(a->level)) * solidity / 100.f + solidity;
}

float Missile::SolidityPassiveUprade(float solidity) const {
    return PlayContext::PassivePowerUp() * solidity;
}

void Missile::SetCriticalOfAbility() {
    std::shared_ptr<AbilityInfo> a = PlayContext::HeldAbility(AbilityFileName::Critical);
    // Rolled once per launch, so all hits of a flight share the result. Default 10, upgrade 5 and
    // level 2 give a chance of 0.1 + 0.1 = 0.2.
    isCritical = a && Random::value() <=
                          a->defaultValue / 100.f + a->upgradeValue * static_cast<float>(a->level) / 100.f;
}

void Missile::SetPenetratingShotOfAbility() {
    // Off means that planes and opposing missiles no longer stop this missile; planet pieces still
    // do, through the layer count.
    isMissileCollision = !PlayContext::HeldAbility(AbilityFileName::PenetratingShot);
}

float Missile::GetExplosionRange() {
    if (!ShooterIsEnemy()) {
        // The same factor scales the sprite in SetIncreaseMissileSizeAbility_Size(): a value of
        // 0.25 turns a range of 2 into 2.5.
        if (std::optional<float> v = PlayContext::HeldAbilityValue(AbilityFileName::IncreaseMissileSize))
            return explosionRange * (*v + 1.f);
    }
    return explosionRange;
}

void Missile::SetIncreaseMissileSizeAbility_Size() {
    std::optional<float> v = PlayContext::HeldAbilityValue(AbilityFileName::IncreaseMissileSize);
    transform()->SetLocalScale(v ? originScale * (*v + 1.f) : originScale);
}

int Missile::CaculatePenetrateNum(float missileSolidity, float planetSolidity, int defaultPenetrateNum,
                                  PlanetSize planetSize, std::span<const MinMax> minMaxParams) {
    float ratio = SolidityRatio(missileSolidity, planetSolidity, std::numeric_limits<float>::infinity());
    bool sizeListed = false;
    for (const MinMax& row : minMaxParams) {
        if (row.planetSize != planetSize) continue;
        sizeListed = true;
        // Rows are half-open, so on a Big planet a ratio of exactly 1 skips the row ending at 1
        // and takes the next, for 3 layers. An infinite ratio fits the row whose max is -1.
        if (ratio >= row.min && (ratio < row.max || row.max == -1.f)) return row.penetrateNum;
    }
    // A Middle planet at ratio 0.5 lies below its first row and gets the default; a size with no
    // rows at all gets 0.
    return sizeListed ? defaultPenetrateNum : 0;
}

// --- Flight
// --------------------------------------------------------------------------------------------------

void Missile::Update() {
    if (inFlight_) OutOfScreen();
}

void Missile::FixedUpdate() {
    if (!setAngle || !rigidbody2D) return;
    Vector2 vel = rigidbody2D->velocity;
    // Turned through the transform, which the body starts from at the step: a body write here would put
    // back the body's last position over a launch placement made since.
    if (vel.magnitude() > 0.f) transform()->SetRotation(GetMissileAngle(vel, vel.normalized()));
}

float Missile::GetMissileAngle(Vector2 vel, Vector2 dir) {
    return Extension::MyExtension::FlightFacing(vel, dir);
}

void Missile::OutOfScreen() {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 v = camera->WorldToViewportPoint(transform()->position());
    // In viewport units the screen spans 0 to 1. The wide limit at the top lets a missile climb
    // two screen heights out of view and fall back, while the sides allow only 0.05.
    if (v.y > 3.f || v.x > 1.05f || v.y < -0.3f || v.x < -0.05f) OutOfScreenInit();
}

void Missile::SetSpeed(float ratio) {
    if (!rigidbody2D) return;
    // Works on the current speed, so calls compound: 0.5 twice leaves a quarter.
    rigidbody2D->velocity *= ratio;
    rigidbody2D->angularVelocity *= ratio;
}

void Missile::InitSpeed() {}

// --- Contacts
// ------------------------------------------------------------------------------------------------

const char* Missile::TargetTagName() const {
    return isEnemy ? "Ally" : "Enemy";
}

const char* Missile::DestructibleTargetTagName() const {
    return isEnemy ? "AllyDestructible" : "EnemyDestructible";
}

std::array<Vector2, 3> Missile::GetMissileLeftCenterRight() const {
    Vector3 p = transform()->position();
    Vector2 c{p.x, p.y};
    float w = 0.f;
    if (c2d) {
        Bounds b = c2d->bounds();
        c = {b.center.x, b.center.y};
        w = b.size().x;
    }
    // Laid along the object's own right axis, so the outer points turn with the missile. Without a
    // collider the width is 0 and all three points coincide.
    Vector2 half = transform()->right() * (w / 2.f);
    return {c - half, c, c + half};
}

void Missile::MissileCollisionEnter(Destructible* destructible) {
    if (!destructible) return;
    int r = 0;
    // Pieces of the player's planet keep r at 0, so an enemy missile has no layers to pierce and
    // can end on its first solid hit.
    if (!destructible->CompareTag("AllyDestructible")) {
        Planet* planet = destructible->transform()->root()->GetComponent<Planet>();
        if (planet)
            r = CaculatePenetrateNum(GetSolidity(), destructible->Solidity(), 0, planet->planetSize,
                                     PenetrationTable());
    }
    // Layers already hit are taken off, because this can run several times in one flight. With r =
    // 2 the first hit leaves 1 and the missile flies on; a second first contact computes 2 - 1 =
    // 1, and that hit brings it to 0.
    penetrateNum = r - currentPenetrateNum;
    MissileCollision(destructible);
}

void Missile::MissileCollision(Destructible* destructible) {
    if (!destructible) return;
    ++currentPenetrateNum;
    --penetrateNum;
    bool exploded = detectMissileCollision && detectMissileCollision->Explosion();
    ArmDeathNova(*destructible);
    // Both are needed: with no live piece remembered, Explosion() returns false and the missile
    // flies on even with its layers used up.
    if (penetrateNum <= 0 && exploded) {
        // Shown before InitMissile(), since deactivation clears `getPowerUpItem`, which affects
        // both the number and its style.
        PopDamageNumber();
        InitEvent.Raise();
        InitMissile();
    }
}


void Missile::PopDamageNumber() {
    if (DamageIndicatorMgr_UI* numbers = DamageIndicatorMgr_UI::Instance()) {
        Vector3 p = transform()->position();
        numbers->PopDamageIndicator(p.x, p.y, GetSolidity(), isCritical || getPowerUpItem);
    }
}

void Missile::MissileCollision(Enemy* enemy) {
    if (!enemy || !enemy->CompareTag(TargetTagName()) || !isCrashable) return;
    // Spawned before Hit() destroys the plane, because the nova starts from the plane's transform.
    SpawnDeathNovaMissile_Ability(enemy->transform(), shooter.get());
    enemy->Hit();
    if (detectMissileCollision) detectMissileCollision->Explosion();
    if (isMissileCollision) {
        InitEvent.Raise();
        InitMissile();
    }
}

void Missile::MissileCollision(MyPlane* myPlane) {
    if (!myPlane || !myPlane->CompareTag(TargetTagName()) || !isCrashable) return;
    myPlane->Hit();
    if (detectMissileCollision) detectMissileCollision->Explosion();
    // No check of `isMissileCollision` here, unlike the other two overloads: a player plane stops
    // the missile either way.
    InitEvent.Raise();
    InitMissile();
}

void Missile::MissileCollision(Missile* missile) {
    if (!missile || missile->isEnemy == isEnemy) return;
    if (detectMissileCollision) detectMissileCollision->Explosion();
    if (isMissileCollision) {
        InitEvent.Raise();
        InitMissile();
    }
}

// --- Abilities on impact ---------------------------------------------------------------------------------

void Missile::ArmDeathNova(Destructible& piece) {
    // The death-nova ability fires from where the last missile struck the planet once it is removed.
    Planet* planet = piece.hitEffect ? piece.hitEffect->planet.get() : nullptr;
    if (planet && !planet->centerPlanet.empty() && planet->centerPlanet.front()) {
        Destructible* core = planet->centerPlanet.front().get();
        Ref<Transform> target = core->transform();
        Ref<Shooter> by = shooter;
        // Each hit replaces the callback, so the nova belongs to the shooter of the latest one.
        // Both captured references are resolved only when it fires, as the core or the shooter may
        // be gone by then.
        core->DeathNova = [target, by] {
            if (target) SpawnDeathNovaMissile_Ability(target.get(), by.get());
        };
    }
}

void Missile::SpwanSideMissile_Ability() {
    if (isEnemy || !PlayContext::HeldAbility(AbilityFileName::SideMissile)) return;
    if (AbilitySelect_UI* registry = EquipmentMgr::GetAbilitySelect())
        registry->SpawnSideMissile(transform(), this);
}

void Missile::SpawnDeathNovaMissile_Ability(Transform* targetTr, Shooter* by) {
    // The ability is looked up when the nova fires, not when it is armed, so what counts is what
    // is held at that moment.
    if (!targetTr || !by || by->isEnemy || !PlayContext::HeldAbility(AbilityFileName::DeathNovaMissile))
        return;
    if (AbilitySelect_UI* registry = EquipmentMgr::GetAbilitySelect()) registry->DeathNova(targetTr, by);
}

// --- Endings
// -------------------------------------------------------------------------------------------------

bool Missile::BeginFinish() {
    // A blast can end missiles that are themselves in the middle of a contact, so a second ending
    // must do nothing. The mark stays until the next OnEnable().
    if (finishing_ || !gameObject()->activeInHierarchy()) return false;
    finishing_ = true;
    return true;
}

void Missile::Finish() {
    isCollision = false;
    // Deactivation comes before the push, so OnDisable() has raised DieEvent and reset the flight
    // before the pool can hand the object out again. Without a pool it just stays inactive.
    gameObject()->SetActive(false);
    if (missilePool) missilePool->Push(gameObject());
}

void Missile::InitMissile() {
    if (!BeginFinish()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    // Runs before Finish(), while the missile is still active and its flight state is intact.
    SpwanSideMissile_Ability();
    if (particleCreater) particleCreater->StartParticleOneTime(transform()->position());
    Finish();
}

void Missile::PushMissile() {
    // Same sound and particles as InitMissile(), but no side missiles are launched.
    if (!BeginFinish()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    if (particleCreater) particleCreater->StartParticleOneTime(transform()->position());
    Finish();
}

void Missile::OutOfScreenInit() {
    // Leaving the screen is silent: no sound, particles or side missiles, only the return to the
    // pool.
    if (!BeginFinish()) return;
    Finish();
}
