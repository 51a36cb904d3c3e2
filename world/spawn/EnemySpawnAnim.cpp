/*
 * Plays the portal animation as a chain: SpawnAnim, Punch and Close each hand over from the
 * completion callback of a tween. Awake has to run first, because the later steps scale relative
 * to the size it records.
 */
#include "world/spawn/EnemySpawnAnim.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace {
void Show(const Ref<ParticleSystem>& particle, bool shown) {
    if (particle) particle->gameObject()->SetActive(shown);
}
}  // namespace

void EnemySpawnAnim::Awake() {
    // Read before the fold below overwrites it: an authored (2, 4, 1) is stored as (2, 4) and
    // folds to (0, 2, 1).
    Vector3 scale = transform()->localScale();
    originScale = Vector2(scale.x, scale.y);
    transform()->SetLocalScale({0.f, originScale.y * 0.5f, scale.z});
}

void EnemySpawnAnim::SpawnAnim() {
    Show(particle, false);
    Show(particle2, false);
    Transform* t = transform();
    DOScaleY(t, originScale.y, kOpenTime)->SetEase(Ease::Linear);
    // The callbacks go through a Ref: the component may be removed before its object.
    Ref<EnemySpawnAnim> self(this);
    // Both axes take kOpenTime, so only this tween carries the callback; one on each would start
    // Punch twice.
    DOScaleX(t, originScale.x, kOpenTime)->SetEase(Ease::Linear)->OnComplete([self] {
        if (self) self->Punch();
    });
}

void EnemySpawnAnim::Punch() {
    Show(particle, true);
    Ref<EnemySpawnAnim> self(this);
    DOPunchScale(transform(), Vector3(originScale / 5.f), kPunchTime, kPunchVibrato, kPunchElasticity)
        ->OnComplete([self] {
            if (self) self->Close();
        });
}

void EnemySpawnAnim::Close() {
    Show(particle2, true);
    Show(particle, false);
    Transform* t = transform();
    DOScaleY(t, originScale.y * 0.5f, kCloseTime)->SetEase(Ease::Linear);
    // Refers to the object, not this component, so the portal is still destroyed if the component
    // is removed mid-close.
    Ref<GameObject> portal(gameObject());
    DOScaleX(t, 0.f, kCloseTime)->SetEase(Ease::Linear)->OnComplete([portal] {
        if (portal) Destroy(portal.get());
    });
}
