/*
 * Drifts and spins a planet across the field until a player's missile starts Destroy, which hides
 * it, arms the loadout through PowerUp and hands the removal to RewardPlanet::Burst. isDestroy is
 * the shared latch: once set, Update stops moving the planet and further Destroy calls end at
 * once.
 */
#include "world/rewards/PowerUpPlanet.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "weapons/base/Shooter.h"
#include "weapons/base/ShooterEquipment.h"
#include "weapons/base/ShooterEquipmentMgr.h"
#include "world/rewards/RewardPlanet.h"

void PowerUpPlanet::Update() {
    if (isDestroy) return;
    RewardPlanet::Drift(transform(), time, kDriftSpeed);
    // A planet that has just been removed must not be spun as well, so the frame ends here.
    if (RewardPlanet::RemoveOffField(*this, entered)) return;
    RewardPlanet::Spin(spriteRenderer, kSpinSpeed);
}

void PowerUpPlanet::OnTriggerEnter2D(Collider2D* other) {
    if (RewardPlanet::IsPlayerMissile(other)) StartRoutine(Destroy());
}

Routine PowerUpPlanet::Destroy() {
    // Several hits may arrive in one step (and the laser may start this too): the first one arms.
    if (isDestroy) co_return;
    // Set before any effect runs, so a second routine started by another hit cannot pass the check
    // above.
    isDestroy = true;
    if (notiAnim) notiAnim->SetTrigger("Noti");
    RewardPlanet::Hide(*this, spriteRenderer, twinkleParticle);
    ShooterAudioMgr::Instance()->Play("BonusPlanet", 1.f);
    PowerUp();
    RewardPlanet::Burst(*this, explosionParticle, kRemovalWait);
    co_return;
}

void PowerUpPlanet::PowerUp() {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    ShooterEquipmentMgr* loadout = hub ? hub->mainShooterEquipmentMgr.get() : nullptr;
    if (!loadout) return;
    // Mounts and their shooters may both be empty, so each is checked and the rest are still
    // armed.
    for (ShooterEquipment* mount : {loadout->main.get(), loadout->side_left.get(), loadout->side_right.get(),
                                    loadout->sideBottom_left.get(), loadout->sideBottom_right.get(),
                                    loadout->bottom_left.get(), loadout->bottom_right.get()})
        if (mount && mount->shooter) mount->shooter->SetPowerUpItem(true);
}
