#include "world/rewards/BonusPlanet.h"

#include <string>

#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/stage/GoldMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldText.h"
#include "world/rewards/RewardPlanet.h"

void BonusPlanet::Update() {
    if (isDestroy || !isMove) return;
    RewardPlanet::Drift(transform(), time, kDriftSpeed);
    RewardPlanet::RemoveOffField(*this, entered);
}

void BonusPlanet::OnTriggerEnter2D(Collider2D* other) {
    // In the endless mode the player's planet collects it; missiles pass through.
    bool collects = InfinityModeMgr::IsInfinityMode() ? other && other->CompareTag("AllyDestructible")
                                                      : RewardPlanet::IsPlayerMissile(other);
    if (collects) StartRoutine(Destroy());
}

Routine BonusPlanet::Destroy() {
    // Several hits may arrive in one step (and the laser may start this too): the first one pays.
    if (isDestroy) co_return;
    isDestroy = true;
    if (notiAnim) notiAnim->SetTrigger("Noti");
    GoldMgr* wallet = GoldMgr::Instance();
    if (notiText && wallet)
        notiText->text = "Diamond + " + std::to_string(wallet->GetDestroyBonusPlanetDiamond());
    RewardPlanet::Hide(*this, GetComponent<SpriteRenderer>(), twinkleParticle);
    ShooterAudioMgr::Instance()->Play("BonusPlanet", 1.f);
    if (StageMgr* stage = StageMgr::Instance()) stage->GetDestroyBonusPlanetDiamond();
    RewardPlanet::Burst(*this, explosionParticle, kRemovalWait);
    co_return;
}
