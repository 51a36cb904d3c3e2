/*
 * Plays the pickup's flight and then delivers its ability. Init must supply the ability, since an
 * arrival without one applies nothing. Start runs Flight, which starts the move and the fades
 * together, waits, calls ApplyAbility and destroys the object a frame later.
 */
#include "weapons/abilities/AbilityItem_Infinity.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/abilities/AbilitySpawn_Infinity.h"
#include "weapons/abilities/AbilityStateWindow_UI.h"
#include "world/endless/Pickups_Infinity.h"
#include "world/endless/SpawnMgr_Infinity.h"

namespace {
void FadeOut(SpriteRenderer* sr, float duration) {
    if (!sr) return;
    Tween::To<Color>(
        sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, Color::clear(), duration)
        ->SetEase(Ease::InQuart);
}
}  // namespace

void AbilityItem_Infinity::Init(std::shared_ptr<AbilityInfo> ability) {
    info = std::move(ability);
    if (!info) return;
    if (itemSr) itemSr->sprite = Resources::LoadAsset<Sprite>(info->iconPath);
    if (bg) bg->sprite = TierFrame(info->tier, level_1, level_2, level_3);
}

void AbilityItem_Infinity::Start() {
    EndlessRun::GoAtTheEnd(*this);
    StartRoutine(Flight());
}

Routine AbilityItem_Infinity::Flight() {
    // Without a main camera the pickup stays where it is, but it still fades and delivers its
    // ability.
    if (Camera* camera = Camera::main()) {
        Vector3 corner = camera->ViewportToWorldPoint({0.f, 0.f, 0.f});
        DOMove(transform(), {corner.x, corner.y, transform()->position().z}, kFlightTime)
            ->SetEase(Ease::OutCubic);
    }
    FadeOut(itemSr.get(), kFadeTime);
    FadeOut(bg.get(), kFadeTime);
    // The wait outlasts the 1.3 s fade but not the 2 s move, so the ability arrives once the
    // pickup is invisible and before it reaches the corner.
    co_await WaitForSeconds(kArrivalWait);
    ApplyAbility();
    co_await NextFrame();
    ::Destroy(gameObject());
}

void AbilityItem_Infinity::ApplyAbility() {
    if (applied_ || !info) return;
    applied_ = true;
    SpawnMgr_Infinity* spawner = SpawnMgr_Infinity::Instance();
    if (AbilitySpawn_Infinity* source = spawner ? spawner->abilitySpawn.get() : nullptr)
        source->ApplyAbility(info);
    if (AbilitySelect_UI* panel = EquipmentMgr::GetAbilitySelect()) panel->ApplyAbility(info);
}
