/*
 * Applies a freezing hit to the planet a piece belongs to, choosing the effect by the piece's tag.
 * Components are looked up on the piece's root, and a missing one skips its own effect; other tags
 * do nothing.
 */
#include "weapons/effects/Freeze.h"

#include "core/audio/ShooterAudioMgr.h"
#include "core/endless/InfinityModeMgr.h"
#include "core/framework/ObjectPool.h"
#include "core/turn/Move.h"
#include "engine/core/GameObject.h"
#include "weapons/effects/IceAnim.h"
#include "world/endless/IFreeze.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/DestroyPlanet.h"
#include "world/planet/Destructible.h"
#include "world/planet/HitEffect.h"

namespace Freeze {

void OnLastLayer(Destructible& piece, float slowTime, ObjectPool* overlays) {
    GameObject* root = piece.transform()->root()->gameObject();
    if (piece.CompareTag("EnemyDestructible")) {
        if (piece.destroyPlanet && piece.destroyPlanet->isDestroy) return;
        if (!InfinityModeMgr::IsInfinityMode()) {
            if (auto* aim = root->GetComponent<EnemyAutoAim>()) aim->DontMove(slowTime);
        } else if (auto* hazard = root->GetComponent<IFreeze>()) {
            hazard->DontMove(slowTime);
        }
        auto* planet = root->GetComponent<EnemyPlanet>();
        // The freeze is already in force here, so a missing planet or pool costs just the overlay.
        if (!planet || !overlays) return;
        GameObject* go = overlays->Pop();
        auto* ice = go ? go->GetComponent<IceAnim>() : nullptr;
        if (!ice) return;
        // Init has to precede SetActive, because IceAnim::OnEnable does nothing on a copy that is
        // not initialised. Passing the DestroyPlanet lets the ice break early when the planet
        // dies.
        ice->Init(slowTime, planet->planetSize, root->GetComponent<DestroyPlanet>(), overlays);
        Transform* at = piece.hitEffect ? piece.hitEffect->transform() : root->transform();
        go->transform()->SetPosition(at->position());
        go->SetActive(true);
    } else if (piece.CompareTag("AllyDestructible")) {
        ShooterAudioMgr::Instance()->Play(IceAnim::kBreakSound, 1.f);
        Move* move = root->GetComponent<Move>();
        // The root may carry no Move, in which case one found anywhere in the scene is slowed.
        if (!move) move = GameObject::FindObjectOfType<Move>();
        if (move) move->SlowTurnTime(slowTime);
    }
}

}  // namespace Freeze
