/*
 * Runs a pet's picture and effects across pooled lives. OnEnable undoes what the last death
 * changed and plays the spawn effect, whose end calls PetSpawnAnim to show the body. At death
 * SetDestroyAnim comes first and ShowDeath second, because ShowDeath empties the picture that the
 * flash needs.
 */
#include "weapons/abilities/Pet.h"

#include "core/anim/SpriteChangeAnim.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {
// The direct call to `done` matters: without it a pet whose spawn effect can't play would never
// show its body.
void PlayGroup0(SpriteChangeAnim* anim, std::function<void()> done = {}) {
    if (anim && !anim->spriteGroups.empty() && anim->gameObject()->activeInHierarchy()) {
        anim->Play(0, std::move(done));
    } else if (done) {
        done();
    }
}

void Blank(SpriteChangeAnim* anim) {
    if (anim) anim->SetSprite(std::shared_ptr<Sprite>());
}
}  // namespace

void Pet::Awake() {
    // Kept because OnEnable has to put the picture back for the next life.
    if (petImage) originSprite = petImage->sprite;
}

void Pet::OnEnable() {
    if (petImage) {
        petImage->sprite = originSprite;
        petImage->material()->SetColor(Color::clear());
    }
    Blank(petAttackEffectAnim.get());
    Blank(petDieEffectAnim.get());
    if (pet) pet->SetActive(false);
    Ref<Pet> self(this);
    // The effect may end after the pet is gone or hidden: the Ref covers the first case, the
    // active check in PetSpawnAnim the second.
    PlayGroup0(petSpawnEffectAnim.get(), [self] {
        if (Pet* p = self.get()) p->PetSpawnAnim();
    });
}

void Pet::OnDisable() {
    if (pet) pet->SetActive(false);
    if (petImage) Tween::Kill(petImage.get());
    Tween::Kill(transform());
}

void Pet::PetSpawnAnim() {
    if (pet && gameObject()->activeInHierarchy()) pet->SetActive(true);
}

void Pet::SetDestroyAnim() {
    if (!petImage) return;
    Material* m = petImage->material();
    m->SetColor(Color::clear());
    Transform* body = petImage->transform();
    DOPunchScale(body, {0.2f, 0.2f, 0.f}, kFlashTime, 20, 0.5f);
    Tween::ToBlendable<Color>(
        petImage.get(), [m] { return m->color(); }, [m](Color c) { m->SetColor(c); }, Color::white(),
        kFlashTime);
}

void Pet::ShowDeath() {
    if (petImage) petImage->sprite.reset();
    PlayGroup0(petDieEffectAnim.get());
}

void Pet::PlayAttack() {
    PlayGroup0(petAttackEffectAnim.get());
}
