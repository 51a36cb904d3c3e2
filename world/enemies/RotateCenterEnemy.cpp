/*
 * Moves a planet's core from piece to piece through two paths that share `centers`: a timed
 * routine draws the next core from the list, and a hit handler erases shot pieces from it. The
 * handlers are attached in Awake, ahead of the routine that Start launches. Since the list can
 * shrink during any wait, the routine rebuilds its choices on each pass and keeps no raw pointer
 * across a wait.
 */
#include "world/enemies/RotateCenterEnemy.h"

#include <algorithm>

#include "core/audio/ShooterAudioMgr.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "world/enemies/EnemyAutoAim.h"
#include "world/enemies/EnemyPlanet.h"
#include "world/planet/Destructible.h"

namespace {
constexpr const char* kOriginColor = "_OriginColor";

SpriteRenderer* RendererOf(Destructible* piece) {
    if (piece->sr) return piece->sr.get();
    return piece->GetComponent<SpriteRenderer>();
}

void SetTint(Destructible* piece, Color c) {
    if (SpriteRenderer* sr = RendererOf(piece)) sr->material()->SetColor(kOriginColor, c);
}

void TweenTint(Destructible* piece, Color end, float duration) {
    SpriteRenderer* sr = RendererOf(piece);
    if (!sr) return;
    Material* m = sr->material();
    Tween::To<Color>(
        sr, [m] { return m->GetColor(kOriginColor); }, [m](Color c) { m->SetColor(kOriginColor, c); }, end,
        duration);
}
}  // namespace

void RotateCenterEnemy::Awake() {
    // Subscriptions are made once, here: a piece added to the list later could be drawn as core,
    // but its hits would not take it out.
    for (const Ref<Destructible>& piece : centers)
        if (piece) Listen(piece->Hit, [this](Destructible* hit) { HitCenter(hit); });
}

void RotateCenterEnemy::Start() {
    StartRoutine(ChangeCenter());
}

// The tint is outside the list test, so a piece already erased darkens again on a further hit but
// makes no second sound.
void RotateCenterEnemy::HitCenter(Destructible* piece) {
    if (!piece) return;
    auto found = std::find_if(centers.begin(), centers.end(),
                              [piece](const Ref<Destructible>& c) { return c.get() == piece; });
    if (found != centers.end()) {
        ShooterAudioMgr::Instance()->Play("ShutDown", 0.7f);
        centers.erase(found);
    }
    TweenTint(piece, kShutColor, kTintTime);
}

Routine RotateCenterEnemy::ChangeCenter() {
    for (;;) {
        if (!gameObject()->activeInHierarchy()) co_return;
        // A frozen planet skips the draw without starting a new 4 to 7 second wait, so the core
        // moves on the first pass after the thaw.
        if (EnemyAutoAim::IsPlanetFrozen(*this)) {
            co_await WaitForEndOfFrame();
            continue;
        }
        std::vector<Destructible*> candidates;
        for (const Ref<Destructible>& c : centers)
            if (c && c != selectedCenter) candidates.push_back(c.get());
        // With only the current core left the routine ends; if that core was shot and one other
        // piece remains, that piece is still drawn.
        if (candidates.empty()) co_return;
        ShooterAudioMgr::Instance()->Play("Ding", 1.f);
        Destructible* core =
            candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        selectedCenter = core;
        // All flags are cleared before the new core's is set, because the new core is itself in
        // this list.
        for (const Ref<Destructible>& c : centers) {
            if (!c) continue;
            c->isCenter = false;
            SetTint(c.get(), kLitColor);
        }
        TweenTint(core, kCoreColor, kTintTime);
        if (enemyPlanet) enemyPlanet->centerPlanet = {Ref<Destructible>(core)};
        core->isCenter = true;
        co_await WaitForSeconds(static_cast<float>(Random::Range(kMinWait, kMaxWait + 1)));
    }
}
