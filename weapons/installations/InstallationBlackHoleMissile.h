// The three field deployers: each flies for its flight time (`installationTime`, the try-out's
// `preview_installationTime`) and, where its flight ends, leaves its field from `childMissilePool`,
// finishing (back to its pool) at that moment.
// - InstallationBlackHoleMissile opens a BlackHole (its side, `blackholeDamage` and its plane target tag)
//   whenever it finishes: at the end of its flight, at a final contact, at an opposing blast or when play
//   ends; at most once per deployment (`initailizing`).
// - InstallationSlowMissile opens a Slow field (its side, its rotation) the same way.
// - InstallaionPoisonMissile drops an InstallationPoison cloud (its side) at the end of its flight or at a
//   final contact (through InitEvent); the stage's end and an opposing blast end it without a cloud.
// Units: seconds of scaled time. Main thread only.
#pragma once

#include "weapons/base/MultiPoolMissile.h"

class InstallationBlackHoleMissile : public MultiPoolMissile {
  public:
    float installationTime = 0.8f;
    float preview_installationTime = 0.5f;
    float blackholeDamage = 0.f;
    bool initailizing = false;

    void OnEnable() override;
    void InitMissile() override;

  private:
    Routine Deploy();
};

class InstallationSlowMissile : public MultiPoolMissile {
  public:
    float installationTime = 0.8f;
    float preview_installationTime = 0.5f;
    bool initailizing = false;

    void OnEnable() override;
    void InitMissile() override;

  private:
    Routine Deploy();
};

class InstallaionPoisonMissile : public MultiPoolMissile {
  public:
    float installationTime = 0.8f;
    float preview_installationTime = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void _InstallationPoison();

  private:
    Routine Deploy();
    Connection poisonConnection_;
};
