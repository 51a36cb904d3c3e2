/*
 * Gives the player one effect when a piece of the planet touches an item, then removes the item.
 * The base class handles the contact, the single use, the sound and the removal; a subclass
 * supplies Apply, which starts from the touched piece or the equipment hub to find what it acts
 * on. A pickup ends by being caught, by leaving the view or with the run.
 */
#include "world/endless/Pickups_Infinity.h"

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "core/stage/StageMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "weapons/abilities/Shield.h"
#include "weapons/base/Shooter.h"
#include "world/planes/Enemy.h"
#include "world/planet/Destructible.h"

namespace EndlessRun {
// The handler holds a Ref, because the object may be caught or leave the view before the event is
// raised; it then finds the Ref empty and does nothing.
void GoAtTheEnd(Component& owner) {
    StageMgr* stage = StageMgr::Instance();
    if (!stage) return;
    Ref<GameObject> go = owner.gameObject();
    stage->StageClearEvent.Add(
        [go] {
            if (go) ::Destroy(go.get());
        },
        &owner);
}
}  // namespace EndlessRun

void Pickup_Infinity::Start() {
    EndlessRun::GoAtTheEnd(*this);
}

void Pickup_Infinity::OnTriggerEnter2D(Collider2D* other) {
    if (used_ || !other || !other->CompareTag("AllyDestructible")) return;
    // Set before Apply: a planet has several pieces, and a second contact could arrive before the
    // object is gone.
    used_ = true;
    Apply(other->transform());
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(kSound, 1.f);
    ::Destroy(gameObject());
}

void Pickup_Infinity::Update() {
    if (Enemy::IsOutOfScreen(transform())) ::Destroy(gameObject());
}

// The flag belongs to the caller, a static in its Apply, so the warning is not repeated by later
// pickups of the same kind.
void Pickup_Infinity::WarnOnce(bool& warned, const char* text) {
    if (warned) return;
    warned = true;
    Log::Warning(text);
}

void Recovery_Infinity::Apply(Transform* touched) {
    EquipmentMgr* hub = EquipmentMgr::Instance();
    PassiveEquipment* passive = hub ? hub->passiveEquipment.get() : nullptr;
    if (SpriteChangeAnim* anim = passive ? passive->recoveryAnim.get() : nullptr) {
        anim->gameObject()->SetActive(true);
        Ref<GameObject> glow = anim->gameObject();
        anim->Play(0, [glow] {
            if (glow) glow->SetActive(false);
        });
    }
    for (Destructible* piece : touched->gameObject()->GetComponentsInChildren<Destructible>())
        for (int i = 0; i < kSteps; ++i) piece->Recover();
}

void Shield_Infinity::Apply(Transform* touched) {
    static bool warned = false;
    // Searched from the root, since the shield need not hang below the touched piece; true
    // includes inactive objects, as a lowered shield is inactive.
    Shield* shield = touched->root()->gameObject()->GetComponentInChildren<Shield>(true);
    if (!shield) {
        WarnOnce(warned, "Shield_Infinity: the planet has no shield, nothing raised");
        return;
    }
    // Activated before Create, so that Create works on an active object.
    shield->gameObject()->SetActive(true);
    shield->Create(shieldTime);
}

void Booster_Infinity::Apply(Transform* touched) {
    static bool warned = false;
    EquipmentMgr* hub = EquipmentMgr::Instance();
    if (PassiveEquipment* passive = hub ? hub->passiveEquipment.get() : nullptr)
        passive->StartDecreaseCoolTimeAnim();
    int boosted = 0;
    for (Shooter* shooter : touched->root()->gameObject()->GetComponentsInChildren<Shooter>()) {
        shooter->SetBoosterValue(time, value);
        ++boosted;
    }
    if (boosted == 0) WarnOnce(warned, "Booster_Infinity: the planet has no shooters, nothing boosted");
}

void KnockBackItem_Infinity::Apply(Transform*) {
    if (!knockBackPref.build) return;
    const Vector3 at = transform()->position();
    Instantiate(knockBackPref, at, 0.f);
}
