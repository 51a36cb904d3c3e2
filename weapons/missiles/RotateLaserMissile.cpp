/*
 * Attaches an emitter to the muzzle, switches on one beam at its position and rotation, and turns
 * the emitter on side mounts. OnEnable does this setup in that order. SweepRoutine ends by calling
 * InitMissile, and a new centre emitter calls it on its shooter's earlier ones. InitMissile undoes
 * the attachment before the base ending.
 */
#include "weapons/missiles/RotateLaserMissile.h"

#include <algorithm>

#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/ObjectPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "weapons/missiles/ChildShot.h"
#include "weapons/missiles/LaserMissile.h"

void RotateLaserMissile::OnEnable() {
    MultiPoolMissile::OnEnable();
    if (!missilePool || !shooter) return;
    if (location == Location::Center) {
        // A centre emitter does not end by itself: the shooter's earlier one goes when it fires again.
        for (RotateLaserMissile* other : GameObject::FindObjectsOfType<RotateLaserMissile>())
            if (other != this && other->shooter == shooter && other->IsFlying()) other->InitMissile();
    }
    // Attached before any sweep starts, because the sweep changes the local rotation, which then
    // adds to the muzzle's own turning.
    if (shootPoint) transform()->SetParent(shootPoint.get(), true);
    if (Missile* child = ChildShot::Pop(*this, childMissilePool.get())) {
        // SetLaser comes before activation, so the beam has its anchor and limits when it is
        // enabled. A child of another kind is still placed and activated.
        if (auto* beam = dynamic_cast<LaserMissile*>(child)) beam->SetLaser(transform(), maxLength, maxSize);
        child->transform()->SetPosition(transform()->position());
        child->transform()->SetRotation(transform()->rotation());
        child->gameObject()->SetActive(true);
    }
    if (location == Location::Right) StartRoutine(SweepRoutine(kSweepAngle));
    if (location == Location::Left) StartRoutine(SweepRoutine(-kSweepAngle));
}

Routine RotateLaserMissile::SweepRoutine(float angle) {
    co_await WaitForSeconds(kHold);
    // Read once, after the hold, and each frame is computed from it, so rounding does not build
    // up: 1 s into a +90° sweep adds 22.5°, and the clamp stops it at exactly 90°.
    const float from = transform()->localRotation();
    for (float t = 0.f; t < kSweep;) {
        co_await NextFrame();
        t += Time::deltaTime();
        transform()->SetLocalRotation(from + angle * std::min(t / kSweep, 1.f));
    }
    InitMissile();
}

void RotateLaserMissile::InitMissile() {
    // An emitter that is not flying is left alone: no sound and no change of parent.
    if (!IsFlying()) return;
    if (!explosionAudioKey.empty()) ShooterAudioMgr::Instance()->Play(explosionAudioKey, 1.f);
    if (missilePool) transform()->SetParent(missilePool->transform(), true);
    OutOfScreenInit();
}
