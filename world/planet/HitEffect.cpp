/*
 * Plays a planet's hit, come-back and death effects by tweening the colour of its pieces, plus the
 * screen panel's for an ally. Each effect gathers the living renderers afresh through
 * PieceRenderers and builds its tweens with PieceColor. isExcute is the shared gate: an effect
 * raises it, a finished tween lowers it, and StartHitEffect does nothing while it is up.
 * ContinueEffect and DieEffect do not wait for the gate; they call KillHitSequence and then start
 * their own fades.
 */
#include "world/planet/HitEffect.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "world/planet/Destructible.h"
#include "world/planet/Planet.h"

namespace {
constexpr float kFlashIn = 0.04f;
constexpr float kFlashOut = 0.2f;
constexpr float kPanelIn = 0.1f;
constexpr float kPanelOut = 0.2f;
constexpr float kComeBack = 0.5f;
constexpr float kDieFade = 0.7f;
constexpr const char* kColor = "_Color";
}  // namespace

void HitEffect::Start() {
    StartEnemySpawnAnim();
}

Tween* HitEffect::PieceColor(SpriteRenderer* piece, Color end, float duration) {
    Material* m = piece->material();
    return Tween::ToBlendable(
        piece, [m] { return m->GetColor(kColor); }, [m](Color c) { m->SetColor(kColor, c); }, end, duration);
}

std::vector<SpriteRenderer*> HitEffect::PieceRenderers() const {
    std::vector<SpriteRenderer*> out;
    if (!planet) return out;
    for (const Ref<Destructible>& piece : planet->destructibles)
        if (piece && piece->sr) out.push_back(piece->sr.get());
    return out;
}

void HitEffect::KillHitSequence() {
    if (isExcute && hitSequence) hitSequence->Kill();
}

void HitEffect::StartHitEffect() {
    if (isDie || isExcute) return;
    isExcute = true;
    Ref<HitEffect> self = this;
    // The tweens belong to the panel or a renderer and may outlast this component, so the callback
    // reaches it through a Ref and checks that first.
    auto done = [self] {
        if (self) self->isExcute = false;
    };
    if (isAlly && hitPanelImage) {
        UI::Image* panel = hitPanelImage.get();
        Tween* in = Tween::ToBlendable(
            panel, [panel] { return panel->color; }, [panel](Color c) { panel->color = c; }, kPanelColor,
            kPanelIn);
        // Clearing starts only when the tint is complete, so the panel needs 0.1 + 0.2 = 0.3 s.
        // The pieces take 0.04 + 0.2 = 0.24 s, so when both run the pieces reopen the gate first.
        in->SetUpdate(true)->OnComplete([panel, done] {
            Tween::ToBlendable(
                panel, [panel] { return panel->color; }, [panel](Color c) { panel->color = c; },
                Color::clear(), kPanelOut)
                ->SetUpdate(true)
                ->OnComplete(done);
        });
    }
    std::vector<SpriteRenderer*> pieces = PieceRenderers();
    // Nothing to flash must not leave the flash closed for good.
    if (pieces.empty() && !(isAlly && hitPanelImage)) {
        isExcute = false;
        return;
    }
    Sequence* sequence = Sequence::Create();
    for (SpriteRenderer* piece : pieces) {
        Ref<SpriteRenderer> target = piece;
        // Every insert is at 0, so the pieces flash together. The fade back is created only once
        // the flash in has ended; the renderer may be gone by then, hence the check on target.
        sequence->Insert(0.f, PieceColor(piece, kHitColor, kFlashIn)->OnComplete([target, done] {
            if (target)
                PieceColor(target.get(), Color::clear(), kFlashOut)->SetUpdate(true)->OnComplete(done);
        }));
    }
    sequence->SetUpdate(true);
    hitSequence = sequence;
}

void HitEffect::ContinueEffect() {
    isDie = false;
    KillHitSequence();
    if (isAlly) StartParticle();
    Ref<HitEffect> self = this;
    for (SpriteRenderer* piece : PieceRenderers()) {
        // Raised inside the loop, so a planet without renderers does not close the gate with no
        // tween to reopen it.
        isExcute = true;
        piece->material()->SetColor(kColor, Color::white());
        PieceColor(piece, Color::clear(), kComeBack)->OnComplete([self] {
            if (self) self->isExcute = false;
        });
    }
}

void HitEffect::DieEffect() {
    // Keeps StartHitEffect refused even after the fade has lowered isExcute; ContinueEffect lifts
    // it again.
    isDie = true;
    KillHitSequence();
    Ref<HitEffect> self = this;
    for (SpriteRenderer* piece : PieceRenderers()) {
        isExcute = true;
        PieceColor(piece, Color::white(), kDieFade)->OnComplete([self] {
            if (self) self->isExcute = false;
        });
    }
}

void HitEffect::StartEnemySpawnAnim() {
    if (CompareTag("EnemyDestructible")) ContinueEffect();
}

void HitEffect::StartParticle() {
    if (particle) particle->Play();
}
