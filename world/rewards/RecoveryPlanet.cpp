/*
 * Moves a repair planet and, when it is hit, runs Destroy: the player's planet is repaired through
 * Recover, then SkinEffect_Destroy may scorch the enemies through Cutting, and last the planet is
 * hidden and burst. isDestroy lets this happen once and also stops the movement in Update. The
 * held IncreaseRecovery ability decides the number of repairs and the sprite shown.
 */
#include "world/rewards/RecoveryPlanet.h"

#include <algorithm>

#include "core/anim/SpriteChangeAnim.h"
#include "core/audio/ShooterAudioMgr.h"
#include "engine/render/SpriteRenderer.h"
#include "lobby/hangar/EquipmentMgr.h"
#include "lobby/passives/PassiveEquipment.h"
#include "lobby/skins/SkinEffect.h"
#include "weapons/abilities/AbilitySelect_UI.h"
#include "weapons/effects/FireAnim.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/rewards/RewardPlanet.h"
#include "world/spawn/EnemyMgr.h"

namespace {
constexpr float kFireBurstTime = 1.f;

// The empty test matters because all_of is true for an empty range: a piece whose pixels are not
// loaded would otherwise count as scorched away.
bool HasNoSolidPixel(const Destructible& piece) {
    return !piece.colorArr.empty() && std::all_of(piece.colorArr.begin(), piece.colorArr.end(),
                                                  [](const Color32& c) { return c.IsClear(); });
}

// A core scorched to nothing would leave a planet no hole can kill any more: it dies as a holed core does.
void DieIfScorched(EnemyPlanet& planet, Destructible& core) {
    if (!HasNoSolidPixel(core)) return;
    // The core's own DestroyPlanet comes first; the planet's is used only when the core has none.
    DestroyPlanet* death = core.destroyPlanet ? core.destroyPlanet.get() : planet.destroyPlanet.get();
    if (death) death->PlanetDestroy(&core);
}
}  // namespace

void RecoveryPlanet::Start() {
    // The event covers a pick made while this planet is alive, and the check after it covers an
    // ability held before Start.
    if (AbilitySelect_UI* abilities = EquipmentMgr::GetAbilitySelect())
        abilityConnection_ = Listen(abilities->RecoveryAbilityStartEvent, [this] { ChangeSprite(); });
    if (EquipmentMgr::HeldAbility(AbilityFileName::IncreaseRecovery)) ChangeSprite();
}

void RecoveryPlanet::OnDestroy() {
    abilityConnection_.Disconnect();
}

void RecoveryPlanet::Update() {
    if (isDestroy) return;
    RewardPlanet::Drift(transform(), time, kDriftSpeed);
    if (RewardPlanet::RemoveOffField(*this, entered)) return;
    RewardPlanet::Spin(sr, kSpinSpeed);
}

void RecoveryPlanet::OnTriggerEnter2D(Collider2D* other) {
    if (RewardPlanet::IsPlayerMissile(other)) StartRoutine(Destroy());
}

Routine RecoveryPlanet::Destroy() {
    if (isDestroy) co_return;
    isDestroy = true;
    auto ability = EquipmentMgr::HeldAbility(AbilityFileName::IncreaseRecovery);
    // At level 0 the ability gives 2 repairs and at level 3 it gives 5. Each repair is a full
    // Recover call, so the sound and animation are started again each time.
    const int repairs = ability ? ability->level + 2 : 1;
    for (int i = 0; i < repairs; ++i) Recover();
    if (EnemyMgr* enemies = EnemyMgr::Instance()) SkinEffect_Destroy(enemies->enemyPlanets);

    RewardPlanet::Hide(*this, sr, twinkleParticle);
    RewardPlanet::Burst(*this, explosionParticle, kRemovalWait);
    co_return;
}

void RecoveryPlanet::Recover() {
    ShooterAudioMgr::Instance()->Play("Recovery", 1.f);
    EquipmentMgr* hub = EquipmentMgr::Instance();
    PassiveEquipment* passive = hub ? hub->passiveEquipment.get() : nullptr;
    if (!passive) return;
    if (SpriteChangeAnim* anim = passive->recoveryAnim) {
        anim->gameObject()->SetActive(true);
        Ref<SpriteChangeAnim> shown = anim;
        // The animation may be destroyed before it finishes, so the callback holds a Ref and hides
        // the object only if it still exists.
        anim->Play(0, [shown] {
            if (shown) shown->gameObject()->SetActive(false);
        });
    }
    // The repair does not depend on the animation: it runs even when recoveryAnim is null.
    if (Destructible* skin = passive->skin) skin->Recover();
}

void RecoveryPlanet::SkinEffect_Destroy(const std::vector<Ref<EnemyPlanet>>& enemyPlanets) {
    SkinEffect* skin = SkinEffect::Instance();
    // This isDestroy is the skin effect's own flag, not the latch of this planet.
    if (!skin || !skin->isDestroy) return;
    // A copy: a planet scorched to death leaves the spawner's list while this walks it.
    const std::vector<Ref<EnemyPlanet>> planets = enemyPlanets;
    for (const Ref<EnemyPlanet>& planet : planets)
        if (planet) Cutting(planet, 1);
}

void RecoveryPlanet::Cutting(EnemyPlanet* planet, int cuttingNum) {
    if (!planet) return;
    CreateCuttingEffect(planet);
    const std::vector<Ref<Destructible>>& pieces = planet->destructibles;
    size_t index = 0;
    // Each round erodes the first piece from `index` on that can lose a layer, or stops at the first core,
    // which is tried as well; the next round goes on from the same piece.
    for (int round = 0; round < cuttingNum; ++round) {
        // A break leaves index where it is. With an empty piece, a solid one and a core, two
        // rounds both erode the solid piece; if the first round took its last pixels, the second
        // moves on to the core.
        for (; index < pieces.size(); ++index) {
            Destructible* piece = pieces[index];
            if (!piece) continue;
            bool eroded = piece->Cutting();
            // Tested before eroded, so a core that had no pixel left to lose is still checked for
            // death, and pieces listed after it are not touched.
            if (piece->isCenter) {
                DieIfScorched(*planet, *piece);
                break;
            }
            if (eroded) break;
        }
    }
}

void RecoveryPlanet::CreateCuttingEffect(EnemyPlanet* planet) {
    SkinEffect* skin = SkinEffect::Instance();
    ObjectPool* pool = skin ? skin->firePool.get() : nullptr;
    if (!planet || !pool) return;
    GameObject* go = pool->Pop();
    // A popped object without a FireAnim goes straight back, so the pool does not lose it.
    auto* fire = go->GetComponent<FireAnim>();
    if (!fire) {
        pool->Push(go);
        return;
    }
    // Set up and placed while still inactive, so the fire does not appear at the position of its
    // previous use.
    fire->Init(kFireBurstTime, planet->planetSize, pool);
    go->transform()->SetPosition(planet->transform()->position());
    go->SetActive(true);
}

void RecoveryPlanet::ChangeSprite() {
    // Without an ability sprite the planet keeps the one it has.
    if (sr && recoveryAbilitySprite) sr->sprite = recoveryAbilitySprite;
}
