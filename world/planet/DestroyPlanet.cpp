/*
 * Decides how a planet dies and plays it out. PlanetDestroy picks the outcome from the piece's
 * tag, the lives left and the relay, then in most outcomes starts _Destroy, which runs the
 * animation and then the removal. _Removal decides again from this object's own tag and StageMgr's
 * Life, because the life is spent only there. isDestroy blocks a second final death.
 */
#include "world/planet/DestroyPlanet.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/framework/GameMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/storage/SecurePrefs.h"
#include "engine/tween/TransformTweens.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/skins/RelayGroup_UI.h"
#include "world/planet/Destructible.h"
#include "world/planet/HitEffect.h"
#include "world/planet/Planet.h"
#include "world/planet/PlayContext.h"

namespace {
constexpr Vector3 kPunch{0.1f, 0.1f, 0.f};
constexpr float kPunchTime = 0.5f;
constexpr int kPunchVibrato = 20;
constexpr float kPunchElasticity = 0.5f;
}  // namespace

void DestroyPlanet::Awake() {
    hitEffect = GetComponent<HitEffect>();
    if (CompareTag("AllyDestructible")) {
        if (StageMgr* stage = StageMgr::Instance())
            Listen(stage->StageContinuEvent, [this] { _ContinueAnimation(); });
    }
}

void DestroyPlanet::OnDisable() {
    isDestroy = false;
}

std::vector<Destructible*> DestroyPlanet::Pieces() const {
    std::vector<Destructible*> out;
    // Without a hit effect or its planet the list is empty, and the loops over it do nothing.
    Planet* owner = hitEffect && hitEffect->planet ? hitEffect->planet.get() : nullptr;
    if (!owner) return out;
    for (const Ref<Destructible>& piece : owner->destructibles)
        if (piece) out.push_back(piece.get());
    return out;
}

void DestroyPlanet::PlanetDestroy(Destructible* piece) {
    if (isDestroy || PlayContext::IsPreview() || !piece) return;
    if (piece->CompareTag("AllyDestructible")) {
        StageMgr* stage = StageMgr::Instance();
        if (stage && stage->Life > 0) {
            // isDestroy stays false here, so the window is what prevents a second death: MakeAHole
            // ignores invincible pieces, and 1.5 s outlasts the roughly 0.8 s sequence that spends
            // the life.
            for (Destructible* p : Pieces()) StartRoutine(p->SetInvincibility(kLifeInvincibility));
            StartRoutine(_Destroy());
        } else if (UseRelayPlanet()) {
            for (Destructible* p : Pieces()) {
                StartRoutine(p->SetInvincibility(kRelayInvincibility));
                // No destroy sequence runs in this branch, so the pieces are reactivated and
                // refilled at once.
                p->RestoreColor();
            }
            _ContinueAnimation();
        } else {
            // Set before the event and StageFailed, so a handler that leads back here returns at
            // the top.
            isDestroy = true;
            _AllyPlanetDie();
            if (stage) stage->StageFailed();
            StartRoutine(_Destroy());
        }
    } else if (piece->CompareTag("EnemyDestructible")) {
        isDestroy = true;
        EnemyPlanetDieEvent.Raise();
        StartRoutine(_Destroy());
    } else {
        StartRoutine(_Destroy());
    }
}

void DestroyPlanet::_AllyPlanetDie() {
    IncreaseDieNum();
    AllyPlanetDieEvent.Raise();
}

void DestroyPlanet::_ContinueAnimation() {
    if (hitEffect) hitEffect->ContinueEffect();
}

void DestroyPlanet::IncreaseDieNum() {
    SecurePrefs& prefs = SecurePrefs::Default();
    // A missing key counts as 0, so the first death stores 1.
    prefs.SetInt(kDieNumKey, prefs.GetInt(kDieNumKey, 0) + 1);
}

int DestroyPlanet::GetDieNum() {
    return SecurePrefs::Default().GetInt(kDieNumKey, 0);
}

Routine DestroyPlanet::_Destroy() {
    co_await _DestroyAnimation();
    co_await _Removal();
}

Routine DestroyPlanet::_DestroyAnimation() {
    co_await NextFrame();
    if (hitEffect) hitEffect->DieEffect();
    DOPunchScale(transform(), kPunch, kPunchTime, kPunchVibrato, kPunchElasticity);
    // The 0.7 s wait lets the 0.5 s punch finish before the explosion.
    co_await WaitForSeconds(kDieFadeWait);
    ShooterAudioMgr::Instance()->Play("PlanetExplosion", 1.f);
}

Routine DestroyPlanet::_Removal() {
    if (VibrationMgr* vibration = GameMgr::Instance()->vibrationMgr.get()) vibration->Vibrate();
    if (DestroyParticle.build) {
        GameObject* effect = Instantiate(DestroyParticle, transform()->position(), 0.f);
        if (SpriteChangeAnim* anim = effect ? effect->GetComponent<SpriteChangeAnim>() : nullptr)
            anim->isNotAffectedByTimescale = false;
    }
    co_await WaitForSeconds(kRemovalWait);
    if (CompareTag("AllyDestructible")) {
        StageMgr* stage = StageMgr::Instance();
        if (stage && stage->Life > 0) {
            _ContinueAnimation();
            // Dropping from 1 to 0 also switches on the ExtraLife solidity in Destructible, which
            // applies only at exactly 0.
            --stage->Life;
            HideExtraLifeHeart();
            // Refills the holes, including the one in the core that caused this death.
            for (Destructible* p : Pieces()) p->RestoreColor();
        } else {
            gameObject()->SetActive(false);
        }
    } else {
        Destroy(gameObject());
    }
}

// Asked only when no extra life is left, so lives are used up before the relay's planets.
bool DestroyPlanet::UseRelayPlanet() {
    return relay && relay->UseNextPlanet();
}

void DestroyPlanet::HideExtraLifeHeart() {
    AbilitySelect_UI* registry = EquipmentMgr::GetAbilitySelect();
    if (registry && registry->heart) registry->heart->SetActive(false);
}
