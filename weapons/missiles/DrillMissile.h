// The drills: missiles that bore through planets. They pass through planes and missiles (each destroyed
// or ended with a blast on the way) and blast once per physics step they spend in solid target pixels;
// the first solid contact with a piece fixes the layer budget from the penetration table (0 against the
// player's planet) less the layers already used in this flight, and a drill that enters a piece with
// layers to spare is penetrating for the rest of its flight (`addPenetrateNum` more layers). It stops when
// its budget is spent and the blast found a piece (damage number, InitEvent, InitMissile).
// - DrillMissile: the plain drill, with the looped "DrillCollision" while it flies and a particle per step.
// - RainDrillMissile: a drill carrier that drops a child (at rest, under its own gravity) every
//   `rainIntervalTime`, at most ⌈`maxChildMissile`⌉, while it flies; no loop, no particle per step.
// - InstallationDrill: a DrillMissile that, at its first piece, steers into that planet's centre
//   (`rotateSpeed`, keeping its speed) until it finishes; a reused drill homes again.
// Units: seconds of scaled time, degrees. Main thread only.
#pragma once

#include <cmath>

#include "core/anim/ParticleCreater.h"
#include "core/audio/ShooterAudioMgr.h"
#include "weapons/base/DetectMissileCollision.h"
#include "weapons/base/MultiPoolMissile.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

// The drill's contact rules over a missile base (Missile or MultiPoolMissile).
template <class Base>
class DrillRules : public Base {
  public:
    int addPenetrateNum = 1;
    bool isFirstCollision = true;
    bool isPentrate = false;

    using Base::MissileCollision;

    // The layer budget of a drill of solidity `solidity` entering `piece` (0 against the player's planet or
    // below the first row of the planet's size).
    static int LayerCount(float solidity, Destructible* piece) {
        if (!piece || piece->CompareTag("AllyDestructible")) return 0;
        Planet* planet = piece->transform()->root()->template GetComponent<Planet>();
        if (!planet) return 0;
        return Missile::CaculatePenetrateNum(solidity, piece->Solidity(), 0, planet->planetSize,
                                             PenetrationTable());
    }

    void MissileCollisionEnter(Destructible* piece) override {
        if (!piece) return;
        this->penetrateNum = LayerCount(this->GetSolidity(), piece) - this->currentPenetrateNum;
        if (this->penetrateNum > 0 && isFirstCollision) isPentrate = true;
        MissileCollision(piece);
    }

    void MissileCollision(Destructible* piece) override {
        if (!piece || !this->IsFlying()) return;
        ++this->currentPenetrateNum;
        --this->penetrateNum;
        bool found = this->detectMissileCollision && this->detectMissileCollision->Explosion();
        this->ArmDeathNova(*piece);
        if (DigParticle() && this->particleCreater) this->particleCreater->StartParticle();
        int left = this->penetrateNum + (isPentrate ? addPenetrateNum : 0);
        if (left <= 0 && found) {
            this->PopDamageNumber();
            this->InitEvent.Raise();
            this->InitMissile();
        }
    }

    void MissileCollision(Enemy* enemy) override {
        if (!enemy || !enemy->CompareTag(this->TargetTagName()) || !this->isCrashable) return;
        Missile::SpawnDeathNovaMissile_Ability(enemy->transform(), this->shooter.get());
        enemy->Hit();
        if (this->particleCreater) this->particleCreater->StartParticle();
        if (this->detectMissileCollision) this->detectMissileCollision->Explosion();
    }

    void MissileCollision(Missile* other) override {
        if (!other || other->isEnemy == this->isEnemy) return;
        if (this->particleCreater) this->particleCreater->StartParticle();
        if (this->detectMissileCollision) this->detectMissileCollision->Explosion();
    }

  protected:
    // Whether every solid step leaves a particle.
    virtual bool DigParticle() const { return true; }
    // Activation of a drill kind: the flight's flags.
    void StartDrilling() {
        isPentrate = false;
        this->isMissileCollision = false;
        isFirstCollision = true;
    }
    // The finish of a drill kind: sound, side missiles, the particle `second` or the first one, home.
    void FinishDrill(bool second) {
        if (!this->BeginFinish()) return;
        if (!this->explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(this->explosionAudioKey, 1.f);
        this->SpwanSideMissile_Ability();
        if (this->particleCreater) {
            if (second)
                this->particleCreater->StartParticle2();
            else
                this->particleCreater->StartParticle();
        }
        this->Finish();
    }
};

class DrillMissile : public DrillRules<Missile> {
  public:
    static constexpr const char* kLoop = "DrillCollision";
    static constexpr float kLoopGap = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    void InitMissile() override;

  private:
    bool looping_ = false;
};

class RainDrillMissile : public DrillRules<MultiPoolMissile> {
  public:
    float rainIntervalTime = 0.25f;
    float maxChildMissile = 4.f;

    void OnEnable() override;
    void InitMissile() override;
    // How many children a flight drops at most: ⌈maxChildMissile⌉, none for 0 or less.
    int MaxDrops() const { return maxChildMissile > 0.f ? static_cast<int>(std::ceil(maxChildMissile)) : 0; }

  protected:
    bool DigParticle() const override { return false; }

  private:
    Routine Rain();
};

class InstallationDrill : public DrillMissile {
  public:
    Ref<Transform> targetTr;
    float rotateSpeed = 10000.f;
    bool isHoming = false;

    using DrillMissile::MissileCollision;
    void MissileCollision(Destructible* piece) override;
    void OnDisable() override;
    void InitMissile() override;
    void Homing();

  private:
    Routine HomingRoutine();
};
