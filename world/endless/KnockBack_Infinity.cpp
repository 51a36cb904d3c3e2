/*
 * Grows a wave by a scale tween and, while it grows, moves the enemies it touches out to its rim.
 * Enter and stay contacts both go through Push(), so a body still inside is placed again as the
 * rim advances.
 */
#include "world/endless/KnockBack_Infinity.h"

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "weapons/base/Missile.h"

void KnockBack_Infinity::OnEnable() {
    if (ShooterAudioMgr* audio = ShooterAudioMgr::Instance()) audio->Play(kSound, 1.f);
    transform()->SetLocalScale({originScale, originScale, 0.f});
    Ref<GameObject> self = gameObject();
    DOScale(transform(), Vector3{maxSize, maxSize, maxSize}, kGrowTime)
        ->SetEase(Ease::OutCubic)
        ->OnComplete([self] {
            if (self) ::Destroy(self.get());
        });
}

void KnockBack_Infinity::OnTriggerEnter2D(Collider2D* other) {
    Push(other);
}

void KnockBack_Infinity::OnTriggerStay2D(Collider2D* other) {
    Push(other);
}

Vector2 KnockBack_Infinity::OnRim(Vector2 centre, Vector2 at, float rim) {
    Vector2 n = (at - centre).normalized();
    // A body exactly at the centre gives no direction, and without this it would stay there.
    if (n == Vector2{}) n = {0.f, 1.f};
    return centre + n * rim;
}

void KnockBack_Infinity::Push(Collider2D* other) {
    if (!other) return;
    bool pushed = other->CompareTag("Enemy");
    if (!pushed && other->CompareTag("Missile")) {
        auto* missile = other->GetComponent<Missile>();
        pushed = missile && missile->isEnemy;
    }
    if (!pushed) return;
    Transform* t = other->transform();
    // The rim follows the tween: with the default fields it runs from 3 × 0.2 = 0.6 to 3 × 1 = 3
    // units.
    const Vector2 to = OnRim(transform()->position(), t->position(), power * transform()->localScale().x);
    t->SetPosition({to.x, to.y, t->position().z});
}
