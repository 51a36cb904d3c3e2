// The three explosives that stop in place after their flight (`installationTime`, `preview_installationTime`
// in the try-out) with "MineInstallation" and wait:
// - DelayExplosionMissile: blasts where it stands `explosionTime` seconds after stopping; every way it ends
//   is a blast (so a contact that ends it blasts twice: the contact's, then its finish's).
// - InstallationDelayExplosionMissile: blasts `explosionTime` seconds after stopping and then finishes; a
//   planet piece that touches it ends it with a damage number and no hole.
// - InstallationMineMissile: armed once stopped (`isMissileCollision` true, even for a piercing shot), it
//   waits with no time limit until a plane, a missile or a planet runs into it; it ends by the base rules.
// Each is marked finishing before its blast, so two opposing explosives in each other's range each end
// once. Copies without a pool stay idle. Units: seconds of scaled time. Main thread only.
#pragma once

#include "weapons/base/Missile.h"

class Destructible;
class SpriteChangeAnim;

class DelayExplosionMissile : public Missile {
  public:
    static constexpr const char* kInstallSound = "MineInstallation";

    float installationTime = 0.8f;
    float preview_installationTime = 0.5f;
    Ref<SpriteChangeAnim> anim;
    Ref<Destructible> targetDestructibleObj;
    float explosionTime = 1.5f;

    void OnEnable() override;
    void InitMissile() override;
    void Installation();

  private:
    Routine Deploy();
    Routine BlastTimer();
};

class InstallationDelayExplosionMissile : public Missile {
  public:
    float installationTime = 0.8f;
    float preview_installationTime = 0.5f;
    float explosionTime = 1.5f;
    Ref<SpriteChangeAnim> anim;

    using Missile::MissileCollision;
    void Awake() override;
    void OnEnable() override;
    void MissileCollision(Destructible* destructible) override;
    void InitMissile() override;
    void Installation();

  private:
    Routine Deploy();
    Routine BlastTimer();
};

class InstallationMineMissile : public Missile {
  public:
    float installationTime = 0.8f;
    float preview_installationTime = 0.5f;
    Ref<SpriteChangeAnim> anim;

    void Awake() override;
    void OnEnable() override;

  private:
    Routine Deploy();
};
